#pragma once

#include "editing/EditContext.h"
#include "view/OverlayMarks.h"

// The cubes at the ends of the edit plane that slide it in depth or height,
// and the one on the front edge of the base that slides the mirror plane.
// A handle is grabbed with the left button in the drawing modes and follows
// the mouse from grid step to grid step until the button is released.
class EditPlaneHandles {
public:
    // Grabs the handle under a left press, if any; true when one was hit.
    bool press(const EditContext& ctx, ClientPoint p);
    // Moves the grabbed handle to the grid step nearest the mouse.
    void drag(const EditContext& ctx, ClientPoint p);
    void release() { dragged_ = PlaneHandle::None; }

    bool isDragging() const { return dragged_ != PlaneHandle::None; }
    PlaneHandle dragged() const { return dragged_; }

private:
    PlaneHandle dragged_ = PlaneHandle::None;
};
