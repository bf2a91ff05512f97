#pragma once

#include "editing/DrawingTool.h"
#include "editing/EditorState.h"
#include "editing/EditPlaneHandles.h"
#include "editing/ImageTool.h"
#include "editing/PointUnderMouse.h"
#include "editing/SelectionTool.h"
#include "editing/VertexTool.h"
#include "view/EditingInput.h"

#include <functional>

// The drawing and editing tools behind the 3-D view. It takes the view's
// left-button, move, right-click and key events in client pixels, hands
// each to the tool of the current edit mode, and tells the view what to
// mark in the picture. It knows no widget: it sees the screen only through
// the frame's mappings and reaches the user only through the beep.
class EditController : public EditingInput {
public:
    // `currentEditor` gives the editor state of the card in place at the
    // moment of each event (New File and Open replace both).
    EditController(AppState& app, std::function<EditorState*()> currentEditor, const ViewTransform& view,
                   const Camera& camera, UserInterface& ui);

    bool leftButtonPressed(ClientPoint p, const PointerState& state) override;
    bool leftButtonReleased(ClientPoint p, const PointerState& state) override;
    MoveResponse mouseMoved(ClientPoint p, const PointerState& state) override;
    bool rightClicked() override;
    bool keyPressed(EditKey key, const PointerState& state) override;
    bool keyReleased(EditKey key, const PointerState& state) override;
    bool mouseLeft() override;
    OverlayMarks overlayMarks() const override;

    // The grid point a click where the mouse is would place, for the status
    // bar; none while the mouse is off the view or the edit plane, or the
    // tool of the mode places no points.
    std::optional<PointUnderMouse> pointUnderMouse() const;

    // The edit mode commands: each mode starts with what it needs (an empty
    // outline, no selection, the card at 90 degrees shown as drawn).
    void enterMode(EditMode mode);
    // A command arrived in the middle of a drag (a key pressed while the
    // mouse button is held): the drag ends where it is, so that it cannot
    // go on working on faces the command replaced.
    void interruptDrags();

private:
    // The context of one event, after references into a card that is gone
    // or changed under the tools (undo, a new card) have been dropped.
    std::optional<EditContext> context();
    bool releaseInDrawingModes(const EditContext& ctx, ClientPoint p, const PointerState& state);
    MoveResponse toolsFollowMouse(ClientPoint p, const PointerState& state);
    // Takes the Ctrl key's state for the point under the mouse; true when
    // that changed it.
    bool followCtrl(bool ctrl);

    AppState& app_;
    std::function<EditorState*()> currentEditor_;
    const ViewTransform& view_;
    const Camera& camera_;
    UserInterface& ui_;
    const EditorState* lastEditor_ = nullptr;
    ClientPoint pressPoint_;
    // Where the mouse is over the view, with the Ctrl key that locks a
    // click to an axis; none once it has left.
    struct Hover {
        ClientPoint at;
        bool ctrl = false;
    };
    std::optional<Hover> hover_;

    EditPlaneHandles handles_;
    DrawingTool drawing_;
    SelectionTool selection_;
    VertexTool vertices_;
    ImageTool image_;
};
