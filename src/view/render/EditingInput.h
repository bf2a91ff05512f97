#pragma once

#include "view/PointerInput.h"
#include "view/render/OverlayMarks.h"

// The drawing and editing tools as the 3-D view sees them. The view hands
// its mouse events to the tools first and navigates the camera with what
// they leave alone; it asks them what to mark in the picture.
class EditingInput {
public:
    virtual ~EditingInput() = default;

    virtual void leftButtonPressed(ClientPoint p, const PointerState& state) = 0;
    virtual void leftButtonReleased(ClientPoint p, const PointerState& state) = 0;
    // True when an editing drag took the move, so the camera must not move.
    virtual bool mouseMoved(ClientPoint p, const PointerState& state) = 0;
    // A right click the tool consumes itself (dropping a half-made pick).
    // When it returns false the view removes the last clicked point.
    virtual bool rightClicked() = 0;
    virtual OverlayMarks overlayMarks() const = 0;
};
