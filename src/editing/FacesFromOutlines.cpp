// Turning a clicked outline into faces of the design.

#include "editing/FacesFromOutlines.h"

#include "editing/SegmentIntersection.h"
#include "geometry/Clipping.h"
#include "editing/EditorState.h"
#include "structure/StructureDerivation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Sheet distance within which two ends count as one shared click point in `crossesInput`.
constexpr double kSharedEndTolerance = 1e-4;
// How far a face's offset may differ from the edit plane's and still count as lying on it in
// `trimEditPlane`.
constexpr double kSamePlaneTolerance = 1e-5;

bool near(const Point2d& a, const Point2d& b, double tolerance)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= tolerance;
}

// Whether the points, taken in their order, run clockwise (u right, v up).
// Looks at the turn made at the first topmost point between its nearest
// lower neighbours on either side.
bool runsClockwise(const std::vector<Point2d>& pts)
{
    const std::size_t n = pts.size();
    if (n == 0)
        return false;
    // Strict `>` keeps the earliest of several points at the top height.
    std::size_t top = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (pts[i].y > pts[top].y)
            top = i;
    const Point2d t = pts[top];

    Point2d next{0.0, 0.0};
    Point2d previous{0.0, 0.0};
    if (n >= 2) {
        for (std::size_t k = 1; k < n; ++k) {
            const Point2d& p = pts[(top + k) % n];
            if (p.y < t.y) {
                next = p;
                break;
            }
        }
        for (std::size_t k = 1; k < n; ++k) {
            const Point2d& p = pts[(top + n - k) % n];
            if (p.y < t.y) {
                previous = p;
                break;
            }
        }
    }
    // Cross product (next − t) × (previous − t); negative means clockwise. For example, with t =
    // (0,1), next = (1,0) and previous = (−1,0): 1·(−1) − (−1)·(−1) = −2, so the run previous →
    // top → next goes clockwise with v up.
    return (next.x - t.x) * (previous.y - t.y) - (previous.x - t.x) * (next.y - t.y) < 0.0;
}

}  // namespace

bool crossesInput(const EditorState& editor, const Point2d& a, const Point2d& b)
{
    // Only the sides between consecutive clicked points are tested; the closing side back to the
    // first point is not.
    for (std::size_t i = 0; i + 1 < editor.inputPoints.size(); ++i) {
        const Point2d& q0 = editor.inputPoints[i].sheet;
        const Point2d& q1 = editor.inputPoints[i + 1].sheet;
        // A side touching a or b at a shared end is skipped, so a new side is not counted as
        // crossing its neighbour at their common click.
        if (near(q0, a, kSharedEndTolerance) || near(q0, b, kSharedEndTolerance) || near(q1, a, kSharedEndTolerance) ||
            near(q1, b, kSharedEndTolerance))
            continue;
        if (segmentsIntersect(a, b, q0, q1, true))
            return true;
    }
    return false;
}

std::unique_ptr<Face> orientedFaceFromInput(const EditorState& editor)
{
    std::vector<Point2d> pts;
    pts.reserve(editor.inputPoints.size());
    // Sheet points are derived afresh from the model points rather than read from `ip.sheet`.
    for (const InputPoint& ip : editor.inputPoints)
        pts.push_back(modelToSheet(ip.model));
    // Reversing makes every outline run clockwise, whatever order it was clicked in, including a
    // mirrored one.
    if (!runsClockwise(pts))
        std::reverse(pts.begin(), pts.end());

    auto face = std::make_unique<Face>(editor.editPlaneKind, editor.editPlaneOffset);
    face->loops.add(std::move(pts), false);
    return face;
}

BuiltFace buildFaceFromInput(EditorState& editor)
{
    CardModel& model = editor.card();
    std::unique_ptr<Face> face = orientedFaceFromInput(editor);
    // Kept before ownership moves, so the caller can be handed the face once it is added; a
    // rejected face is reported as null.
    Face* raw = face.get();
    switch (model.app().editMode) {
    case EditMode::Polygon:
    case EditMode::Rectangle:
        return {addDesignFace(model, std::move(face)) ? raw : nullptr, nullptr};
    case EditMode::Opening:
        return {addOpeningFace(model, std::move(face)) ? raw : nullptr, nullptr};
    default:
        return {nullptr, std::move(face)};
    }
}

void closeInput(EditorState& editor)
{
    CardModel& model = editor.card();
    // One snapshot covers the face and its mirrored twin, so undo removes both together.
    editor.pushSnapshot();
    buildFaceFromInput(editor);
    if (model.app().mirrorEdit) {
        for (InputPoint& p : editor.inputPoints) {
            // Reflection about the axis: x' = 2·axis − x. With the axis at 50, a point at x 30
            // goes to 70.
            p.model.x = 2 * model.mirrorAxisX - p.model.x;
            // The sheet point follows the moved model point, because `crossesInput` reads `sheet`.
            p.sheet = modelToSheet(p.model);
        }
        buildFaceFromInput(editor);
    }
    editor.clearInputPoints();
}

namespace {

bool appendTessellated(CardModel& model, std::unique_ptr<Face> face)
{
    // A face that tessellates to no triangles is dropped and destroyed with its pointer.
    face->tessellate();
    if (face->triangles.empty())
        return false;
    model.designFaces.push_back(std::move(face));
    return true;
}

// While faces are selected, moved or pasted the pieces wait until they are
// shown; any other tool shows the new faces' pieces at once.
void showNewPieces(CardModel& model)
{
    if (model.app().editMode != EditMode::SelectFaces)
        bringStructureUpToDate(model);
}

} // namespace

bool addDesignFace(CardModel& model, std::unique_ptr<Face> face)
{
    if (!appendTessellated(model, std::move(face)))
        return false;
    showNewPieces(model);
    return true;
}

void addDesignFaces(CardModel& model, std::vector<std::unique_ptr<Face>> faces)
{
    for (auto& face : faces)
        appendTessellated(model, std::move(face));
    showNewPieces(model);
}

bool addOpeningFace(CardModel& model, std::unique_ptr<Face> face)
{
    double lowest = std::numeric_limits<double>::max();
    double highest = std::numeric_limits<double>::lowest();
    for (const auto& loop : face->loops)
        for (const Point2d& p : loop->points) {
            lowest = std::min(lowest, p.y);
            highest = std::max(highest, p.y);
        }

    if (face->kind == PlaneKind::Horizontal) {
        // Hangs down from its edge nearest the back.
        face->kind = PlaneKind::Vertical;
        // The new offset comes from the sheet extent: a horizontal face at offset 10 whose points
        // reach up to y 40 becomes vertical at offset −30.
        face->offset = face->offset - highest;
    } else {
        // Reaches back from its bottom edge.
        face->kind = PlaneKind::Horizontal;
        face->offset = face->offset + lowest;
    }
    // Turned in its own plane's coordinates, the face keeps its outline, so
    // it is filled and added as any other.
    return addDesignFace(model, std::move(face));
}

void trimEditPlane(EditorState& editor)
{
    CardModel& model = editor.card();
    // With fewer than two points nothing happens, and no snapshot is taken.
    if (editor.inputPoints.size() < 2)
        return;
    const Point3d a = editor.inputPoints[0].model;
    const Point3d b = editor.inputPoints[1].model;
    editor.inputPoints.clear();
    // The four corners of the box spanned by the two clicks, in order, so the cutter outline runs
    // around the rectangle.
    for (const Point3d& corner : {a, Point3d{a.x, b.y, b.z}, b, Point3d{b.x, a.y, a.z}})
        editor.inputPoints.push_back({corner, modelToSheet(corner)});

    // Taken only after the input has been checked, so a trim that does nothing leaves no undo
    // step.
    editor.pushSnapshot();
    const std::unique_ptr<Face> cutter = orientedFaceFromInput(editor);
    editor.inputPoints.clear();

    std::vector<Face*> emptied;
    for (const auto& face : model.designFaces) {
        // Only faces of the edit plane's kind whose offset lies within tolerance are cut.
        if (face->kind != editor.editPlaneKind || std::fabs(face->offset - editor.editPlaneOffset) > kSamePlaneTolerance)
            continue;
        face->loops = geom::difference(face->loops, cutter->loops);
        face->tessellate();
        if (face->triangles.empty())
            emptied.push_back(face.get());
    }
    // Selected pointers to emptied faces are dropped before those faces are destroyed, so the
    // selection holds no dangling pointer.
    std::erase_if(editor.selectedFaces,
                  [&](Face* f) { return std::find(emptied.begin(), emptied.end(), f) != emptied.end(); });
    std::erase_if(model.designFaces, [&](const std::unique_ptr<Face>& f) {
        return std::find(emptied.begin(), emptied.end(), f.get()) != emptied.end();
    });
    // The structure is rebuilt in full, since any number of faces may have changed or gone.
    rebuildStructure(model);
}
