#pragma once

#include "editing/EditContext.h"
#include "view/EditingInput.h"

// Select Faces: clicks and a rubber band pick faces; the move handle's
// three arms drag the selection along one axis in whole grid steps; arrow
// keys and Page Up/Down move it a step, Delete removes it.
class SelectionTool {
public:
    // A left press: grabs an arm of the move handle, or starts a rubber band.
    void press(const EditContext& ctx, ClientPoint p);
    // A mouse move; true when a drag of this tool took it.
    MoveResponse mouseMoved(const EditContext& ctx, ClientPoint p, const PointerState& state);
    // Ends a rubber band by selecting what it encloses; true when one ran.
    bool finishRubberBand(const EditContext& ctx, ClientPoint p, bool shift);
    // Ends a drag of the move handle; true when one ran. A drag that left
    // the selection where it was leaves no undo step.
    bool finishHandleDrag(const EditContext& ctx);
    bool keyPressed(const EditContext& ctx, EditKey key);
    // A move key came up: the derived pieces catch up with the moves.
    bool keyReleased(const EditContext& ctx, EditKey key);
    // Ends a rubber band or handle drag without finishing it; the undo step
    // of a handle drag stays.
    void interruptDrags()
    {
        rubberBandActive_ = false;
        moveAxis_ = 0;
    }

    bool isRubberBandActive() const { return rubberBandActive_; }
    // The rectangle to show while the rubber band is dragged.
    std::optional<ClientRect> rubberBand(ClientPoint pressPoint) const;
    // 0 none, 1 x, 2 y, 3 z: the arm being dragged.

private:
    // Length of the handle's arms in mm: a tenth of the card's width on the
    // screen whatever the zoom.
    static double armLength(const EditContext& ctx);
    static Point3d axisVector(int axis);
    void dragHandle(const EditContext& ctx, ClientPoint p);

    bool rubberBandActive_ = false;
    ClientPoint rubberBandEnd_;
    int moveAxis_ = 0;
    bool moveChanged_ = false;
};
