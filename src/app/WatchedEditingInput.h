#pragma once

#include "view/EditingInput.h"

#include <functional>

// The drawing and editing tools with every call run as watched work: a
// click, key or drag whose change derives the pieces for long shows the
// progress dialog, and Cancel there takes the change back (the runner
// decides how). Calls that return whether to redraw answer true after a
// cancelled change, since the design went back.
class WatchedEditingInput : public EditingInput {
public:
    // Runs the call; false when it was cancelled.
    using Runner = std::function<bool(const std::function<void()>& call)>;

    WatchedEditingInput(EditingInput& tools, Runner run) : tools_(tools), run_(std::move(run)) {}

    bool leftButtonPressed(ClientPoint p, const PointerState& state) override
    {
        return watched([&] { return tools_.leftButtonPressed(p, state); });
    }
    bool leftButtonReleased(ClientPoint p, const PointerState& state) override
    {
        return watched([&] { return tools_.leftButtonReleased(p, state); });
    }
    MoveResponse mouseMoved(ClientPoint p, const PointerState& state) override
    {
        MoveResponse response;
        if (!run_([&] { response = tools_.mouseMoved(p, state); }))
            response.redraw = true;
        return response;
    }
    bool rightClicked() override
    {
        return watched([&] { return tools_.rightClicked(); });
    }
    bool keyPressed(EditKey key, const PointerState& state) override
    {
        return watched([&] { return tools_.keyPressed(key, state); });
    }
    bool keyReleased(EditKey key, const PointerState& state) override
    {
        return watched([&] { return tools_.keyReleased(key, state); });
    }
    bool mouseLeft() override
    {
        return watched([&] { return tools_.mouseLeft(); });
    }
    OverlayMarks overlayMarks() const override { return tools_.overlayMarks(); }

private:
    bool watched(const std::function<bool()>& call)
    {
        bool redraw = false;
        return !run_([&] { redraw = call(); }) || redraw;
    }

    EditingInput& tools_;
    Runner run_;
};
