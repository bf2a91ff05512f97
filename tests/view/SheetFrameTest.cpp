// The mapping between the flat sheet and the pixels of the Sheet view.

#include "view/SheetFrame.h"

#include <gtest/gtest.h>

namespace {

void expectNear(const Point2d& actual, const Point2d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

SheetFrame frameOf(int width, int height)
{
    SheetFrame frame;
    frame.width = width;
    frame.height = height;
    return frame;
}

}  // namespace

TEST(SheetFrame, FittingPutsTheWholeSheetInsideTheMarginAsLargeAsItGoes)
{
    struct Case {
        const char* name;
        int width;
        int height;
        double scale;  // pixels per mm
    };
    // A 160 x 80 card: its sheet spans x -80..80 and y -80..80.
    const Case cases[] = {
        {"tall view: the width decides", 200, 400, (200 - 20) / 160.0},
        {"wide view: the height decides", 600, 300, (300 - 20) / 160.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetFrame frame = frameOf(c.width, c.height);
        frame.fit(-80, -80, 80, 80, 10);
        EXPECT_DOUBLE_EQ(frame.pixelsPerMm, c.scale);
        for (const Point2d corner : {Point2d{-80, -80}, Point2d{80, 80}, Point2d{-80, 80}, Point2d{80, -80}}) {
            const Point2d v = frame.toView(corner);
            EXPECT_GE(v.x, 10 - 1e-9);
            EXPECT_LE(v.x, c.width - 10 + 1e-9);
            EXPECT_GE(v.y, 10 - 1e-9);
            EXPECT_LE(v.y, c.height - 10 + 1e-9);
        }
        // Up on the sheet is up on the screen.
        EXPECT_LT(frame.toView({0, 80}).y, frame.toView({0, -80}).y);
    }
}

TEST(SheetFrame, ZoomingKeepsThePointUnderTheMouseAndPanningMovesByThePixels)
{
    SheetFrame frame = frameOf(400, 300);
    frame.fit(-80, -80, 80, 80, 10);
    const Point2d mouse{310, 55};
    const Point2d under = frame.toSheet(mouse);
    frame.zoomAbout(mouse, 3.0);
    expectNear(frame.toSheet(mouse), under);
    expectNear(frame.toView(frame.toSheet({17, 230})), {17, 230});

    const Point2d before = frame.toView({5, 5});
    frame.panBy(12, -7);
    expectNear(frame.toView({5, 5}), {before.x + 12, before.y - 7});

    // No zoom takes the scale beyond its bounds.
    frame.zoomAbout(mouse, 1e12);
    EXPECT_EQ(frame.pixelsPerMm, SheetFrame::kMostPixelsPerMm);
    frame.zoomAbout(mouse, 1e-12);
    EXPECT_EQ(frame.pixelsPerMm, SheetFrame::kLeastPixelsPerMm);
}
