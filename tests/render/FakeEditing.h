/*
 * Stands in for the editing tools behind the view. Each pointer and key callback appends its
 * argument to a public vector or bumps a counter, so a test can check what the view forwarded and
 * in what order. Only rightClicked and mouseMoved answer from fields the test sets; every other
 * handler reports false.
 */
#pragma once

#include "view/EditingInput.h"

#include <vector>

// Editing tools that only record what the view hands them and report the
// marks and answers a test sets.
class FakeEditing : public EditingInput {
public:
    bool leftButtonPressed(ClientPoint p, const PointerState&) override
    {
        presses.push_back(p);
        return false;
    }
    bool leftButtonReleased(ClientPoint p, const PointerState&) override
    {
        releases.push_back(p);
        return false;
    }
    MoveResponse mouseMoved(ClientPoint p, const PointerState&) override
    {
        moves.push_back(p);
        // The drag flag is echoed from dragging, and a redraw is never asked for.
        return {.editingDrag = dragging, .redraw = false};
    }
    bool keyPressed(EditKey key, const PointerState&) override
    {
        keys.push_back(key);
        return false;
    }
    bool keyReleased(EditKey key, const PointerState&) override
    {
        releasedKeys.push_back(key);
        return false;
    }
    bool rightClicked() override
    {
        ++rightClicks;
        return consumeRightClick;
    }
    bool mouseLeft() override
    {
        ++leaves;
        return false;
    }
    // Returns marks by value, so a test changes the overlay by assigning marks before the next
    // grab.
    OverlayMarks overlayMarks() const override { return marks; }

    OverlayMarks marks;
    bool dragging = false;
    bool consumeRightClick = false;
    std::vector<ClientPoint> presses;
    std::vector<ClientPoint> releases;
    std::vector<ClientPoint> moves;
    std::vector<EditKey> keys;
    std::vector<EditKey> releasedKeys;
    int rightClicks = 0;
    int leaves = 0;
};
