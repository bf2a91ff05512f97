/*
 * Grabs a 40 by 20 colour button as an image and probes single pixels. The outer ring is white on
 * the top and left and mid grey on the bottom and right, the inner ring is a lighter and a darker
 * grey, and everything inside the rings is the chosen colour.
 */
#include "app/dialogs/ColorButton.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(DialogColorButtonTest, FillsWithItsColourInsideTwoRaisedRings)
{
    CColorButton button;
    button.setColor(makeColor(10, 120, 240));
    button.resize(40, 20);
    // Converting to RGB32 gives every pixel full alpha, so pixelColor compares equal with the
    // opaque QColor values below.
    const QImage image = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(40, 20));

    struct Probe {
        const char* where;
        int x, y;
        QColor expected;
    };
    const QColor fill(10, 120, 240);
    // The corners belong to the outer ring: top-left is white and bottom-right is grey, where the
    // light and dark sides meet.
    const Probe probes[] = {
        {"outer top", 20, 0, QColor(255, 255, 255)},
        {"outer left", 0, 10, QColor(255, 255, 255)},
        {"outer top-left corner", 0, 0, QColor(255, 255, 255)},
        {"outer bottom", 20, 19, QColor(127, 127, 127)},
        {"outer right", 39, 10, QColor(127, 127, 127)},
        {"outer bottom-right corner", 39, 19, QColor(127, 127, 127)},
        {"inner top", 20, 1, QColor(223, 223, 223)},
        {"inner left", 1, 10, QColor(223, 223, 223)},
        {"inner bottom", 20, 18, QColor(85, 85, 85)},
        {"inner right", 38, 10, QColor(85, 85, 85)},
        {"fill next to the rings", 2, 2, fill},
        {"fill far corner", 37, 17, fill},
        {"fill middle", 20, 10, fill},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.where);
        EXPECT_EQ(image.pixelColor(probe.x, probe.y), probe.expected);
    }
}

} // namespace
