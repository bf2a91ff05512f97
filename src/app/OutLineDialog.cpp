/*
 * Asks which kinds of line to output, using three check boxes that all start ticked, with OK and
 * Cancel buttons. The answer is copied into cut_, mountain_ and valley_ only when OK is pressed,
 * and callers read it through the getters after exec.
 */
#include "app/OutLineDialog.h"

#include "model/UserInterface.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

COutLineDialog::COutLineDialog(UserInterface& ui, QWidget* parent) : QDialog(parent), ui_(ui)
{
    setWindowTitle(tr("Output Lines"));
    cutBox_ = new QCheckBox(tr("Cut Line"), this);
    mountainBox_ = new QCheckBox(tr("Mountain Line"), this);
    valleyBox_ = new QCheckBox(tr("Valley Line"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes through the overridden accept so the check there can keep the dialog open; Cancel
    // goes straight to reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &COutLineDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    for (QCheckBox* box : {cutBox_, mountainBox_, valleyBox_}) {
        box->setChecked(true);
        layout->addWidget(box);
    }
    layout->addWidget(buttons);
}

void COutLineDialog::accept()
{
    // The fields are set before the check, so a refused OK leaves all three false.
    cut_ = cutBox_->isChecked();
    mountain_ = mountainBox_->isChecked();
    valley_ = valleyBox_->isChecked();
    if (!cut_ && !mountain_ && !valley_) {
        ui_.showMessage(strings::SelectLineType);
        return;
    }
    QDialog::accept();
}
