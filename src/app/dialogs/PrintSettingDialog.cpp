/*
 * Keeps a copy of the print settings, shows them in two boxes and a margin field, and replaces the
 * copy only when accept finds a valid margin. After Cancel, settings() still returns the values
 * the dialog opened with.
 */
#include "app/dialogs/PrintSettingDialog.h"

#include "app/dialogs/DialogParts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CPrintSettingDialog::CPrintSettingDialog(UserInterface& ui, const PrintSettings& current, QWidget* parent)
    : QDialog(parent), ui_(ui), settings_(current)
{
    setWindowTitle(tr("Print Setting"));
    flipBox_ = new QCheckBox(tr("Flip the Pattern"), this);
    flipBox_->setChecked(current.printFlip);
    fitBox_ = new QCheckBox(tr("Adjust scale to fit the sheet"), this);
    fitBox_->setChecked(current.printFitToSheet);
    // The margin is shown as a plain integer, so the C-locale reader in accept parses it back
    // unchanged.
    marginField_ = new QLineEdit(QString::number(current.printMargin), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(flipBox_);
    layout->addWidget(fitBox_);
    layout->addLayout(dialogparts::fieldRow(this, tr("Margin"), marginField_, tr("mm")));
    layout->addWidget(dialogparts::okCancel(*this));
}

void CPrintSettingDialog::accept()
{
    const std::optional<int> margin =
        dialogparts::readIntegerBetween(*marginField_, kMinPrintMargin, kMaxPrintMargin, ui_);
    // The reader has already shown the message; returning keeps the dialog open.
    if (!margin)
        return;
    // All three settings are replaced together, and only once the margin has passed.
    settings_ = {.printFlip = flipBox_->isChecked(),
                 .printFitToSheet = fitBox_->isChecked(),
                 .printMargin = *margin};
    QDialog::accept();
}
