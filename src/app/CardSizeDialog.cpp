#include "app/CardSizeDialog.h"

#include "app/SizeChoices.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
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
    grid->addWidget(new QLabel("Width", this), 0, 0);
    grid->addWidget(width_, 0, 1);
    grid->addWidget(new QLabel("cm", this), 0, 2);
    grid->addWidget(new QLabel("Height", this), 1, 0);
    grid->addWidget(height_, 1, 1);
    grid->addWidget(new QLabel("cm", this), 1, 2);
    grid->addWidget(new QLabel("Grid Size", this), 2, 0);
    grid->addWidget(grid_, 2, 1);
    grid->addWidget(new QLabel("mm", this), 2, 2);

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
