#pragma once

#include "view/ColorHolder.h"

#include <QPushButton>

// A push button that shows nothing but one colour of the colour table, framed
// by a raised two-pixel edge.
class CColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit CColorButton(QWidget* parent = nullptr);

    ColorValue color() const { return color_; }
    // Takes the colour and repaints.
    void setColor(ColorValue color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorValue color_ = makeColor(0, 0, 0);
};
