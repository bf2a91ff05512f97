/*
 * Turns each UserInterface call into a modal QMessageBox whose title is the program's title string
 * and whose parent is whatever window setParentWindow last gave. Every call waits until the user
 * closes the box.
 */
#include "app/QtUserInterface.h"

#include "resources/StringTable.h"

#include <QApplication>
#include <QMessageBox>

void QtUserInterface::showMessage(const QString& text)
{
    QMessageBox::information(parent_, strings::text(strings::ApplicationTitle), text);
}

void QtUserInterface::showMessage(const QString& text, const QString& details)
{
    // A box object is built here rather than the static helper used elsewhere, since only a box
    // object takes the expandable details text.
    QMessageBox box(QMessageBox::Information, strings::text(strings::ApplicationTitle), text, QMessageBox::Ok,
                    parent_);
    box.setDetailedText(details);
    box.exec();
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

SaveChoice QtUserInterface::askSaveChanges(const QString& text)
{
    // Save is the default button, so pressing Enter keeps the changes.
    const auto answer =
        QMessageBox::warning(parent_, strings::text(strings::ApplicationTitle), text,
                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return SaveChoice::Save;
    // Any answer other than Save or Discard, such as closing the box, is treated as Cancel.
    return answer == QMessageBox::Discard ? SaveChoice::Discard : SaveChoice::Cancel;
}
