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
    CardModel& model = ctx.model;
    const EditMode mode = ctx.app.editMode;
    const std::optional<Point3d> clicked = nextOutlinePoint(ctx.app, model, ctx.view, at, ctrl);
    if (!clicked)
        return false;
    const Point3d p = *clicked;

    if (mode == EditMode::Trim) {
        model.inputPoints.push_back(inputPointAt(p));
        trimRubberPoint_ = p;
        if (model.inputPoints.size() == 2)
            trimEditPlane(model);
        return true;
    }
    if (mode == EditMode::Rectangle && model.inputPoints.size() == 2)
        return close(ctx, p);
    if (model.inputPoints.size() >= 3
        && (distance(p, model.inputPoints.front().model) < kSamePoint
            || distance(p, model.inputPoints.back().model) < kSamePoint))
        return close(ctx, p);
    return addOutlinePoint(ctx, p);
}

bool DrawingTool::addOutlinePoint(const EditContext& ctx, const Point3d& p)
{
    CardModel& model = ctx.model;
    for (const InputPoint& q : model.inputPoints) {
        if (distance(p, q.model) < kSamePoint) {
            ctx.ui.beep();
            return false;
        }
    }
    const InputPoint next = inputPointAt(p);
    if (model.inputPoints.size() >= 3 && crossesInput(model, model.inputPoints.back().sheet, next.sheet))
        ctx.ui.beep();
    else
        model.inputPoints.push_back(next);
    return true;
}

bool DrawingTool::close(const EditContext& ctx, const Point3d& p)
{
    CardModel& model = ctx.model;
    if (crossesInput(model, model.inputPoints.back().sheet, model.inputPoints.front().sheet)) {
        ctx.ui.beep();
        return true;
    }
    if (ctx.app.editMode == EditMode::Rectangle) {
        // Three corners give the fourth.
        const Point3d a = model.inputPoints[0].model;
        const Point3d b = model.inputPoints[1].model;
        model.inputPoints.push_back(inputPointAt(p));
        model.inputPoints.push_back(inputPointAt({a.x + p.x - b.x, a.y + p.y - b.y, a.z + p.z - b.z}));
    }
    closeInput(model);
    return true;
}

bool DrawingTool::followMouse(const EditContext& ctx, ClientPoint p)
{
    if (ctx.app.editMode != EditMode::Trim || ctx.model.inputPoints.empty())
        return false;
    if (const std::optional<Point3d> corner = ctx.pointOnEditPlane(p))
        trimRubberPoint_ = *corner;
    return true;
}

bool DrawingTool::keyPressed(const EditContext& ctx, EditKey key, bool ctrl)
{
    CardModel& model = ctx.model;
    AppState& app = ctx.app;
    const bool vertical = model.editPlaneKind == PlaneKind::Vertical;
    const double g = model.gridSize;
    const double w = ctx.halfWidth();
    const double h = model.cardHeight;

    switch (key) {
    case EditKey::Escape:
        model.clearInputPoints();
        break;
    case EditKey::Space:
        if (ctrl)
            app.editMode = app.editMode == EditMode::Polygon ? EditMode::Opening : EditMode::Polygon;
        else
            switchEditPlane(model);
        break;
    case EditKey::Up:
        // Up moves a vertical plane toward the back and a horizontal one up.
        model.clearInputPoints();
        if (vertical && model.editPlaneOffset > 0)
            model.editPlaneOffset -= g;
        else if (!vertical && model.editPlaneOffset < h)
            model.editPlaneOffset += g;
        break;
    case EditKey::Down:
        model.clearInputPoints();
        if (vertical && model.editPlaneOffset < h)
            model.editPlaneOffset += g;
        else if (!vertical && model.editPlaneOffset > 0)
            model.editPlaneOffset -= g;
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
