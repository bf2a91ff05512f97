#include "app/EditPlaneField.h"

#include "editing/EditorState.h"
#include "model/ShortDecimal.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>

#include <functional>

namespace {

// The finest grids step by sixteenths of a millimetre (0.0625): four
// decimals keep every grid step exact in the field.
constexpr int kDecimals = 4;

// Millimetres with no more digits than they need, as the status bar shows
// them ("40", "12.5"), not "40.0000".
class MillimetreBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    std::function<void()> enterPressed;

protected:
    QString textFromValue(double value) const override { return shortDecimal(value, kDecimals); }
    void keyPressEvent(QKeyEvent* event) override
    {
        QDoubleSpinBox::keyPressEvent(event);
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && enterPressed)
            enterPressed();
    }
};

}  // namespace

EditPlaneField::EditPlaneField(QWidget* parent) : QWidget(parent)
{
    label_ = new QLabel(this);
    auto* box = new MillimetreBox(this);
    box->enterPressed = [this] { emit entryDone(); };
    box_ = box;
    box_->setObjectName(QStringLiteral("editPlaneOffsetBox"));
    // "." as the decimal point, like every number the program writes.
    box_->setLocale(QLocale::c());
    box_->setDecimals(kDecimals);
    box_->setSuffix(QStringLiteral(" mm"));
    // The plane moves once per entered value, not once per digit typed.
    box_->setKeyboardTracking(false);
    box_->setToolTip(tr("Where the edit plane stands: its depth from the back, or its height above the base. "
                        "Type a value and press Enter to move it there."));
    label_->setBuddy(box_);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(label_);
    layout->addWidget(box_);

    connect(box_, &QDoubleSpinBox::valueChanged, this, &EditPlaneField::offsetEntered);
}

void EditPlaneField::showPlane(const EditorState& editor)
{
    label_->setText(editor.editPlaneKind == PlaneKind::Vertical ? tr("Depth:") : tr("Height:"));
    const QSignalBlocker quiet(box_);
    box_->setRange(0.0, editor.card().cardHeight);
    box_->setSingleStep(editor.card().gridSize);
    if (box_->value() != editor.editPlaneOffset)
        box_->setValue(editor.editPlaneOffset);
}
