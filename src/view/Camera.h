#pragma once

#include "model/AppState.h"
#include "view/PointerInput.h"
#include "view/ViewTransform.h"

#include <optional>
#include <vector>

// What a mouse move did to the camera. Anything but None changed a camera
// value and needs a redraw.
enum class Navigation { None, Pan, Zoom, Rotate };

// The viewing parameters of the 3-D view and how the mouse changes them. The
// widget translates its events into these calls (capturing the mouse and
// requesting redraws itself) and asks for the matrices of each frame.
class Camera {
public:
    // The start values, also restored by Reset View and after a new card.
    void resetView();
    void resize(int width, int height);

    // The left press belongs to the editing tools; the camera only notes
    // where it happened.
    void leftButtonPressed(ClientPoint p);
    void middleButtonPressed(ClientPoint p);
    void rightButtonPressed(ClientPoint p);
    // Snaps onto a front, side or top view when close to one. Returns whether
    // the release counts as a right click (at most 5 pixels from the press),
    // whose action belongs to the editing tools.
    bool rightButtonReleased(ClientPoint p);
    // `editingDragInProgress`: an editing drag (vertex, rubber band, handle,
    // picture, or moving the selection) has taken this move.
    Navigation mouseMoved(ClientPoint p, const PointerState& state, bool editingDragInProgress);
    // `delta` is the wheel's signed step, 120 per notch.
    void wheel(int delta);

    // The picture is parallel while the user asks for it, after a snap onto an
    // axis view, and while a reference picture is being edited.
    bool isOrthographicFrame(const AppState& app) const;
    // The matrices and viewport of the next frame. Editing a reference picture
    // turns the camera to face it, and the camera stays turned afterwards. No
    // frame without a client area or a card to size it by.
    std::optional<ViewFrame> setUpFrame(const AppState& app, int cardWidth);
    // View > Zoom to Fit: the scale and pan that show all `points` (model
    // space, e.g. cardExtentPoints) as large as the view allows with a small
    // margin, seen from the same direction and with the same projection.
    // False, with the camera unchanged, when there is no frame to fit into
    // or no points. (ZoomToFit.cpp)
    bool zoomToFit(const AppState& app, int cardWidth, const std::vector<Point3d>& points);

    // The wheel and the zoom drag stop here.
    static constexpr double kMinimumScale = 0.1;

    double verticalAngle = 30.0;   // degrees; 0 from the front, 90 from above
    double horizontalAngle = 0.0;  // degrees, about the card's vertical axis
    double scale = 1.0;
    double panX = 0.0;  // normalised device units
    double panY = 0.0;
    double rotateStep = 0.3;  // degrees per pixel of right-drag
    double zoomStep = 0.1;    // scale per pixel of shift-drag
    double panStep = 0.001;   // pan per pixel of middle-drag
    bool axisSnapped = false;
    ClientPoint lastMouse;
    ClientPoint pressPoint;
    int clientWidth = 0;
    int clientHeight = 0;

private:
    void snapToAxisView();
};
