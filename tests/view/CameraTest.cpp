/*
 * Tests the view camera: wheel and drag steps that zoom, pan and turn the view, and the limits on
 * each. It also covers snapping onto axis views and telling a click from a drag on right-button
 * release, and the frames it sets up for a 400 x 300 window. Drag cases press first, so the camera
 * has a pointer position to measure each move from. Frame cases build the frame anew on every
 * projection, so camera changes between calls take effect.
 */
#include "view/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(CameraWheel, OneNotchChangesScaleBy024AndNeverGoesBelowATenth)
{
    struct Case {
        double start;
        int delta;
        double expected;
    };
    // Each notch of 120 adds 0.24 to the scale rather than multiplying it: -240 from 1.0 gives
    // 0.52, and 0.2 less 0.24 is held at 0.1.
    const Case cases[] = {{1.0, 120, 1.24}, {1.0, -240, 0.52}, {0.2, -120, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        Camera camera;
        camera.scale = c.start;
        camera.wheel(c.delta);
        EXPECT_NEAR(camera.scale, c.expected, 1e-12);
    }
}

// One move of (+3, +1) pixels from (100, 100) with the given buttons.
TEST(CameraDrag, ButtonsAndModifiersPickPanZoomOrRotate)
{
    PointerState right;
    right.rightButton = true;
    PointerState rightShift = right;
    rightShift.shift = true;
    PointerState leftShift;
    leftShift.leftButton = true;
    leftShift.shift = true;
    PointerState rightCtrlShift = rightShift;
    rightCtrlShift.ctrl = true;
    PointerState middle;
    middle.middleButton = true;
    PointerState left;
    left.leftButton = true;

    struct Case {
        const char* name;
        PointerState state;
        Navigation expected;
        double scale, panX, panY, vertical, horizontal;
    };
    // The expected numbers show the rates. Rotation turns 0.3 degrees per pixel: dx 3 gives
    // horizontal 0.9, and dy 1 takes vertical from its start of 30 to 30.3. Zoom adds (dx - dy) *
    // 0.1 = 0.2. Pan moves 0.001 per pixel, with window y reversed.
    const Case cases[] = {
        {"right rotates", right, Navigation::Rotate, 1.0, 0, 0, 30.3, 0.9},
        {"right+shift zooms", rightShift, Navigation::Zoom, 1.2, 0, 0, 30, 0},
        {"left+shift zooms", leftShift, Navigation::Zoom, 1.2, 0, 0, 30, 0},
        {"right+ctrl+shift pans", rightCtrlShift, Navigation::Pan, 1.0, 0.003, -0.001, 30, 0},
        {"middle pans", middle, Navigation::Pan, 1.0, 0.003, -0.001, 30, 0},
        {"left alone is not navigation", left, Navigation::None, 1.0, 0, 0, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera camera;
        // The press sets the point the move is measured from, whichever button the case then
        // holds.
        camera.middleButtonPressed({100, 100});
        EXPECT_EQ(camera.mouseMoved({103, 101}, c.state, false), c.expected);
        EXPECT_NEAR(camera.scale, c.scale, 1e-12);
        EXPECT_NEAR(camera.panX, c.panX, 1e-12);
        EXPECT_NEAR(camera.panY, c.panY, 1e-12);
        EXPECT_NEAR(camera.verticalAngle, c.vertical, 1e-12);
        EXPECT_NEAR(camera.horizontalAngle, c.horizontal, 1e-12);
        // Every case, navigating or not, takes the new pointer position as the next starting
        // point.
        EXPECT_EQ(camera.lastMouse.x, 103);
    }
}

TEST(CameraDrag, RotationClampsAt180AndZoomAtATenth)
{
    PointerState right;
    right.rightButton = true;
    Camera camera;
    camera.rightButtonPressed({0, 0});
    camera.verticalAngle = 170;
    camera.horizontalAngle = -170;
    // From (0,0) at 0.3 degrees per pixel: dy 40 asks +12 on 170 and dx -100 asks -30 on -170,
    // both past the limit.
    camera.mouseMoved({-100, 40}, right, false);  // +12, -30 degrees asked
    EXPECT_EQ(camera.verticalAngle, 180.0);
    EXPECT_EQ(camera.horizontalAngle, -180.0);

    right.shift = true;
    // The step starts from (-100, 40), where the rotation left lastMouse; 1 - 20 falls below the
    // tenth.
    camera.mouseMoved({-200, 140}, right, false);  // (dx - dy) * 0.1 = -20
    EXPECT_EQ(camera.scale, 0.1);
}

TEST(CameraDrag, EditingDragTakesTheMoveButStillEndsASnappedView)
{
    PointerState right;
    right.rightButton = true;
    Camera camera;
    camera.rightButtonPressed({10, 10});
    camera.axisSnapped = true;
    // With the editing flag set, the move belongs to the edit: no navigation and no turn, but a
    // snapped view is let go.
    EXPECT_EQ(camera.mouseMoved({50, 50}, right, true), Navigation::None);
    EXPECT_FALSE(camera.axisSnapped);
    EXPECT_EQ(camera.verticalAngle, 30.0);
    // The next navigation step measures from where navigation last stood.
    EXPECT_EQ(camera.lastMouse.x, 10);
}

TEST(CameraRightRelease, SnapsOntoFrontSideAndTopViewsWithinFiveDegrees)
{
    struct Case {
        double vertical, horizontal;
        double expectedVertical, expectedHorizontal;
        bool snapped;
    };
    // Snapping needs both angles strictly within five degrees: the tilt onto 0 or 90, and the turn
    // onto a multiple of 90, as 92, -178 becomes 90, -180.
    const Case cases[] = {
        {3.9, 88, 0, 90, true},
        {-4, -92, 0, -90, true},
        {5.0, 88, 5.0, 88, false},    // exactly 5 degrees off does not snap
        {3, 40, 3, 40, false},        // tilt close, turn not
        {92, -178, 90, -180, true},
        {87, 4.5, 90, 0, true},
        {-88, 0, -88, 0, false},      // never from below
    };
    AppState app;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertical << ", " << c.horizontal);
        Camera camera;
        camera.rightButtonPressed({0, 0});
        camera.verticalAngle = c.vertical;
        camera.horizontalAngle = c.horizontal;
        // The release is 100 pixels from the press, so these cases are drags, not clicks.
        camera.rightButtonReleased({100, 0});
        EXPECT_EQ(camera.verticalAngle, c.expectedVertical);
        EXPECT_EQ(camera.horizontalAngle, c.expectedHorizontal);
        EXPECT_EQ(camera.axisSnapped, c.snapped);
        // With a default AppState, the frame is orthographic exactly when the view snapped.
        EXPECT_EQ(camera.isOrthographicFrame(app), c.snapped);
    }
}

TEST(CameraRightRelease, IsAClickWithinFivePixelsOfThePress)
{
    struct Case {
        int dx, dy;
        bool click;
    };
    // The radius is a straight-line distance: (3, 4) is 5 pixels away and counts, while (4, 4) is
    // about 5.66 and does not.
    const Case cases[] = {{0, 0, true}, {5, 0, true}, {6, 0, false}, {0, -5, true}, {3, 4, true},
                          {4, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        Camera camera;
        camera.rightButtonPressed({200, 100});
        EXPECT_EQ(camera.rightButtonReleased({200 + c.dx, 100 + c.dy}), c.click);
    }
}

// A 400 x 300 window and a 200 mm card: at scale 1 an orthographic frame
// shows one millimetre per pixel, centred on the fold's midpoint.
class CameraFrame : public testing::Test {
protected:
    // Sized before any frame is set up, since a window with no area gives no frame.
    CameraFrame() { camera.resize(400, 300); }

    WindowPoint show(const Point3d& p)
    {
        // A frame is set up on each call, so changes to the camera or app between calls are seen.
        const std::optional<ViewFrame> frame = camera.setUpFrame(app, 200);
        EXPECT_TRUE(frame.has_value());
        // When no frame comes back, the failure is recorded and the point goes through whatever
        // frame the transform already held.
        if (frame)
            transform.setFrame(*frame);
        return transform.project(p);
    }

    void expectAt(const Point3d& p, double x, double y)
    {
        const WindowPoint w = show(p);
        EXPECT_NEAR(w.x, x, 1e-9);
        EXPECT_NEAR(w.y, y, 1e-9);
    }

    AppState app;
    Camera camera;
    ViewTransform transform;
};

TEST_F(CameraFrame, OrthographicFrontViewShowsWidthAcrossHalfTheWindowAtScaleOne)
{
    app.orthographicProjection = true;
    camera.verticalAngle = 0;
    // Model x and height z map straight to pixels from the window centre (200, 150), with z
    // upwards: x 50 goes to 250 and z 25 to 125.
    expectAt({50, 0, 25}, 250, 125);
    expectAt({50, 80, 25}, 250, 125);  // depth does not show from the front

    camera.scale = 2;
    camera.panX = 0.5;   // a quarter of the window to the right
    camera.panY = -0.2;  // a tenth down
    // Scale 2 doubles the offsets to 100 and 50; pan is in half-windows, so 0.5 adds 100 pixels
    // and -0.2 adds 30 downward.
    expectAt({50, 0, 25}, 200 + 100 + 100, 150 - 50 + 30);
}

TEST_F(CameraFrame, PerspectiveShowsTheCardWidthAsOneUnitThreeUnitsAway)
{
    camera.verticalAngle = 0;
    // The cotangent of half the 30-degree field of view.
    const double cot15 = 1.0 / std::tan(15.0 * std::numbers::pi / 180.0);
    // Half the card width is half a unit sideways at distance 3.
    const double ndcX = cot15 / (400.0 / 300.0) * 0.5 / 3.0;
    // Distance 3 and the 4:3 aspect give the offset in normalised units, which half the window
    // width, 200, turns into pixels.
    expectAt({100, 0, 0}, 200 + 200 * ndcX, 150);
    expectAt({0, 0, 0}, 200, 150);
}

TEST_F(CameraFrame, EditTopImageShowsAnOrthographicTopViewThatStaysTurned)
{
    camera.verticalAngle = 40;
    camera.horizontalAngle = 70;
    app.editMode = EditMode::EditTopImage;
    // From above, height does not show and depth runs down the window.
    expectAt({30, 20, 0}, 230, 170);
    expectAt({30, 20, 60}, 230, 170);
    // Setting up the frame in this mode puts the angles onto the top view.
    EXPECT_EQ(camera.verticalAngle, 90.0);
    EXPECT_EQ(camera.horizontalAngle, 0.0);

    app.editMode = EditMode::Polygon;
    show({0, 0, 0});
    EXPECT_FALSE(camera.isOrthographicFrame(app));
    // Element (3, 2) is -1 in a perspective matrix, as in gluPerspective's.
    EXPECT_EQ(transform.frame().projection(3, 2), -1.0);  // a perspective frame
    // Leaving the top-image mode keeps the top-view angles, though the frame is no longer
    // orthographic.
    EXPECT_EQ(camera.verticalAngle, 90.0);
    EXPECT_EQ(camera.horizontalAngle, 0.0);
}

TEST_F(CameraFrame, NoFrameWithoutAClientAreaOrACard)
{
    // A card width of 0 gives no frame, and so does a window with no height.
    EXPECT_FALSE(camera.setUpFrame(app, 0).has_value());
    camera.resize(400, 0);
    EXPECT_FALSE(camera.setUpFrame(app, 200).has_value());
}

}  // namespace
