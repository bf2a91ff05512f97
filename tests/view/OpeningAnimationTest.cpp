/*
 * These tests drive OpeningAnimation through opening, the slider, sweeping, stopping and closing,
 * and check what it writes into AppState: the edit mode, the edit-plane and internal-structure
 * flags, and openingAngle. Over the shown ticks the sweep steps one degree at a time between 1 and
 * 180 and shows each end twice as it turns. Closing puts the angle back at 90 and shows the edit
 * plane again, and reopening restores the angle the slider was left at. A last test checks where
 * sheetToModel places sheet points of each plane kind as the card turns.
 */
#include "view/OpeningAnimation.h"

#include "model/Face.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Advances the sweep count times and returns each shown angle; after every tick it also checks
// that the slider and app.openingAngle follow the shown angle.
std::vector<int> tickTimes(OpeningAnimation& animation, AppState& app, int count)
{
    std::vector<int> shown;
    for (int i = 0; i < count; ++i) {
        animation.tick(app);
        EXPECT_EQ(app.openingAngle, animation.shownDegrees());
        EXPECT_EQ(animation.sliderPosition(), animation.shownDegrees());
        shown.push_back(animation.shownDegrees());
    }
    return shown;
}

TEST(OpeningAnimation, SweepTurnsAtBothEndsShowingEachEndTwice)
{
    AppState app;
    OpeningAnimation animation;
    animation.open(app);
    animation.sliderMoved(178, app);
    animation.start(app);
    // From 178 going up, 180 appears twice before the sweep turns back down.
    EXPECT_EQ(tickTimes(animation, app, 4), (std::vector<int>{179, 180, 180, 179}));

    // Still on the way down when the slider is dragged near the closed end.
    animation.sliderMoved(2, app);
    // Dragging the slider keeps the downward direction, so 1 appears twice at the turn before the
    // sweep climbs to 2.
    EXPECT_EQ(tickTimes(animation, app, 3), (std::vector<int>{1, 1, 2}));
}

TEST(OpeningAnimation, NinetyButtonLeavesTheSweepRunningFromTheDesignPosition)
{
    AppState app;
    OpeningAnimation animation;
    animation.open(app);
    animation.sliderMoved(120, app);
    animation.start(app);
    animation.returnTo90(app);
    EXPECT_EQ(app.openingAngle, 90);
    EXPECT_TRUE(animation.isSweeping());
    // The angle jumps to 90, and the next tick moves on from there to 91.
    EXPECT_EQ(tickTimes(animation, app, 1), std::vector<int>{91});
}

TEST(OpeningAnimation, OpeningPausesEditingAndClosingGivesBackTheEditPlane)
{
    AppState app;
    app.editMode = EditMode::SelectFaces;
    app.showInternalStructure = true;
    OpeningAnimation animation;

    animation.open(app);
    EXPECT_EQ(app.editMode, EditMode::Polygon);
    EXPECT_FALSE(app.showEditPlane);
    EXPECT_FALSE(app.showInternalStructure);
    EXPECT_EQ(app.openingAngle, 90);

    animation.sliderMoved(45, app);
    animation.start(app);
    animation.stop();
    animation.close(app);
    EXPECT_FALSE(animation.isSweeping());
    EXPECT_EQ(app.openingAngle, 90);
    EXPECT_TRUE(app.showEditPlane);

    // Reopened, the card is where the slider was left.
    animation.open(app);
    EXPECT_EQ(app.openingAngle, 45);
}

TEST(OpeningAnimation, EditModesAtTheDesignPositionStopTheSweepButKeepThePlaneHidden)
{
    AppState app;
    OpeningAnimation animation;
    animation.open(app);
    animation.sliderMoved(30, app);
    animation.start(app);
    animation.leaveForDesignPosition(app);
    EXPECT_FALSE(animation.isSweeping());
    EXPECT_EQ(app.openingAngle, 90);
    EXPECT_FALSE(app.showEditPlane);
    EXPECT_EQ(animation.sliderPosition(), 30);
}

// Where the card's pieces stand while it opens.
TEST(CardOpening, FacesKeepTheirFoldsWhileTheCardTurns)
{
    // One degree in radians, for the nearly closed case.
    const double oneDegree = std::numbers::pi / 180.0;
    struct Case {
        const char* name;
        PlaneKind kind;
        double offset;
        Point2d sheet;
        int angle;
        Point3d expected;
    };
    // Sheet y below zero on a vertical plane at offset 20 is its foot: it stays at model y 20 at
    // both 90 and 180. Above zero it turns with the back, so (5, 10) at 180 lies flat at y -10.
    const Case cases[] = {
        {"foot of a vertical face at 90", PlaneKind::Vertical, 20, {5, -20}, 90, {5, 20, 0}},
        {"foot of a vertical face at 180", PlaneKind::Vertical, 20, {5, -20}, 180, {5, 20, 0}},
        {"vertical face flat", PlaneKind::Vertical, 20, {5, 10}, 180, {5, -10, 0}},
        {"horizontal face's back edge flat", PlaneKind::Horizontal, 30, {0, 30}, 180, {0, -30, 0}},
        {"back's far edge nearly closed", PlaneKind::Vertical, 0, {0, 80}, 1,
         {0, 80 * std::cos(oneDegree), 80 * std::sin(oneDegree)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Point3d p = sheetToModel(c.kind, c.offset, c.sheet, c.angle);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9);
        EXPECT_NEAR(p.y, c.expected.y, 1e-9);
        EXPECT_NEAR(p.z, c.expected.z, 1e-9);
    }
}

}  // namespace
