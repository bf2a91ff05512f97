/*
 * Builds the update notice with Yes and No buttons and a do-not-show-again box; ask runs it
 * modally on the stack and returns both answers. Yes accepts the dialog; No, Esc and the title bar
 * reject it, so only Yes counts as yes.
 */
#include "app/dialogs/NewVersionNoticeDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CNewVersionNoticeDialog::CNewVersionNoticeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Update Information"));
    auto* text = new QLabel(tr("A new version of the software has been released.\n Would you like to open the web page?"), this);
    doNotShowAgain_ = new QCheckBox(tr("Do not show this dialog in the future."), this);
    doNotShowAgain_->setObjectName(QStringLiteral("doNotShowAgainBox"));
    auto* buttons = new QDialogButtonBox(this);
    yes_ = buttons->addButton(tr("Yes"), QDialogButtonBox::AcceptRole);
    yes_->setObjectName(QStringLiteral("yesButton"));
    // Enter answers Yes.
    yes_->setDefault(true);
    no_ = buttons->addButton(tr("No"), QDialogButtonBox::RejectRole);
    no_->setObjectName(QStringLiteral("noButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(doNotShowAgain_);
    layout->addWidget(buttons);
}

NewVersionNoticeAnswer CNewVersionNoticeDialog::ask(QWidget* parent)
{
    CNewVersionNoticeDialog dialog(parent);
    const bool yes = dialog.exec() == QDialog::Accepted;
    // The box is read after exec returns, whichever button was pressed, while the dialog still
    // lives on this stack frame.
    return {yes, dialog.doNotShowAgainBox()->isChecked()};
}
