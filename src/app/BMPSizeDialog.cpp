#include "app/BMPSizeDialog.h"

#include "app/dialogs/DialogParts.h"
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

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dialogparts::fieldRow(this, "Width", widthField_, "pix"));
    layout->addWidget(new QLabel("Height is automatically calculated", this));
    layout->addWidget(flipBox_);
    layout->addWidget(dialogparts::okCancel(*this));
}

void CBMPSizeDialog::accept()
{
    const std::optional<int> value = dialogparts::readInteger(*widthField_, ui_);
    if (!value)
        return;
    const int width = *value;
    if (width < kMinBitmapWidth || width > kMaxBitmapWidth) {
        ui_.showMessage(QString("Please enter an integer between %1 and %2.").arg(kMinBitmapWidth).arg(kMaxBitmapWidth));
        return;
    }
    bitmapWidth_ = width;
    flip_ = flipBox_->isChecked();
    QDialog::accept();
}
