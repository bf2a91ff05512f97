/*
 * Tests the colour table: its defaults, setting and resetting each entry, and the blend that
 * drawingColor gives vertical faces by their opening angle.
 */
#include "view/ColorHolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ColorHolder, StartsWithTheDefaultsAndResetsAllSixteen)
{
    CColorHolder colors;
    EXPECT_EQ(colors.get(colors::HorizontalFaces), makeColor(200, 200, 200));
    EXPECT_EQ(colors.get(colors::BackgroundBottom), makeColor(192, 192, 192));
    EXPECT_EQ(colors.get(colors::StructureOutlines), makeColor(255, 190, 0));
    for (int i = 0; i < colors::kCount; ++i)
        colors.set(i, makeColor(1, 2, 3));
    // Blue is held in the third byte, so 0x00FF0000 reads back as blue 255.
    colors.set(colors::BackgroundTop, 0x00FF0000);
    EXPECT_EQ(blueOf(colors.get(colors::BackgroundTop)), 255);
    colors.resetToDefaults();
    for (int i = 0; i < colors::kCount; ++i)
        EXPECT_EQ(colors.get(i), CColorHolder::getDefault(i)) << i;
}

TEST(ColorHolder, VerticalFacesBlendTowardsHorizontalAwayFromStandingOpen)
{
    CColorHolder colors;
    colors.set(colors::VerticalFaces, makeColor(255, 0, 0));
    colors.set(colors::HorizontalFaces, makeColor(0, 0, 255));
    const struct {
        int angle;
        double red;
    } cases[] = {{80, 1.0}, {90, 1.0}, {100, 1.0}, {101, std::sin(101 * 3.14159265358979 / 180)}, {180, std::sin(180 * 3.14159265358979 / 180)}, {45, std::sin(45 * 3.14159265358979 / 180)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        const auto rgb = colors.drawingColor(colors::VerticalFaces, c.angle);
        // drawingColor gives each channel as a fraction of 1.
        EXPECT_NEAR(rgb[0], c.red, 1e-12);
        EXPECT_NEAR(rgb[2], 1.0 - c.red, 1e-12);
    }
    // Only vertical faces blend.
    EXPECT_EQ(colors.drawingColor(colors::HorizontalFaces, 180)[2], 1.0);
}

} // namespace
