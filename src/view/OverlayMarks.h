#pragma once

#include "model/Geometry.h"
#include "view/PointerInput.h"

#include <optional>

class Face;

// Which plane handle the user is dragging; the dragged one shows red.
enum class PlaneHandle { None, VerticalRight, VerticalLeft, HorizontalRight, HorizontalLeft, Mirror };

// What the editing tools are in the middle of, as far as the picture shows
// it. The tools own this state; the view asks them for it before each frame.
// The defaults are the state with nothing going on.
struct OverlayMarks {
    PlaneHandle handleDrag = PlaneHandle::None;
    // The free corner of the Trim rectangle, following the mouse.
    std::optional<Point3d> trimRubberPoint;
    // Vertex tools: the vertex being dragged, the first vertex picked for a
    // subdivision, and the face that vertex belongs to. Addresses of points
    // in the design faces' loops.
    const Point2d* grabbedVertex = nullptr;
    const Point2d* firstVertex = nullptr;
    const Face* vertexFace = nullptr;
    // Select Faces: the rectangle being dragged out to select faces inside
    // it, drawn by the window over the picture rather than in the frame.
    std::optional<ClientRect> rubberBand;
    // The grid point the next click would place, while the mouse is over
    // the edit plane in a tool that places points.
    std::optional<Point3d> pointUnderMouse;
    // Its twin, where mirror editing makes the outline a second time.
    std::optional<Point3d> mirroredPointUnderMouse;
};
