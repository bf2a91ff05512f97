/*
 * Asks for a whole percent, starting at 100, and keeps the number only once accept has parsed it.
 * After Cancel, percent() stays 100.
 */
#include "app/dialogs/ScaleDialog.h"

#include "app/dialogs/DialogParts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CScaleDialog::CScaleDialog(UserInterface& ui, QWidget* parent) : QDialog(parent), ui_(ui)
{
    setWindowTitle(tr("Change size"));
    field_ = new QLineEdit(QString::number(percent_), this);
    // With the text selected, the first keystroke replaces the 100.
    field_->selectAll();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dialogparts::fieldRow(this, tr("Scale"), field_, tr("%")));
    layout->addWidget(dialogparts::okCancel(*this));
}

void CScaleDialog::accept()
{
    const std::optional<int> value = dialogparts::readInteger(*field_, ui_);
    if (!value)
        return;
    percent_ = *value;
    QDialog::accept();
}
