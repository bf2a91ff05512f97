/*
 * Turns clicks on the edit plane into the outline being drawn. Each clicked point goes into the
 * editor's input points with its model and sheet position. A new side that crosses the outline, a
 * repeated point, or a closing side that crosses is refused with a beep. A click near the first or
 * last point closes the outline through closeInput, and Rectangle closes on its third click by
 * adding the fourth corner. Trim instead collects two points and a rubber corner.
 */
#include "editing/FacesFromOutlines.h"
#include "editing/DrawingTool.h"

#include "editing/EditPlaneSwitch.h"
#include "editing/PointUnderMouse.h"

namespace {

// Clicked points closer than this are the same point.
constexpr double kSamePoint = 0.01;

double distance(const Point3d& a, const Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

InputPoint inputPointAt(const Point3d& p)
{
    return {p, modelToSheet(p)};
}

} // namespace

bool DrawingTool::click(const EditContext& ctx, ClientPoint at, bool ctrl)
{
    EditorState& editor = ctx.editor;
    const EditMode mode = ctx.app.editMode;
    const std::optional<Point3d> clicked = nextOutlinePoint(ctx.app, editor, ctx.view, at, ctrl);
    if (!clicked)
        return false;
    const Point3d p = *clicked;

    // In Trim, points are taken without the crossing and same-point checks. The second point cuts
    // the edit plane.
    if (mode == EditMode::Trim) {
        editor.inputPoints.push_back(inputPointAt(p));
        trimRubberPoint_ = p;
        if (editor.inputPoints.size() == 2)
            trimEditPlane(editor);
        return true;
    }
    // The third click of a rectangle always closes it, wherever it lands.
    if (mode == EditMode::Rectangle && editor.inputPoints.size() == 2)
        return close(ctx, p);
    // With at least three points, a click on the first or the last point closes the outline rather
    // than adding a point.
    if (editor.inputPoints.size() >= 3
        && (distance(p, editor.inputPoints.front().model) < kSamePoint
            || distance(p, editor.inputPoints.back().model) < kSamePoint))
        return close(ctx, p);
    return addOutlinePoint(ctx, p);
}

bool DrawingTool::addOutlinePoint(const EditContext& ctx, const Point3d& p)
{
    EditorState& editor = ctx.editor;
    // A point already in the outline is refused and returns false, so nothing is drawn again.
    for (const InputPoint& q : editor.inputPoints) {
        if (distance(p, q.model) < kSamePoint) {
            ctx.ui.beep();
            return false;
        }
    }
    const InputPoint next = inputPointAt(p);
    // The check uses sheet positions and starts only once three points exist. A crossing side
    // beeps and is not added, yet the call still returns true.
    if (editor.inputPoints.size() >= 3 && crossesInput(editor, editor.inputPoints.back().sheet, next.sheet))
        ctx.ui.beep();
    else
        editor.inputPoints.push_back(next);
    return true;
}

bool DrawingTool::close(const EditContext& ctx, const Point3d& p)
{
    EditorState& editor = ctx.editor;
    // A closing side that would cross the outline beeps and leaves the outline open, so the user
    // can go on adding points.
    if (crossesInput(editor, editor.inputPoints.back().sheet, editor.inputPoints.front().sheet)) {
        ctx.ui.beep();
        return true;
    }
    if (ctx.app.editMode == EditMode::Rectangle) {
        // Three corners give the fourth.
        const Point3d a = editor.inputPoints[0].model;
        const Point3d b = editor.inputPoints[1].model;
        editor.inputPoints.push_back(inputPointAt(p));
        // The fourth corner is a + (c − b). For example, with a = (0,0,0), b = (10,0,0) and the
        // click c = (10,5,0), it is (0,5,0).
        editor.inputPoints.push_back(inputPointAt({a.x + p.x - b.x, a.y + p.y - b.y, a.z + p.z - b.z}));
    }
    closeInput(editor);
    return true;
}

bool DrawingTool::followMouse(const EditContext& ctx, ClientPoint p)
{
    // Returns true whenever Trim has a first point, even when the mouse is off the plane and the
    // corner stays where it was.
    if (ctx.app.editMode != EditMode::Trim || ctx.editor.inputPoints.empty())
        return false;
    if (const std::optional<Point3d> corner = ctx.pointOnEditPlane(p))
        trimRubberPoint_ = *corner;
    return true;
}

bool DrawingTool::keyPressed(const EditContext& ctx, EditKey key, bool ctrl)
{
    CardModel& model = ctx.model;
    EditorState& editor = ctx.editor;
    AppState& app = ctx.app;
    const bool vertical = editor.editPlaneKind == PlaneKind::Vertical;
    const double g = model.gridSize;
    const double w = ctx.halfWidth();
    const double h = model.cardHeight;

    switch (key) {
    case EditKey::Escape:
        editor.clearInputPoints();
        break;
    case EditKey::Space:
        // Ctrl+Space swaps Polygon and Opening and sends every other mode to Polygon. Space alone
        // turns the edit plane.
        if (ctrl)
            app.editMode = app.editMode == EditMode::Polygon ? EditMode::Opening : EditMode::Polygon;
        else
            switchEditPlane(editor);
        break;
    case EditKey::Up:
        // Up moves a vertical plane toward the back and a horizontal one up.
        editor.clearInputPoints();
        // Each step is one grid size, and steps are taken only while the offset is inside 0..card
        // height.
        if (vertical && editor.editPlaneOffset > 0)
            editor.editPlaneOffset -= g;
        else if (!vertical && editor.editPlaneOffset < h)
            editor.editPlaneOffset += g;
        break;
    case EditKey::Down:
        editor.clearInputPoints();
        if (vertical && editor.editPlaneOffset < h)
            editor.editPlaneOffset += g;
        else if (!vertical && editor.editPlaneOffset > 0)
            editor.editPlaneOffset -= g;
        break;
    case EditKey::Left:
        // The mirror plane keeps two grid steps from the card's sides.
        if (app.mirrorEdit && model.mirrorAxisX > -w + 2 * g)
            model.mirrorAxisX -= g;
        break;
    case EditKey::Right:
        if (app.mirrorEdit && model.mirrorAxisX < w - 2 * g)
            model.mirrorAxisX += g;
        break;
    default:
        break;
    }
    return true;
}
