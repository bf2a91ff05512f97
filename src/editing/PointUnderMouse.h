#pragma once

#include "model/AppState.h"
#include "editing/EditorState.h"
#include "view/PointerInput.h"
#include "view/ViewTransform.h"

#include <QString>

#include <optional>

// Where a left click at `p` would put the next point of the outline being
// drawn: the edit plane's grid point under it, held to the axis of the last
// side when Ctrl is down or a rectangle is being drawn. None when the click
// would add nothing: the plane is hidden, the line of sight runs along it,
// or the point lies outside the card. The clicks themselves go through this,
// so whatever shows the point under the mouse shows what a click gives.
std::optional<Point3d> nextOutlinePoint(const AppState& app, const EditorState& editor, const ViewTransform& view,
                                        ClientPoint p, bool ctrl);

// The point under the mouse as the status bar reads it out.
struct PointUnderMouse {
    // The grid point a click would place, in model space.
    Point3d point;
    PlaneKind plane = PlaneKind::Vertical;
    // With mirror editing on, the x of the twin's point: the outline closed
    // into a face is made again mirrored (Trim cuts only its own rectangle).
    std::optional<double> mirroredX;
    // While an outline is being drawn, how far the point lies from the last
    // clicked one (mm): the length of the side a click would add.
    std::optional<double> lengthFromLast;
};

// The point under the mouse in the tools that place points with a click
// (Polygon, Rectangle, Opening and Trim); none in the other modes, which
// pick faces, corners or pictures rather than grid points.
std::optional<PointUnderMouse> pointUnderMouse(const AppState& app, const EditorState& editor,
                                               const ViewTransform& view, ClientPoint p, bool ctrl);

// The status bar's words for the point, e.g.
// "x 20  height 35   (vertical plane at depth 30 mm)", with the length of
// the side to it at the end while an outline is drawn ("   length 25.3 mm").
QString pointUnderMouseText(const PointUnderMouse& point);
