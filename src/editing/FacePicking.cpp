/*
 * Picks design faces in the 3-D view by projecting their sheet points, placed at the app's opening
 * angle, into window coordinates through the view transform. `findFaceAt` tests each face's
 * projected triangles and keeps the one with the least depth, and `pickFaceAt` builds a click
 * selection on top of it. `selectInRectangle` works on outline points instead of triangles. Both
 * selection functions change the editor's selected flags and then call `collectSelection`, except
 * when a click without Shift hits nothing and only clears.
 */
#include "editing/FacePicking.h"

#include <algorithm>

namespace {

// The z part of (to − from) × (toP − from): positive when toP lies to the left of the line from
// `from` to `to`, negative to the right, zero on it.
double cross(const WindowPoint& from, const WindowPoint& to, const WindowPoint& toP)
{
    return (to.x - from.x) * (toP.y - from.y) - (to.y - from.y) * (toP.x - from.x);
}

// The depth of the first triangle of the face that covers the position.
std::optional<double> coveredDepth(const Face& face, const ViewTransform& view, ClientPoint p, int angle)
{
    const WindowPoint at{double(p.x), double(p.y), 0.0};
    for (const Triangle& t : face.triangles) {
        const WindowPoint a = view.project(face.sheetToModel(t.a, angle));
        const WindowPoint b = view.project(face.sheetToModel(t.b, angle));
        const WindowPoint c = view.project(face.sheetToModel(t.c, angle));
        // (B - A) x (B - p) and its turns, whichever way the triangle runs
        // on the screen.
        const bool s1 = cross(b, a, at) >= 0.0;
        // The three edges are taken in one turning order, so a point inside gives the same sign
        // for all three whichever way the triangle winds on the screen. A point on an edge gives
        // zero, which counts as non-negative, so borders cover.
        const bool s2 = cross(a, c, at) >= 0.0;
        const bool s3 = cross(c, b, at) >= 0.0;
        // The depth returned is the mean of the three corner depths, not the depth at p itself;
        // the first covering triangle decides.
        if (s1 == s2 && s2 == s3)
            return (a.depth + b.depth + c.depth) / 3.0;
    }
    return std::nullopt;
}

} // namespace

Face* findFaceAt(const CardModel& model, const ViewTransform& view, ClientPoint p)
{
    const int angle = model.app().openingAngle;
    Face* nearest = nullptr;
    // Read only once `nearest` is set, so its start value never wins a comparison.
    double nearestDepth = 0.0;
    // From the top of the list down, so that a later face wins a tie.
    for (auto it = model.designFaces.rbegin(); it != model.designFaces.rend(); ++it) {
        Face& face = **it;
        if (face.isBaseSheet)
            continue;
        const std::optional<double> depth = coveredDepth(face, view, p, angle);
        if (depth && (!nearest || *depth < nearestDepth)) {
            nearest = &face;
            nearestDepth = *depth;
        }
    }
    return nearest;
}

void pickFaceAt(EditorState& editor, const ViewTransform& view, ClientPoint p, bool shift)
{
    CardModel& model = editor.card();
    Face* hit = findFaceAt(model, view, p);
    if (hit) {
        if (!shift)
            editor.clearSelection();
        // After `clearSelection` the toggle always selects; with Shift it flips the face in or out
        // of the selection.
        editor.setSelected(*hit, !editor.isSelected(*hit));
        editor.collectSelection();
    } else if (!shift) {
        editor.clearSelection();
    }
}

void selectInRectangle(EditorState& editor, const ViewTransform& view, ClientPoint a, ClientPoint b, bool shift)
{
    CardModel& model = editor.card();
    if (!shift)
        editor.clearSelection();
    const double left = std::min(a.x, b.x);
    const double right = std::max(a.x, b.x);
    const double top = std::min(a.y, b.y);
    const double bottom = std::max(a.y, b.y);
    const int angle = model.app().openingAngle;

    for (const auto& face : model.designFaces) {
        if (face->isBaseSheet)
            continue;
        // A face counts only if every point of every loop, holes included, projects into the
        // rectangle. A face with no loops stays inside.
        bool inside = true;
        for (const auto& loop : face->loops) {
            for (const Point2d& point : loop->points) {
                const WindowPoint w = view.project(face->sheetToModel(point, angle));
                if (w.x < left || w.x > right || w.y < top || w.y > bottom) {
                    inside = false;
                    break;
                }
            }
            if (!inside)
                break;
        }
        if (inside)
            editor.setSelected(*face, true);
    }
    // Called even when nothing was added, so the collected selection matches the flags after a
    // clear.
    editor.collectSelection();
}
