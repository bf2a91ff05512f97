#pragma once

#include "editing/EditContext.h"

#include <optional>

// Polygon, Rectangle, Opening and Trim: clicks on the edit plane add grid
// points to the outline being drawn (the model's `inputPoints`) until a
// click closes it into a face; in Trim two clicks span the rectangle that
// is cut away. Also the keys of every mode but Select Faces: moving and
// turning the edit plane, the mirror plane and the mode toggle.
class DrawingTool {
public:
    // A left click (press and release close together) at `p`; `ctrl` locks
    // the new side to an axis. Returns whether the picture changed.
    bool click(const EditContext& ctx, ClientPoint p, bool ctrl);
    // Trim: the free corner of the rectangle follows the mouse.
    bool followMouse(const EditContext& ctx, ClientPoint p);
    bool keyPressed(const EditContext& ctx, EditKey key, bool ctrl);

    std::optional<Point3d> trimRubberPoint() const { return trimRubberPoint_; }

private:
    bool addOutlinePoint(const EditContext& ctx, const Point3d& p);
    bool close(const EditContext& ctx, const Point3d& p);

    std::optional<Point3d> trimRubberPoint_;
};
