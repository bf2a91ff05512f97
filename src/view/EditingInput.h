#pragma once

#include "view/OverlayMarks.h"
#include "view/PointerInput.h"

// What a tool did with a mouse move.
struct MoveResponse {
    // An editing drag took the move, so the camera must not move.
    bool editingDrag = false;
    bool redraw = false;
    CursorShape cursor = CursorShape::Arrow;
};

// The drawing and editing tools as the 3-D view sees them. The view hands
// its mouse and key events to the tools first and navigates the camera with
// what they leave alone; it asks them what to mark in the picture. Calls
// that return a bool say whether the picture changed and needs a redraw.
class EditingInput {
public:
    virtual ~EditingInput() = default;

    virtual bool leftButtonPressed(ClientPoint p, const PointerState& state) = 0;
    virtual bool leftButtonReleased(ClientPoint p, const PointerState& state) = 0;
    virtual MoveResponse mouseMoved(ClientPoint p, const PointerState& state) = 0;
    // A right click the tool consumes itself (dropping a half-made pick).
    // When it returns false the view removes the last clicked point.
    virtual bool rightClicked() = 0;
    virtual bool keyPressed(EditKey key, const PointerState& state) = 0;
    // A key came up (never a repeat of a held key); `state` holds the
    // modifier keys still down after it.
    virtual bool keyReleased(EditKey key, const PointerState& state) = 0;
    // The mouse left the view: nothing may stay marked under it.
    virtual bool mouseLeft() = 0;
    virtual OverlayMarks overlayMarks() const = 0;
};
