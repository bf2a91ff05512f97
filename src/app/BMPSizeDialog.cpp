/*
 * Asks for a pattern bitmap's width in pixels and whether to flip it. The field starts at
 * kDefaultBitmapWidth. accept copies the width and the check box into the members the getters
 * return only after the width passes its range check. A cancelled dialog therefore leaves the
 * starting values.
 */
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
    setWindowTitle(tr("BMP Size"));
    widthField_ = new QLineEdit(QString::number(bitmapWidth_), this);
    flipBox_ = new QCheckBox(tr("Flip"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dialogparts::fieldRow(this, tr("Width"), widthField_, tr("pix")));
    layout->addWidget(new QLabel(tr("Height is automatically calculated"), this));
    layout->addWidget(flipBox_);
    layout->addWidget(dialogparts::okCancel(*this));
}

void CBMPSizeDialog::accept()
{
    const std::optional<int> width =
        dialogparts::readIntegerBetween(*widthField_, kMinBitmapWidth, kMaxBitmapWidth, ui_);
    // When the text is not a whole number in range, the dialog stays open and the members keep
    // their earlier values.
    if (!width)
        return;
    bitmapWidth_ = *width;
    flip_ = flipBox_->isChecked();
    QDialog::accept();
}
