#include "editing/EditPlaneHandles.h"

#include <functional>

namespace {

constexpr double kHandlePixels = 8.0;

// Walks the candidate positions from `first` in steps of `step` up to
// `last` and keeps the one whose projection comes nearest the mouse. The
// walk ends where the distance stops shrinking: the positions lie on a
// straight rail, so the first one that is no closer is past the nearest.
double nearestOnRail(const EditContext& ctx, ClientPoint mouse, double first, double last, double step,
                     const std::function<Point3d(double)>& placeAt)
{
    double best = first;
    double bestDistance = ctx.screenDistance(mouse, placeAt(first));
    if (!(step > 0.0))
        return best;
    for (int k = 1; first + k * step <= last; ++k) {
        const double candidate = first + k * step;
        const double distance = ctx.screenDistance(mouse, placeAt(candidate));
        if (!(distance < bestDistance))
            break;
        best = candidate;
        bestDistance = distance;
    }
    return best;
}

} // namespace

bool EditPlaneHandles::press(const EditContext& ctx, ClientPoint p)
{
    const CardModel& model = ctx.model;
    EditorState& editor = ctx.editor;
    const double w = ctx.halfWidth();
    const double o = editor.editPlaneOffset;
    const auto near = [&](const Point3d& handle) { return ctx.screenDistance(p, handle) < kHandlePixels; };

    // Later tests win where handles overlap on the screen.
    PlaneHandle hit = PlaneHandle::None;
    if (editor.editPlaneKind == PlaneKind::Vertical) {
        if (near({w, o, 0}))
            hit = PlaneHandle::VerticalRight;
        if (near({-w, o, 0}))
            hit = PlaneHandle::VerticalLeft;
    } else {
        if (near({w, 0, o}))
            hit = PlaneHandle::HorizontalRight;
        if (near({-w, 0, o}))
            hit = PlaneHandle::HorizontalLeft;
    }
    if (ctx.app.mirrorEdit && near({model.mirrorAxisX, double(model.cardHeight), 0}))
        hit = PlaneHandle::Mirror;

    dragged_ = hit;
    return hit != PlaneHandle::None;
}

void EditPlaneHandles::drag(const EditContext& ctx, ClientPoint p)
{
    CardModel& model = ctx.model;
    EditorState& editor = ctx.editor;
    const double w = ctx.halfWidth();
    const double h = model.cardHeight;
    const double g = model.gridSize;

    if (dragged_ == PlaneHandle::Mirror) {
        model.mirrorAxisX = nearestOnRail(ctx, p, -w, w, g, [h](double x) { return Point3d{x, h, 0}; });
        return;
    }

    std::function<Point3d(double)> placeAt;
    switch (dragged_) {
    case PlaneHandle::VerticalRight: placeAt = [w](double s) { return Point3d{w, s, 0}; }; break;
    case PlaneHandle::VerticalLeft: placeAt = [w](double s) { return Point3d{-w, s, 0}; }; break;
    case PlaneHandle::HorizontalRight: placeAt = [w](double s) { return Point3d{w, 0, s}; }; break;
    case PlaneHandle::HorizontalLeft: placeAt = [w](double s) { return Point3d{-w, 0, s}; }; break;
    default: return;
    }
    editor.moveEditPlaneTo(nearestOnRail(ctx, p, 0.0, h, g, placeAt));
}
