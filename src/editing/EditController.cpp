/*
 * Sends each pointer and key event to the tool of the current edit mode: handles, selection,
 * drawing, vertices or image. Every handler first builds a fresh EditContext through context(),
 * which resets all tools when the editor has changed. The press point, the hover position with its
 * Ctrl state, and lastEditor_ are shared between handlers. The hover also decides which grid point
 * is marked and when the frame must be drawn again.
 */
#include "editing/EditController.h"

#include "editing/FacePicking.h"

namespace {

// A press and release further apart than this are a drag, not a click.
constexpr double kClickPixels = 9.0;

} // namespace

EditController::EditController(AppState& app, std::function<EditorState*()> currentEditor, const ViewTransform& view,
                               const Camera& camera, UserInterface& ui)
    : app_(app), currentEditor_(std::move(currentEditor)), view_(view), camera_(camera), ui_(ui)
{
}

std::optional<EditContext> EditController::context()
{
    // No editor means no card: every handler then does nothing and reports no change.
    EditorState* editor = currentEditor_();
    if (!editor)
        return std::nullopt;
    // This comparison is how a replaced card is noticed. Without the reset, tools would keep picks
    // and drags that point into the old card.
    if (editor != lastEditor_) {
        // A new card: nothing the tools were holding belongs to it.
        handles_.release();
        drawing_ = DrawingTool();
        selection_ = SelectionTool();
        vertices_ = VertexTool();
        image_ = ImageTool();
        lastEditor_ = editor;
    }
    // Run on every event, since the card can change between events without the editor being
    // replaced.
    vertices_.dropStaleReferences(editor->card());
    return EditContext{app_, editor->card(), *editor, view_, camera_, ui_, pressPoint_};
}

void EditController::enterMode(EditMode mode)
{
    // The context is fetched first, so a card change resets the tools before the mode's own steps.
    // The mode is stored even with no editor.
    const std::optional<EditContext> ctx = context();
    app_.editMode = mode;
    if (!ctx)
        return;
    EditorState& editor = ctx->editor;
    switch (mode) {
    case EditMode::Polygon:
    case EditMode::Opening:
        // The outline stays: one begun as a polygon may close as an opening.
        editor.clearSelection();
        break;
    case EditMode::Rectangle:
        editor.clearInputPoints();
        editor.clearSelection();
        break;
    case EditMode::Trim:
        editor.clearInputPoints();
        // Trim shows the inside of the card.
        app_.showInternalStructure = true;
        break;
    case EditMode::Subdivide:
        // Subdivide also drops its picks and the outline, then sets the angle and view as the two
        // modes below do.
        vertices_.forgetPicks();
        editor.clearInputPoints();
        [[fallthrough]];
    case EditMode::SelectFaces:
    case EditMode::MoveVertex:
        // Faces are picked and edited where they were drawn.
        app_.openingAngle = 90;
        app_.showInternalStructure = true;
        break;
    case EditMode::EditFrontImage:
    case EditMode::EditTopImage:
        image_.release();
        editor.clearSelection();
        break;
    }
}

void EditController::interruptDrags()
{
    handles_.release();
    selection_.interruptDrags();
    vertices_.interruptDrag();
    image_.release();
}

bool EditController::leftButtonPressed(ClientPoint p, const PointerState& state)
{
    // Stored before the editor check, so a release measures against this press even when the press
    // itself did nothing.
    pressPoint_ = p;
    const std::optional<EditContext> ctx = context();
    if (!ctx)
        return false;
    // Modes not listed, such as Trim and Subdivide, do nothing on press and act on release.
    switch (app_.editMode) {
    case EditMode::Polygon:
    case EditMode::Rectangle:
    case EditMode::Opening:
        return handles_.press(*ctx, p);
    case EditMode::SelectFaces:
        selection_.press(*ctx, p);
        return false;
    case EditMode::MoveVertex:
        return vertices_.press(*ctx, p, state.ctrl);
    case EditMode::EditFrontImage:
    case EditMode::EditTopImage:
        image_.press(*ctx, p);
        return true;
    default:
        return false;
    }
}

MoveResponse EditController::mouseMoved(ClientPoint p, const PointerState& state)
{
    // The marked grid point moves a whole grid step at a time; the frame is
    // drawn again only when it does, not for every pixel.
    const std::optional<PointUnderMouse> before = pointUnderMouse();
    hover_ = Hover{p, state.ctrl};
    MoveResponse response = toolsFollowMouse(p, state);
    const std::optional<PointUnderMouse> after = pointUnderMouse();
    // Redraws when the marked point appears, disappears or moves to another grid point. A move
    // within one grid step draws nothing.
    if (before.has_value() != after.has_value() || (before && before->point != after->point))
        response.redraw = true;
    return response;
}

bool EditController::mouseLeft()
{
    // Reports whether a mark vanished, which is the only case that needs a redraw.
    const bool wasMarked = pointUnderMouse().has_value();
    hover_.reset();
    return wasMarked;
}

std::optional<PointUnderMouse> EditController::pointUnderMouse() const
{
    const EditorState* editor = currentEditor_();
    // A handle being dragged moves the plane; the mouse is not pointing at
    // a point to place then.
    if (!hover_ || !editor || editor != lastEditor_ || handles_.isDragging())
        return std::nullopt;
    return ::pointUnderMouse(app_, *editor, view_, hover_->at, hover_->ctrl);
}

MoveResponse EditController::toolsFollowMouse(ClientPoint p, const PointerState& state)
{
    const std::optional<EditContext> ctx = context();
    if (!ctx)
        return {};
    // The order sets priority: a vertex drag first, then a rubber band, then a handle drag, an
    // image drag and finally the mode's hover.
    if (app_.editMode == EditMode::MoveVertex && vertices_.isDragging())
        return {.editingDrag = true, .redraw = vertices_.follow(*ctx, p)};
    if (selection_.isRubberBandActive())
        return selection_.mouseMoved(*ctx, p, state);

    const bool imageMode = app_.editMode == EditMode::EditFrontImage || app_.editMode == EditMode::EditTopImage;
    const CursorShape cursor = imageMode ? image_.cursorAt(*ctx, p) : CursorShape::Arrow;
    // Called before the drag checks, so the trim corner follows the mouse even while a handle is
    // dragged.
    const bool trimCornerMoved = drawing_.followMouse(*ctx, p);
    if (handles_.isDragging()) {
        handles_.drag(*ctx, p);
        return {.editingDrag = true, .redraw = true, .cursor = cursor};
    }
    if (imageMode && image_.isDragging()) {
        image_.drag(*ctx, p, state.ctrl);
        return {.editingDrag = true, .redraw = true, .cursor = cursor};
    }
    // Image modes only change the cursor when nothing is dragged.
    if (imageMode)
        return {.editingDrag = false, .redraw = false, .cursor = cursor};
    if (app_.editMode == EditMode::SelectFaces) {
        MoveResponse response = selection_.mouseMoved(*ctx, p, state);
        response.redraw = response.redraw || trimCornerMoved;
        return response;
    }
    return {.editingDrag = false, .redraw = trimCornerMoved};
}

bool EditController::leftButtonReleased(ClientPoint p, const PointerState& state)
{
    const std::optional<EditContext> ctx = context();
    if (!ctx)
        return false;
    switch (app_.editMode) {
    case EditMode::MoveVertex:
        return vertices_.drop(*ctx, p);
    case EditMode::Subdivide:
        return vertices_.choose(*ctx, p);
    default:
        return releaseInDrawingModes(*ctx, p, state);
    }
}

bool EditController::releaseInDrawingModes(const EditContext& ctx, ClientPoint p, const PointerState& state)
{
    // A rubber band selects, and a short one goes on to count as a click.
    const bool selected = selection_.finishRubberBand(ctx, p, state.shift);
    if (image_.isDragging()) {
        image_.release();
        return true;
    }
    if (handles_.isDragging()) {
        handles_.release();
        return true;
    }
    if (app_.editMode == EditMode::SelectFaces && selection_.finishHandleDrag(ctx))
        return true;
    // A drag returns only what the rubber band selected. Below this line, press and release count
    // as a click.
    if (clientDistance(p, pressPoint_) > kClickPixels)
        return selected;
    if (app_.editMode == EditMode::SelectFaces) {
        pickFaceAt(ctx.editor, view_, p, state.shift);
        return true;
    }
    // Selection after a short rubber band also counts as a change when the click itself draws
    // nothing.
    return drawing_.click(ctx, p, state.ctrl) || selected;
}

bool EditController::rightClicked()
{
    const std::optional<EditContext> ctx = context();
    // Only in Subdivide does a right click undo the first pick; elsewhere it does nothing.
    return ctx && app_.editMode == EditMode::Subdivide && vertices_.forgetFirstPick();
}

bool EditController::keyPressed(EditKey key, const PointerState& state)
{
    const std::optional<EditContext> ctx = context();
    if (!ctx)
        return false;
    // Ctrl is followed before the tool acts, so the marked point matches the lock when the key is
    // handled.
    followCtrl(state.ctrl);
    if (app_.editMode == EditMode::SelectFaces)
        return selection_.keyPressed(*ctx, key);
    return drawing_.keyPressed(*ctx, key, state.ctrl);
}

bool EditController::keyReleased(EditKey key, const PointerState& state)
{
    const std::optional<EditContext> ctx = context();
    if (!ctx)
        return false;
    const bool lockChanged = followCtrl(state.ctrl);
    // Only Select Faces handles key releases. Other modes redraw only when Ctrl changed.
    const bool moved = app_.editMode == EditMode::SelectFaces && selection_.keyReleased(*ctx, key);
    return lockChanged || moved;
}

bool EditController::followCtrl(bool ctrl)
{
    // Ctrl alone, pressed or let go, changes the point a click would place.
    if (!hover_ || hover_->ctrl == ctrl)
        return false;
    // Stored so that pointUnderMouse places the point with the new lock without waiting for a
    // mouse move.
    hover_->ctrl = ctrl;
    return true;
}

OverlayMarks EditController::overlayMarks() const
{
    OverlayMarks marks;
    const EditorState* editor = currentEditor_();
    // Until context() has caught up with a new card, no marks are drawn from tools that may still
    // hold the old one.
    if (!editor || editor != lastEditor_)
        return marks;
    const CardModel& model = editor->card();
    marks.handleDrag = handles_.dragged();
    marks.trimRubberPoint = drawing_.trimRubberPoint();
    marks.grabbedVertex = vertices_.grabbedPoint(model);
    marks.firstVertex = vertices_.firstPoint(model);
    marks.vertexFace = vertices_.vertexFace();
    marks.rubberBand = selection_.rubberBand(pressPoint_);
    // The mirrored mark shares y and z with the marked point and takes only the mirrored x.
    if (const std::optional<PointUnderMouse> under = pointUnderMouse()) {
        marks.pointUnderMouse = under->point;
        if (under->mirroredX)
            marks.mirroredPointUnderMouse = Point3d{*under->mirroredX, under->point.y, under->point.z};
    }
    return marks;
}
