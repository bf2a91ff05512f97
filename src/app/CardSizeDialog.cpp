#include "app/CardSizeDialog.h"

#include "app/SizeChoices.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QVBoxLayout>

CCardSizeDialog::CCardSizeDialog(int widthCm, int heightCm, int gridMm, QWidget* parent) : QDialog(parent)
{
    setWindowTitle("New Document");
    width_ = sizechoices::makeList(this);
    height_ = sizechoices::makeList(this);
    grid_ = sizechoices::makeList(this);
    sizechoices::select(*width_, widthCm);
    sizechoices::select(*height_, heightCm);
    sizechoices::select(*grid_, gridMm);

    auto* grid = new QGridLayout;
    sizechoices::addRow(*grid, 0, "Width", width_, "cm");
    sizechoices::addRow(*grid, 1, "Height", height_, "cm");
    sizechoices::addRow(*grid, 2, "Grid Size", grid_, "mm");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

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
