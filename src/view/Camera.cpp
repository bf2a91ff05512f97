/*
 * Holds the 3-D view's angles, scale and pan and changes them from mouse and wheel events;
 * setUpFrame turns them into the frame's projection and modelview. A right press clears the axis
 * snap, a right drag rotates, and the release snaps back onto a nearby axis view, which makes the
 * frame orthographic. mouseMoved measures each step from lastMouse and moves it on.
 */
#include "view/Camera.h"

#include <algorithm>
#include <cmath>

namespace {

// Angles closer than this to an axis view snap onto it; the test is strict, so exactly 5 degrees
// off stays.
constexpr double kSnapDegrees = 5.0;
constexpr int kRightClickPixels = 5;

bool within(double angle, double target)
{
    return std::abs(angle - target) < kSnapDegrees;
}

// Sends model x to screen x, height (model z) to screen up and depth
// (model y) toward the viewer.
Matrix4 modelAxes()
{
    return Matrix4::fromColumnMajor({1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1});
}

}  // namespace

void Camera::resetView()
{
    // The member initialisers are the start values; the client size and the
    // mouse positions belong to the window, not to the view settings.
    const Camera defaults;
    verticalAngle = defaults.verticalAngle;
    rotateStep = defaults.rotateStep;
    zoomStep = defaults.zoomStep;
    panStep = defaults.panStep;
    scale = defaults.scale;
    horizontalAngle = defaults.horizontalAngle;
    panX = defaults.panX;
    panY = defaults.panY;
    axisSnapped = defaults.axisSnapped;
}

void Camera::resize(int width, int height)
{
    clientWidth = width;
    clientHeight = height;
}

void Camera::leftButtonPressed(ClientPoint p)
{
    pressPoint = p;
}

void Camera::middleButtonPressed(ClientPoint p)
{
    lastMouse = p;
    pressPoint = p;
}

void Camera::rightButtonPressed(ClientPoint p)
{
    pressPoint = p;
    lastMouse = p;
    axisSnapped = false;
}

bool Camera::rightButtonReleased(ClientPoint p)
{
    // The snap comes first, so even a click-length release lands on a nearby axis view. 3 pixels
    // across and 4 down give 9 + 16 = 25, still a click.
    snapToAxisView();
    const int dx = p.x - pressPoint.x;
    const int dy = p.y - pressPoint.y;
    return dx * dx + dy * dy <= kRightClickPixels * kRightClickPixels;
}

void Camera::snapToAxisView()
{
    axisSnapped = false;
    // Front and side views. A view from below never snaps.
    if (std::abs(verticalAngle) < kSnapDegrees) {
        for (double target : {0.0, 90.0, -90.0}) {
            if (within(horizontalAngle, target)) {
                horizontalAngle = target;
                verticalAngle = 0.0;
                axisSnapped = true;
                break;
            }
        }
    }
    // Top views, turned any quarter.
    if (within(verticalAngle, 90.0)) {
        // Both 180 and -180 are listed because rotating clamps the horizontal angle to that range;
        // 87 and 176 become 90 and 180. After a front snap the vertical angle is 0, so this block
        // never snaps too.
        for (double target : {0.0, 90.0, -90.0, -180.0, 180.0}) {
            if (within(horizontalAngle, target)) {
                horizontalAngle = target;
                verticalAngle = 90.0;
                axisSnapped = true;
                break;
            }
        }
    }
}

Navigation Camera::mouseMoved(ClientPoint p, const PointerState& state,
                              bool editingDragInProgress)
{
    // A right drag leaves the snap even when an editing drag takes the move.
    if (state.rightButton)
        axisSnapped = false;
    if (editingDragInProgress)
        return Navigation::None;

    const int dx = p.x - lastMouse.x;
    const int dy = p.y - lastMouse.y;  // grows downward
    Navigation done = Navigation::None;
    // Pan is tested first, so ctrl, shift and the right button together pan. Screen y grows
    // downward, hence panY falls as dy grows.
    if (state.middleButton || (state.rightButton && state.ctrl)) {
        panY -= dy * panStep;
        panX += dx * panStep;
        done = Navigation::Pan;
    } else if ((state.rightButton || state.leftButton) && state.shift) {
        // Moving right or up enlarges: dx 10 and dy -5 add 15 x 0.1 = 1.5.
        scale = std::max(scale + (dx - dy) * zoomStep, kMinimumScale);
        done = Navigation::Zoom;
    } else if (state.rightButton) {
        verticalAngle = std::clamp(verticalAngle + dy * rotateStep, -180.0, 180.0);
        horizontalAngle = std::clamp(horizontalAngle + dx * rotateStep, -180.0, 180.0);
        done = Navigation::Rotate;
    }
    lastMouse = p;
    return done;
}

void Camera::wheel(int delta)
{
    // One notch of 120 adds 0.24.
    scale = std::max(scale + delta / 500.0, kMinimumScale);
}

bool Camera::isOrthographicFrame(const AppState& app) const
{
    return app.orthographicProjection || axisSnapped || app.editMode == EditMode::EditFrontImage
           || app.editMode == EditMode::EditTopImage;
}

std::optional<ViewFrame> Camera::setUpFrame(const AppState& app, int cardWidth)
{
    if (clientWidth <= 0 || clientHeight <= 0 || cardWidth <= 0)
        return std::nullopt;

    if (app.editMode == EditMode::EditFrontImage) {
        verticalAngle = 0.0;
        horizontalAngle = 0.0;
    } else if (app.editMode == EditMode::EditTopImage) {
        verticalAngle = 90.0;
        horizontalAngle = 0.0;
    }

    ViewFrame frame;
    frame.viewport = {0, 0, clientWidth, clientHeight};
    // Multiplied in front of the projection, the pan shifts the projected picture, in normalised
    // device units, in both projections.
    frame.projection = Matrix4::translation(panX, panY, 0.0);
    double k = 0.0;  // model-to-eye size factor per card width
    if (isOrthographicFrame(app)) {
        // Whole pixels, halved with truncation, as the window's own units.
        const int halfWidth = clientWidth / 2;
        const int halfHeight = clientHeight / 2;
        // One eye unit is one pixel, and the eye 5000 away sits mid-depth between 1 and 10000. At
        // scale 1 the card spans half the window: 800 pixels give k = 400.
        frame.projection = frame.projection
                           * Matrix4::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, 1, 10000);
        frame.modelview = Matrix4::translation(0, 0, -5000);
        k = clientWidth * 0.5 * scale;
    } else {
        frame.projection =
            frame.projection
            * Matrix4::perspective(30, static_cast<double>(clientWidth) / clientHeight, 1, 50);
        frame.modelview = Matrix4::translation(0, 0, -3);
        k = scale;
    }
    // Matrices apply right to left: the model axes are swapped, scaled so the card width becomes
    // k, turned by the horizontal angle and then tilted by the vertical one.
    const double s = k / cardWidth;
    frame.modelview = frame.modelview * Matrix4::rotation(verticalAngle, 1, 0, 0)
                      * Matrix4::rotation(horizontalAngle, 0, 1, 0) * Matrix4::scaling(s, s, s)
                      * modelAxes();
    return frame;
}
