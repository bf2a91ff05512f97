/*
 * Asks for the grid size as text and checks it on OK. The stored size changes only when the text
 * parses as a number in the C locale and lies between kSmallest and kLargest. Otherwise a message
 * is shown and the dialog stays open.
 */
#include "app/GridSizeDialog.h"

#include "app/dialogs/DialogParts.h"
#include "model/UserInterface.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

CGridSizeDialog::CGridSizeDialog(float gridSize, UserInterface& ui, QWidget* parent)
    : QDialog(parent), ui_(ui), gridSize_(gridSize)
{
    setWindowTitle(tr("Grid Setting"));
    // Six significant digits show 0.2f as "0.2" rather than its float expansion.
    field_ = new QLineEdit(QLocale::c().toString(gridSize, 'g', 6), this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dialogparts::fieldRow(this, tr("Grid Size"), field_, tr("mm  (0.2 - 20)")));
    layout->addWidget(dialogparts::okCancel(*this));
}

void CGridSizeDialog::accept()
{
    bool ok = false;
    const float value = QLocale::c().toFloat(field_->text().trimmed(), &ok);
    if (!ok) {
        ui_.showMessage(tr("Please enter a number."));
        return;
    }
    // Written as a negation so that a NaN, for which both comparisons are false, is refused too.
    if (!(value >= kSmallest && value <= kLargest)) {
        ui_.showMessage(strings::GridValueOutOfRange);
        return;
    }
    gridSize_ = value;
    QDialog::accept();
}
