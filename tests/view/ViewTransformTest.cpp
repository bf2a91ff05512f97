#include "view/Camera.h"
#include "view/ViewTransform.h"

#include "model/CardModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double distanceToLine(const Point3d& p, const Point3d& a, const Point3d& b)
{
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = p.x - a.x, vy = p.y - a.y, vz = p.z - a.z;
    const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
    return std::sqrt(cx * cx + cy * cy + cz * cz) / std::sqrt(ux * ux + uy * uy + uz * uz);
}

ViewTransform frameOf(Camera& camera, const AppState& app, int cardWidth = 160)
{
    ViewTransform transform;
    const std::optional<ViewFrame> frame = camera.setUpFrame(app, cardWidth);
    EXPECT_TRUE(frame.has_value());
    if (frame)
        transform.setFrame(*frame);
    return transform;
}

// An oblique perspective view and a turned, zoomed, panned orthographic
// one: the line of sight under a point's projection must pass through it.
TEST(ViewTransform, UnprojectingAProjectedPointGivesARayThroughIt)
{
    struct Case {
        const char* name;
        bool orthographic;
        double vertical, horizontal, scale, panX, panY;
    };
    const Case cases[] = {
        {"perspective", false, 30, 20, 1.3, 0.1, -0.05},
        {"orthographic", true, -40, 135, 2.0, -0.3, 0.2},
    };
    const Point3d points[] = {{0, 0, 0}, {-80, 80, 0}, {35.5, 12.25, 61}, {80, -40, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState app;
        app.orthographicProjection = c.orthographic;
        Camera camera;
        camera.resize(640, 480);
        camera.verticalAngle = c.vertical;
        camera.horizontalAngle = c.horizontal;
        camera.scale = c.scale;
        camera.panX = c.panX;
        camera.panY = c.panY;
        const ViewTransform transform = frameOf(camera, app);
        for (const Point3d& p : points) {
            SCOPED_TRACE(testing::Message() << p.x << ", " << p.y << ", " << p.z);
            const WindowPoint w = transform.project(p);
            const PickRay ray = transform.unproject(w.x, 480 - w.y);
            EXPECT_LT(distanceToLine(p, ray.farPoint, ray.midPoint), 1e-6);
        }
    }
}

// Straight views of a 200 mm card in a 400 x 400 window at scale 10: ten
// pixels per millimetre, so each pixel lands on a known point of the plane.
// The front view looks at a vertical plane at depth 10, the top view at a
// horizontal plane at height 10, with a 5 mm grid.
TEST(MapToEditPlane, SnapsXToTheNearestGridLineAndTruncatesTheOtherCoordinate)
{
    struct Case {
        PlaneKind kind;
        double x, across;  // where the line of sight meets the plane
        Point3d expected;
    };
    const Case cases[] = {
        {PlaneKind::Vertical, 12.4, 7.6, {10, 10, 10}},
        {PlaneKind::Vertical, 12.6, 2.4, {15, 10, 0}},
        {PlaneKind::Vertical, 12.4, -9, {10, 10, -5}},  // truncated toward zero below the fold
        {PlaneKind::Vertical, -9, 7.6, {-10, 10, 10}},  // floored left of the middle
        {PlaneKind::Vertical, -12.6, -2.4, {-15, 10, 0}},
        {PlaneKind::Horizontal, 12.4, 7.6, {10, 10, 10}},
        {PlaneKind::Horizontal, -9, -9, {-10, -5, 10}},  // behind the back: truncated
    };
    AppState app;
    constexpr double grid = 5;
    constexpr double planeOffset = 10;
    for (const Case& c : cases) {
        const bool vertical = c.kind == PlaneKind::Vertical;
        SCOPED_TRACE(testing::Message() << (vertical ? "front " : "top ") << c.x << ", " << c.across);
        app.editMode = vertical ? EditMode::EditFrontImage : EditMode::EditTopImage;
        Camera camera;
        camera.resize(400, 400);
        camera.scale = 10;
        const ViewTransform transform = frameOf(camera, app, 200);
        // Height runs up the window from the front, depth down it from above.
        const int px = static_cast<int>(std::lround(200 + 10 * c.x));
        const int py = static_cast<int>(std::lround(200 + (vertical ? -10 : 10) * c.across));
        const std::optional<Point3d> hit = transform.mapToEditPlane(px, py, c.kind, planeOffset, grid);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(*hit, c.expected);
    }
}

// Grid points of both kinds of plane seen in an oblique perspective frame
// come back exactly from the pixel they are drawn on.
TEST(MapToEditPlane, FindsTheGridPointUnderItsOwnPixelOnEitherPlane)
{
    AppState app;
    Camera camera;
    camera.resize(800, 800);
    camera.horizontalAngle = 20;
    camera.scale = 4;
    const ViewTransform transform = frameOf(camera, app);
    constexpr double grid = 5;

    struct Case {
        PlaneKind kind;
        double offset;
        Point3d gridPoint;
    };
    const Case cases[] = {
        {PlaneKind::Vertical, 20, {15, 20, 35}},
        {PlaneKind::Vertical, 0, {-40, 0, 5}},
        {PlaneKind::Horizontal, 20, {15, 35, 20}},
        {PlaneKind::Horizontal, 0, {-25, 60, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " at " << c.offset);
        const WindowPoint w = transform.project(c.gridPoint);
        const std::optional<Point3d> hit = transform.mapToEditPlane(
            static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.y)), c.kind, c.offset, grid);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(*hit, c.gridPoint);
    }
}

TEST(MapToEditPlane, NoPointWhenTheLineOfSightRunsAlongThePlaneOrNothingWasDrawn)
{
    AppState app;
    constexpr double grid = 5;
    EXPECT_FALSE(ViewTransform().mapToEditPlane(100, 100, PlaneKind::Vertical, 10, grid).has_value());

    // From straight above every line of sight is parallel to a vertical plane.
    app.editMode = EditMode::EditTopImage;
    Camera camera;
    camera.resize(400, 400);
    const ViewTransform top = frameOf(camera, app);
    EXPECT_FALSE(top.mapToEditPlane(150, 220, PlaneKind::Vertical, 10, grid).has_value());
    EXPECT_TRUE(top.mapToEditPlane(150, 220, PlaneKind::Horizontal, 10, grid).has_value());
}

}  // namespace
