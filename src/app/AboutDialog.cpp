/*
 * Builds the About box: the program icon at 32 by 32 pixels, aligned to the top, beside two lines
 * with the version and a description, and a single OK button that accepts and closes the dialog.
 */
#include "app/AboutDialog.h"

#include "app/ToolbarIcons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About Vornel"));
    auto* icon = new QLabel(this);
    icon->setPixmap(toolbaricons::programIcon().pixmap(32, 32));
    auto* text = new QVBoxLayout;
    text->addWidget(new QLabel(tr("Vornel Ver.%1").arg(QStringLiteral(VORNEL_VERSION)), this));
    text->addWidget(new QLabel(tr("Design tool for 90-degree pop-up cards"), this));
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Given this as parent, this layout becomes the dialog's own, and the row and text layouts
    // added to it are owned through it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}
