#pragma once

#include "view/render/EditingInput.h"

#include <vector>

// Editing tools that only record what the view hands them and report the
// marks and answers a test sets.
class FakeEditing : public EditingInput {
public:
    void leftButtonPressed(ClientPoint p, const PointerState&) override { presses.push_back(p); }
    void leftButtonReleased(ClientPoint p, const PointerState&) override { releases.push_back(p); }
    bool mouseMoved(ClientPoint p, const PointerState&) override
    {
        moves.push_back(p);
        return dragging;
    }
    bool rightClicked() override
    {
        ++rightClicks;
        return consumeRightClick;
    }
    OverlayMarks overlayMarks() const override { return marks; }

    OverlayMarks marks;
    bool dragging = false;
    bool consumeRightClick = false;
    std::vector<ClientPoint> presses;
    std::vector<ClientPoint> releases;
    std::vector<ClientPoint> moves;
    int rightClicks = 0;
};
