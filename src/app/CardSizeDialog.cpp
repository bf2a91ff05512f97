/*
 * Builds the New File dialog from three lists made by the size-choice helpers, each preset with
 * the value passed in, and reads the chosen values back in the same units. There is only an OK
 * button, so the dialog is accepted through it or closed through the window.
 */
#include "app/CardSizeDialog.h"

#include "app/SizeChoices.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QVBoxLayout>

CCardSizeDialog::CCardSizeDialog(int widthCm, int heightCm, int gridMm, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("New Document"));
    width_ = sizechoices::makeList(this);
    height_ = sizechoices::makeList(this);
    grid_ = sizechoices::makeList(this);
    sizechoices::select(*width_, widthCm);
    sizechoices::select(*height_, heightCm);
    sizechoices::select(*grid_, gridMm);

    auto* grid = new QGridLayout;
    sizechoices::addRow(*grid, 0, tr("Width"), width_, tr("cm"));
    sizechoices::addRow(*grid, 1, tr("Height"), height_, tr("cm"));
    sizechoices::addRow(*grid, 2, tr("Grid Size"), grid_, tr("mm"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

// Whole centimetres as the list shows them; the size edit dialog multiplies its list values by ten
// to reach the model's units.
int CCardSizeDialog::widthCm() const
{
    return sizechoices::selected(*width_);
}

int CCardSizeDialog::heightCm() const
{
    return sizechoices::selected(*height_);
}

int CCardSizeDialog::gridMm() const
{
    return sizechoices::selected(*grid_);
}
