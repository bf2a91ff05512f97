#include "app/BMPSizeDialog.h"

#include "model/UserInterface.h"
#include "output/PatternBitmap.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CBMPSizeDialog::CBMPSizeDialog(UserInterface& ui, QWidget* parent)
    : QDialog(parent), ui_(ui), bitmapWidth_(kDefaultBitmapWidth)
{
    setWindowTitle("BMP Size");
    widthField_ = new QLineEdit(QString::number(bitmapWidth_), this);
    flipBox_ = new QCheckBox("Flip", this);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Width", this));
    row->addWidget(widthField_);
    row->addWidget(new QLabel("pix", this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CBMPSizeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(new QLabel("Height is automatically calculated", this));
    layout->addWidget(flipBox_);
    layout->addWidget(buttons);
}

void CBMPSizeDialog::accept()
{
    bool ok = false;
    const int width = widthField_->text().trimmed().toInt(&ok);
    if (!ok) {
        ui_.showMessage(QStringLiteral("Please enter an integer."));
        return;
    }
    if (width < kMinBitmapWidth || width > kMaxBitmapWidth) {
        ui_.showMessage(QString("Please enter an integer between %1 and %2.").arg(kMinBitmapWidth).arg(kMaxBitmapWidth));
        return;
    }
    bitmapWidth_ = width;
    flip_ = flipBox_->isChecked();
    QDialog::accept();
}
