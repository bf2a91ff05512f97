#include "editing/FaceOperations.h"
#include "editing/SelectionTool.h"

#include "editing/FacePicking.h"
#include "structure/StructureDerivation.h"

namespace {

constexpr double kArmTipPixels = 16.0;

Point3d along(const Point3d& origin, const Point3d& axis, double length)
{
    return {origin.x + axis.x * length, origin.y + axis.y * length, origin.z + axis.z * length};
}

} // namespace

double SelectionTool::armLength(const EditContext& ctx)
{
    return ctx.model.cardWidth * 0.1 / ctx.camera.scale;
}

Point3d SelectionTool::axisVector(int axis)
{
    return {axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0, axis == 3 ? 1.0 : 0.0};
}

void SelectionTool::press(const EditContext& ctx, ClientPoint p)
{
    EditorState& editor = ctx.editor;
    // A click ends a run of key moves: the next key press is an undo step of
    // its own.
    editor.endKeyMoveRun();
    const double length = armLength(ctx);
    // The handle is there only while something is selected; where it stood
    // before, a press is an ordinary click.
    for (int axis = 1; axis <= 3 && !editor.selectedFaces.empty(); ++axis) {
        if (ctx.screenDistance(p, along(editor.selectionAnchor, axisVector(axis), length)) < kArmTipPixels) {
            moveAxis_ = axis;
            moveChanged_ = false;
            editor.pushSnapshot();
            saveSelectionState(editor);
            return;
        }
    }
    rubberBandActive_ = true;
    rubberBandEnd_ = p;
}

MoveResponse SelectionTool::mouseMoved(const EditContext& ctx, ClientPoint p, const PointerState& state)
{
    if (rubberBandActive_) {
        rubberBandEnd_ = p;
        return {.editingDrag = true, .redraw = false};
    }
    if (moveAxis_ != 0 && state.leftButton) {
        dragHandle(ctx, p);
        return {.editingDrag = true, .redraw = true};
    }
    return {};
}

void SelectionTool::dragHandle(const EditContext& ctx, ClientPoint p)
{
    CardModel& model = ctx.model;
    EditorState& editor = ctx.editor;
    const double length = armLength(ctx);
    const Point3d axis = axisVector(moveAxis_);
    const WindowPoint origin = ctx.view.project(editor.selectionAnchor);
    const WindowPoint tip = ctx.view.project(along(editor.selectionAnchor, axis, length));
    const double sx = tip.x - origin.x;
    const double sy = tip.y - origin.y;
    const double squaredArm = sx * sx + sy * sy;

    double moved = 0.0;
    // An arm seen end-on has no direction on the screen to drag along.
    if (squaredArm > 0.0 && model.gridSize > 0.0) {
        const double t = ((p.x - ctx.pressPoint.x) * sx + (p.y - ctx.pressPoint.y) * sy) / squaredArm;
        // Only whole grid steps, and only once the mouse has passed one.
        moved = std::trunc(t * length / model.gridSize) * model.gridSize;
    }
    moveChanged_ = moved != 0.0;
    // Every step starts from where the drag began, so steps never add up
    // rounding.
    restoreSelectionState(editor);
    moveSelection(editor, axis.x * moved, axis.y * moved, axis.z * moved);
}

bool SelectionTool::finishRubberBand(const EditContext& ctx, ClientPoint p, bool shift)
{
    if (!rubberBandActive_)
        return false;
    rubberBandActive_ = false;
    selectInRectangle(ctx.editor, ctx.view, ctx.pressPoint, p, shift);
    return true;
}

bool SelectionTool::finishHandleDrag(const EditContext& ctx)
{
    if (moveAxis_ == 0)
        return false;
    moveAxis_ = 0;
    if (!moveChanged_)
        ctx.model.discardLastSnapshot();
    // The pieces follow once the drag is over, not at every step of it.
    bringStructureUpToDate(ctx.model);
    return true;
}

bool SelectionTool::keyPressed(const EditContext& ctx, EditKey key)
{
    CardModel& model = ctx.model;
    EditorState& editor = ctx.editor;
    const double g = model.gridSize;
    switch (key) {
    case EditKey::Left: moveSelectionByKey(editor, -g, 0, 0); return true;
    case EditKey::Right: moveSelectionByKey(editor, g, 0, 0); return true;
    case EditKey::Up: moveSelectionByKey(editor, 0, -g, 0); return true;  // toward the back
    case EditKey::Down: moveSelectionByKey(editor, 0, g, 0); return true;
    case EditKey::PageUp: moveSelectionByKey(editor, 0, 0, g); return true;
    case EditKey::PageDown: moveSelectionByKey(editor, 0, 0, -g); return true;
    case EditKey::Delete: deleteSelection(editor); return true;
    default: return false;
    }
}

bool SelectionTool::keyReleased(const EditContext& ctx, EditKey key)
{
    switch (key) {
    case EditKey::Left:
    case EditKey::Right:
    case EditKey::Up:
    case EditKey::Down:
    case EditKey::PageUp:
    case EditKey::PageDown:
        // A move is finished when its key comes up: the pieces follow then,
        // not at every repeat while the key is held.
        if (structureIsCurrent(ctx.model))
            return false;
        rebuildStructure(ctx.model);
        return true;
    default:
        return false;
    }
}

std::optional<ClientRect> SelectionTool::rubberBand(ClientPoint pressPoint) const
{
    if (!rubberBandActive_)
        return std::nullopt;
    // A sliver is not worth showing.
    if (std::abs(rubberBandEnd_.x - pressPoint.x) < 2 || std::abs(rubberBandEnd_.y - pressPoint.y) < 2)
        return std::nullopt;
    return ClientRect{pressPoint, rubberBandEnd_};
}
