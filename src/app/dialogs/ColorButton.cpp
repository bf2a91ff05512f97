#include "app/dialogs/ColorButton.h"

#include <QPainter>

namespace {

QColor toQColor(ColorValue c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// One ring of a raised edge, one pixel wide along the border of `r`. The
// bottom and right lines run the full length and so take the top-right and
// bottom-left corners.
void drawRing(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
}

} // namespace

CColorButton::CColorButton(QWidget* parent) : QPushButton(parent) {}

void CColorButton::setColor(ColorValue color)
{
    color_ = color;
    update();
}

QSize CColorButton::sizeHint() const
{
    return QSize(64, 24);
}

void CColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    painter.fillRect(r, toQColor(color_));
    drawRing(painter, r, QColor(255, 255, 255), QColor(127, 127, 127));
    r.adjust(1, 1, -1, -1);
    drawRing(painter, r, QColor(223, 223, 223), QColor(85, 85, 85));
}
