#pragma once

#include "model/Geometry.h"
#include "view/Matrix4.h"

#include <optional>

// The window area the frame was drawn into, in client pixels.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Everything one frame was drawn with: the renderer loads these matrices into
// GL, and picking maps through the very same values.
struct ViewFrame {
    Matrix4 modelview;
    Matrix4 projection;
    Viewport viewport;
};

// Where a model-space point appears in the window: client pixels with the
// origin at the top-left, and the clip-space depth (not divided by w).
struct WindowPoint {
    double x = 0.0;
    double y = 0.0;
    double depth = 0.0;
};

// Two model-space points on the line of sight through one window position:
// `farPoint` on the far clipping plane, `midPoint` halfway in normalised
// depth.
struct PickRay {
    Point3d farPoint;
    Point3d midPoint;
};

// The mappings between window pixels and model space for the frame last
// drawn. Before the first frame the matrices are identities and the viewport
// is empty.
class ViewTransform {
public:
    void setFrame(const ViewFrame& frame) { frame_ = frame; }
    const ViewFrame& frame() const { return frame_; }

    WindowPoint project(const Point3d& p) const;
    // `wx`, `wy` are window coordinates with the origin at the bottom-left.
    PickRay unproject(double wx, double wy) const;
    // The point of the grid of `gridSize` mm on the edit plane (of the kind,
    // at the offset) under the client position (px, py), origin top-left. No
    // point when the line of sight runs along the plane or no frame has been
    // drawn yet: the caller ignores the event.
    std::optional<Point3d> mapToEditPlane(int px, int py, PlaneKind planeKind, double planeOffset,
                                          double gridSize) const;

private:
    ViewFrame frame_;
};
