#include "view/ZoomToFit.h"

#include "model/CardModel.h"
#include "support/ModelBuilders.h"
#include "view/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::appendRect;

namespace {

struct ScreenBox {
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
};

// Where the points show in the frame the camera sets up now, in pixels.
ScreenBox onScreen(Camera& camera, const AppState& app, int cardWidth, const std::vector<Point3d>& points)
{
    ViewTransform view;
    view.setFrame(*camera.setUpFrame(app, cardWidth));
    ScreenBox box;
    for (const Point3d& p : points) {
        const WindowPoint w = view.project(p);
        box.minX = std::min(box.minX, w.x);
        box.maxX = std::max(box.maxX, w.x);
        box.minY = std::min(box.minY, w.y);
        box.maxY = std::max(box.maxY, w.y);
    }
    return box;
}

// Whichever way the card is seen and opened, a camera zoomed far out and
// panned away comes back to show every point of it, large, from the same
// direction.
TEST(ZoomToFit, BringsTheWholeCardIntoTheViewFromTheSameDirection)
{
    AppState app;
    CardModel card(app, 160, 80);
    // A piece much wider than the card: the fit must take it in too.
    appendRect(card, PlaneKind::Vertical, 40, -150, -40, 150, 30);
    struct Case {
        const char* name;
        double vertical;
        double horizontal;
        bool orthographic;
        int openingAngle;
        int width;
        int height;
    };
    const Case cases[] = {
        {"start view", 30, 0, false, 90, 800, 600},
        {"from the front", 0, 0, false, 90, 800, 600},
        {"from above, parallel", 90, 0, true, 90, 800, 600},
        {"slanting from the left", 50, -60, false, 90, 600, 900},
        {"from below and behind", -40, 150, false, 90, 800, 600},
        {"half closed", 30, 20, false, 40, 800, 600},
        {"opened flat, parallel", 60, 30, true, 180, 700, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.orthographicProjection = c.orthographic;
        app.openingAngle = c.openingAngle;
        Camera camera;
        camera.resize(c.width, c.height);
        camera.verticalAngle = c.vertical;
        camera.horizontalAngle = c.horizontal;
        camera.scale = Camera::kMinimumScale;
        camera.panX = 4.0;
        camera.panY = -3.0;

        const std::vector<Point3d> points = cardExtentPoints(card, c.openingAngle);
        ASSERT_TRUE(camera.zoomToFit(app, card.cardWidth, points));
        EXPECT_EQ(camera.verticalAngle, c.vertical);
        EXPECT_EQ(camera.horizontalAngle, c.horizontal);

        const ScreenBox box = onScreen(camera, app, card.cardWidth, points);
        EXPECT_GE(box.minX, 0);
        EXPECT_LE(box.maxX, c.width);
        EXPECT_GE(box.minY, 0);
        EXPECT_LE(box.maxY, c.height);
        // Filling the view: nearly all of its width or of its height, with a
        // margin on both sides.
        const double share = std::max((box.maxX - box.minX) / c.width, (box.maxY - box.minY) / c.height);
        EXPECT_GT(share, 0.85);
        EXPECT_LT(share, 0.95);
        // And in the middle.
        EXPECT_NEAR(box.minX, c.width - box.maxX, 1.0);
        EXPECT_NEAR(box.minY, c.height - box.maxY, 1.0);
    }
}

TEST(ZoomToFit, CountsTheCardAtItsOpeningAngleAndEveryPiece)
{
    AppState app;
    CardModel card(app, 100, 60);
    Face& step = appendRect(card, PlaneKind::Horizontal, 20, -30, 0, 30, 15);
    const std::vector<Point3d> closedPart = cardExtentPoints(card, 90);
    // The back's top corners lie up at the card's height when it stands,
    // flat on the table at 180 degrees.
    for (const auto& [angle, top] : {std::pair{90, Point3d{50, 0, 60}}, std::pair{180, Point3d{50, -60, 0}}}) {
        SCOPED_TRACE(angle);
        const std::vector<Point3d> points = cardExtentPoints(card, angle);
        EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const Point3d& p) {
            return std::abs(p.x - top.x) < 1e-9 && std::abs(p.y - top.y) < 1e-9 && std::abs(p.z - top.z) < 1e-9;
        }));
    }
    for (const Point2d& corner : step.loops[0].points) {
        const Point3d p = step.sheetToModel(corner, 90);
        EXPECT_NE(std::find(closedPart.begin(), closedPart.end(), p), closedPart.end());
    }
}

TEST(ZoomToFit, WithoutAViewOrPointsTheCameraStaysAsItWas)
{
    AppState app;
    Camera camera;
    camera.scale = 0.5;
    camera.panX = 0.25;
    EXPECT_FALSE(camera.zoomToFit(app, 160, {{0, 0, 0}, {80, 80, 0}}));  // no client area yet
    camera.resize(800, 600);
    EXPECT_FALSE(camera.zoomToFit(app, 160, {}));
    EXPECT_EQ(camera.scale, 0.5);
    EXPECT_EQ(camera.panX, 0.25);
}

}  // namespace
