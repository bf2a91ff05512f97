#include "app/GridSizeDialog.h"

#include "model/UserInterface.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

CGridSizeDialog::CGridSizeDialog(float gridSize, UserInterface& ui, QWidget* parent)
    : QDialog(parent), ui_(ui), gridSize_(gridSize)
{
    setWindowTitle("Grid Setting");
    field_ = new QLineEdit(QLocale::c().toString(gridSize, 'g', 6), this);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Grid Size", this));
    row->addWidget(field_);
    row->addWidget(new QLabel("mm  (0.2 - 20)", this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CGridSizeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

void CGridSizeDialog::accept()
{
    bool ok = false;
    const float value = QLocale::c().toFloat(field_->text().trimmed(), &ok);
    if (!ok) {
        ui_.showMessage(QStringLiteral("Please enter a number."));
        return;
    }
    if (!(value >= kSmallest && value <= kLargest)) {
        ui_.showMessage(strings::GridValueOutOfRange);
        return;
    }
    gridSize_ = value;
    QDialog::accept();
}
