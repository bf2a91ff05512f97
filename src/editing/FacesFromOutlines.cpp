// Turning a clicked outline into faces of the design.

#include "editing/SegmentIntersection.h"
#include "geometry/Clipping.h"
#include "model/CardModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kSharedEndTolerance = 1e-4;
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
    return (next.x - t.x) * (previous.y - t.y) - (previous.x - t.x) * (next.y - t.y) < 0.0;
}

} // namespace

bool CardModel::crossesInput(const Point2d& a, const Point2d& b) const
{
    for (std::size_t i = 0; i + 1 < inputPoints.size(); ++i) {
        const Point2d& q0 = inputPoints[i].sheet;
        const Point2d& q1 = inputPoints[i + 1].sheet;
        if (near(q0, a, kSharedEndTolerance) || near(q0, b, kSharedEndTolerance) ||
            near(q1, a, kSharedEndTolerance) || near(q1, b, kSharedEndTolerance))
            continue;
        if (segmentsIntersect(a, b, q0, q1, true))
            return true;
    }
    return false;
}

std::unique_ptr<Face> CardModel::orientedFaceFromInput() const
{
    std::vector<Point2d> pts;
    pts.reserve(inputPoints.size());
    for (const InputPoint& ip : inputPoints)
        pts.push_back(modelToSheet(ip.model));
    if (!runsClockwise(pts))
        std::reverse(pts.begin(), pts.end());

    auto face = std::make_unique<Face>(editPlaneKind, editPlaneOffset);
    face->loops.add(std::move(pts), false);
    return face;
}

BuiltFace CardModel::buildFaceFromInput()
{
    std::unique_ptr<Face> face = orientedFaceFromInput();
    Face* raw = face.get();
    switch (app_.editMode) {
    case EditMode::Polygon:
    case EditMode::Rectangle:
        return {addDesignFace(std::move(face)) ? raw : nullptr, nullptr};
    case EditMode::Opening:
        return {addOpeningFace(std::move(face)) ? raw : nullptr, nullptr};
    default:
        return {nullptr, std::move(face)};
    }
}

void CardModel::closeInput()
{
    pushSnapshot();
    buildFaceFromInput();
    if (app_.mirrorEdit) {
        for (InputPoint& p : inputPoints) {
            p.model.x = 2 * mirrorAxisX - p.model.x;
            p.sheet = modelToSheet(p.model);
        }
        buildFaceFromInput();
    }
    clearInputPoints();
}

bool CardModel::appendDesignFace(std::unique_ptr<Face> face)
{
    face->tessellate();
    if (face->triangles.empty())
        return false;
    designFaces.push_back(std::move(face));
    return true;
}

bool CardModel::addDesignFace(std::unique_ptr<Face> face)
{
    if (!appendDesignFace(std::move(face)))
        return false;
    if (app_.editMode != EditMode::SelectFaces)
        rebuildStructureAfterAppend();
    return true;
}

bool CardModel::addOpeningFace(std::unique_ptr<Face> face)
{
    face->tessellate();
    if (face->triangles.empty())
        return false;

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
        face->offset = face->offset - highest;
    } else {
        // Reaches back from its bottom edge.
        face->kind = PlaneKind::Horizontal;
        face->offset = face->offset + lowest;
    }
    designFaces.push_back(std::move(face));
    rebuildStructureAfterAppend();
    return true;
}

void CardModel::trimEditPlane()
{
    if (inputPoints.size() < 2)
        return;
    const Point3d a = inputPoints[0].model;
    const Point3d b = inputPoints[1].model;
    inputPoints.clear();
    for (const Point3d& corner : {a, Point3d{a.x, b.y, b.z}, b, Point3d{b.x, a.y, a.z}})
        inputPoints.push_back({corner, modelToSheet(corner)});

    pushSnapshot();
    const std::unique_ptr<Face> cutter = orientedFaceFromInput();
    inputPoints.clear();

    std::vector<Face*> emptied;
    for (const auto& face : designFaces) {
        if (face->kind != editPlaneKind || std::fabs(face->offset - editPlaneOffset) > kSamePlaneTolerance)
            continue;
        face->loops = geom::difference(face->loops, cutter->loops);
        face->tessellate();
        if (face->triangles.empty())
            emptied.push_back(face.get());
    }
    std::erase_if(selectedFaces, [&](Face* f) {
        return std::find(emptied.begin(), emptied.end(), f) != emptied.end();
    });
    std::erase_if(designFaces, [&](const std::unique_ptr<Face>& f) {
        return std::find(emptied.begin(), emptied.end(), f.get()) != emptied.end();
    });
    rebuildStructure();
}
