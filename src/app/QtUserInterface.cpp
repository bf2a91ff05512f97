#include "app/QtUserInterface.h"

#include "resources/StringTable.h"

#include <QApplication>
#include <QMessageBox>

void QtUserInterface::showMessage(const QString& text)
{
    QMessageBox::information(parent_, strings::text(strings::ApplicationTitle), text);
}

bool QtUserInterface::askYesNo(const QString& text)
{
    return QMessageBox::question(parent_, strings::text(strings::ApplicationTitle), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtUserInterface::beep()
{
    QApplication::beep();
}
