/*
 * Drives the view with synthetic mouse and wheel events sent straight to the widget, then checks
 * how the camera and the editor's clicked points change. Right and middle drags turn, zoom or pan
 * by fixed amounts, a short right click snaps the view and drops the last point, and the wheel
 * scales. A tool attached with setEditingInput gets the left button and may take drags and right
 * clicks for itself. Every test calls camera.resetView() first, because the expected numbers are
 * measured from that start.
 */
#include "render/FakeEditing.h"
#include "render/RenderFixture.h"

#include "support/ModelBuilders.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    // The global position is mapped from the widget, so the event's local and global points agree.
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held, keys);
    // sendEvent delivers the event at once, so the camera has already changed when the helper
    // returns.
    QApplication::sendEvent(&widget, &event);
}

void click(QWidget& widget, QPoint press, QPoint release)
{
    // The press lists the right button as held, while the release lists none, which is how a real
    // release reports it.
    sendMouse(widget, QEvent::MouseButtonPress, press, Qt::RightButton, Qt::RightButton);
    sendMouse(widget, QEvent::MouseButtonRelease, release, Qt::RightButton, Qt::NoButton);
}

void drag(QWidget& widget, Qt::MouseButton button, QPoint from, QPoint to, Qt::KeyboardModifiers keys)
{
    sendMouse(widget, QEvent::MouseButtonPress, from, button, button, keys);
    // The move carries NoButton as its button and the held button in its buttons, which is how Qt
    // reports mouse moves.
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, button, keys);
    sendMouse(widget, QEvent::MouseButtonRelease, to, button, Qt::NoButton, keys);
}

} // namespace

TEST_F(RenderTest, DragsTurnZoomAndPanTheCamera)
{
    struct Case {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
        // Expected camera after the drag, starting from vertical 30, horizontal 0, scale 1 and no
        // pan. For example, 10 px right and 20 px down turn 3 and 6 degrees (0.3 per pixel). A pan
        // moves 0.01 and -0.02 (0.001 per pixel), with y inverted.
        double vertical, horizontal, scale, panX, panY;
    };
    // From (100, 100) to (110, 120): 10 pixels right, 20 down.
    const Case cases[] = {
        {"right turns", Qt::RightButton, Qt::NoModifier, 36, 3, 1, 0, 0},
        {"shift-right zooms", Qt::RightButton, Qt::ShiftModifier, 30, 0, 0.1, 0, 0},
        {"ctrl-right pans", Qt::RightButton, Qt::ControlModifier, 30, 0, 1, 0.01, -0.02},
        {"middle pans", Qt::MiddleButton, Qt::NoModifier, 30, 0, 1, 0.01, -0.02},
    };
    Camera& camera = view->camera();
    // Two points are entered so the final check can tell a drag, which keeps both, from a click,
    // which would drop one.
    testing_support::setInputFromSheet(*ws.editor, {{0, 0}, {10, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera.resetView();
        drag(*view, c.button, {100, 100}, {110, 120}, c.keys);
        EXPECT_DOUBLE_EQ(camera.verticalAngle, c.vertical);
        EXPECT_DOUBLE_EQ(camera.horizontalAngle, c.horizontal);
        EXPECT_DOUBLE_EQ(camera.scale, c.scale);
        EXPECT_DOUBLE_EQ(camera.panX, c.panX);
        EXPECT_DOUBLE_EQ(camera.panY, c.panY);
        // A drag is not a click: the points drawn so far stay.
        EXPECT_EQ(ws.editor->inputPoints.size(), 2u);
    }
}

TEST_F(RenderTest, RightClickSnapsTheViewAndDropsTheLastPoint)
{
    Camera& camera = view->camera();
    camera.resetView();
    // The angles are just off the axes, and the click below snaps them to 0 and 90.
    camera.verticalAngle = 3.9;
    camera.horizontalAngle = 88;
    testing_support::setInputFromSheet(*ws.editor, {{0, 0}, {10, 0}});

    // Five pixels apart is still a click; six is not.
    click(*view, {200, 150}, {203, 154});
    EXPECT_DOUBLE_EQ(camera.verticalAngle, 0);
    EXPECT_DOUBLE_EQ(camera.horizontalAngle, 90);
    EXPECT_TRUE(camera.axisSnapped);
    ASSERT_EQ(ws.editor->inputPoints.size(), 1u);
    // The point left is the first one, at sheet x 0, so the click removed the one at x 10.
    EXPECT_DOUBLE_EQ(ws.editor->inputPoints[0].sheet.x, 0);

    click(*view, {200, 150}, {206, 150});
    EXPECT_EQ(ws.editor->inputPoints.size(), 1u);

    // With no point left a click changes nothing.
    click(*view, {200, 150}, {200, 150});
    // The first of these clicks drops the remaining point, and the second finds the list already
    // empty.
    click(*view, {200, 150}, {200, 150});
    EXPECT_TRUE(ws.editor->inputPoints.empty());
}

TEST_F(RenderTest, WheelZoomsAndResetViewRestoresTheCamera)
{
    Camera& camera = view->camera();
    camera.resetView();
    // One wheel notch is an angle delta of 120 in y, and it raises the scale from 1 to 1.24.
    QWheelEvent notch(QPointF(200, 150), QPointF(view->mapToGlobal(QPoint(200, 150))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.get(), &notch);
    EXPECT_DOUBLE_EQ(camera.scale, 1.24);

    camera.verticalAngle = 77;
    // The view's resetView restores the same start that camera.resetView gives in the drag cases:
    // scale 1 and vertical angle 30.
    view->resetView();
    EXPECT_DOUBLE_EQ(camera.scale, 1.0);
    EXPECT_DOUBLE_EQ(camera.verticalAngle, 30);
}

TEST_F(RenderTest, ToolsTakeTheLeftButtonTheirDragsAndTheirRightClicks)
{
    FakeEditing editing;
    // The view keeps this pointer, and editing is a local that is destroyed before the fixture's
    // view, so it is detached again at the end.
    view->setEditingInput(&editing);
    Camera& camera = view->camera();
    camera.resetView();
    testing_support::setInputFromSheet(*ws.editor, {{0, 0}, {10, 0}});

    sendMouse(*view, QEvent::MouseButtonPress, {50, 60}, Qt::LeftButton, Qt::LeftButton);
    // Press and release are 2 by 1 pixels apart, and both are passed on to the tool. The camera
    // still records the press point.
    sendMouse(*view, QEvent::MouseButtonRelease, {52, 61}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(editing.presses.size(), 1u);
    ASSERT_EQ(editing.releases.size(), 1u);
    EXPECT_EQ(editing.presses[0].x, 50);
    EXPECT_EQ(editing.releases[0].y, 61);
    EXPECT_EQ(camera.pressPoint.x, 50);

    // A drag of a tool keeps the camera still.
    editing.dragging = true;
    // While the tool drags, the move goes to the tool, and this 30-pixel drag, which would
    // otherwise turn the camera 9 degrees, leaves it unturned.
    drag(*view, Qt::RightButton, {100, 100}, {130, 100}, Qt::NoModifier);
    EXPECT_EQ(editing.moves.size(), 1u);
    EXPECT_DOUBLE_EQ(camera.horizontalAngle, 0);

    // A right click the tool takes leaves the clicked points alone.
    editing.consumeRightClick = true;
    click(*view, {100, 100}, {100, 100});
    EXPECT_EQ(editing.rightClicks, 1);
    EXPECT_EQ(ws.editor->inputPoints.size(), 2u);
    // Detached before editing goes out of scope, so the view's teardown cannot reach a destroyed
    // tool.
    view->setEditingInput(nullptr);
}
