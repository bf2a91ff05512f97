#include "check/MeantOpenings.h"

#include "geometry/Clipping.h"
#include "model/CardModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace check {

namespace {

// How far (mm) a point may lie beyond a line or a box and still count as on
// it: well above the clipper's nanometre, well below any grid.
constexpr double kTolerance = 1e-4;

// Two areas this much apart (mm²) or less are one: what the clipper's
// rounding leaves along a letter's curve.
constexpr double kSameArea = 1e-3;

double cross(const Point2d& o, const Point2d& a, const Point2d& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull, anticlockwise, of the points (Andrew's monotone chain).
std::vector<Point2d> convexHull(std::vector<Point2d> points)
{
    std::sort(points.begin(), points.end(), [](const Point2d& a, const Point2d& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    if (points.size() < 3)
        return points;
    std::vector<Point2d> hull(2 * points.size());
    std::size_t k = 0;
    for (const Point2d& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

bool withinHull(const std::vector<Point2d>& hull, const Point2d& p)
{
    if (hull.size() < 3)
        return false;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Point2d& a = hull[i];
        const Point2d& b = hull[(i + 1) % hull.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length > 0.0 && cross(a, b, p) / length < -kTolerance)
            return false;
    }
    return true;
}

// Where a fold lies on the sheet: the sheet's y is height less depth.
double sheetY(const FoldLine& line)
{
    return static_cast<double>(line.height - line.depth) / 1000.0;
}

// Whether the piece turns away from the side the card is seen from on the
// fold at sheet height `foldY`: lying flat, it lies above the fold on the
// sheet (reaching back from it); standing, below it (hanging down).
bool turnsThrough(const Face& piece, double foldY)
{
    const bool lying = piece.kind == PlaneKind::Horizontal;
    for (const auto& loop : piece.loops)
        for (const Point2d& p : loop->points)
            if (lying ? p.y < foldY - kTolerance : p.y > foldY + kTolerance)
                return false;
    return true;
}

struct Bounds {
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = -std::numeric_limits<double>::max();
    double maxY = -std::numeric_limits<double>::max();

    explicit Bounds(const geom::Polygon& loop)
    {
        for (const Point2d& p : loop.points) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    bool same(const Bounds& o) const
    {
        return std::abs(minX - o.minX) < kTolerance && std::abs(minY - o.minY) < kTolerance &&
               std::abs(maxX - o.maxX) < kTolerance && std::abs(maxY - o.maxY) < kTolerance;
    }
    bool meets(const Bounds& o) const
    {
        return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
    }
};

bool sameArea(const geom::Polygon& a, const geom::Polygon& b)
{
    geom::Polygons first;
    first.add(a.points, false);
    geom::Polygons second;
    second.add(b.points, false);
    return geom::area(geom::difference(first, second)) + geom::area(geom::difference(second, first)) < kSameArea;
}

bool samePlane(const Face& a, const Face& b)
{
    return a.kind == b.kind && a.offset == b.offset;
}

} // namespace

bool isFlap(const CardModel& model, const FoldGraph& graph, const std::vector<bool>& held,
            const std::vector<std::size_t>& group, const FoldLine& line)
{
    const double foldY = sheetY(line);
    std::vector<Point2d> around;
    for (const std::size_t piece : group)
        for (const Fold& fold : graph.folds[piece]) {
            if (!held[fold.other])
                continue;
            if (!turnsThrough(*model.derivedFaces[piece], foldY))
                return false;
            // The opening is the held piece's own: its outline with its holes
            // and notches closed.
            for (const auto& loop : model.derivedFaces[fold.other]->loops)
                if (!loop->isHole)
                    around.insert(around.end(), loop->points.begin(), loop->points.end());
        }
    const std::vector<Point2d> hull = convexHull(std::move(around));
    for (const std::size_t piece : group)
        for (const auto& loop : model.derivedFaces[piece]->loops)
            for (const Point2d& p : loop->points)
                if (!withinHull(hull, p))
                    return false;
    return true;
}

HoleLoops::HoleLoops(const CardModel& model) : model_(model)
{
    for (std::size_t f = 0; f < model.designFaces.size(); ++f) {
        const Face& face = *model.designFaces[f];
        const bool sheetPlane = face.offset == 0.0 && face.loops.size() == 1;
        for (const auto& loop : face.loops)
            if (loop->isHole || sheetPlane) {
                const Bounds box(*loop);
                byLeft_.push_back({box.minX, box.minY, box.maxX, box.maxY, f, loop.get(), !loop->isHole});
            }
    }
    std::sort(byLeft_.begin(), byLeft_.end(), [](const Candidate& a, const Candidate& b) { return a.minX < b.minX; });
}

bool HoleLoops::holdsPaperOf(const std::vector<std::size_t>& group) const
{
    geom::Polygons paper;
    if (group.size() == 1) {
        paper = model_.derivedFaces[group.front()]->loops;
    } else {
        for (const std::size_t piece : group)
            paper = geom::unite(paper, model_.derivedFaces[piece]->loops);
    }
    if (paper.outlineCount() != 1)
        return false;
    const auto outline = std::find_if(paper.begin(), paper.end(), [](const auto& loop) { return !loop->isHole; });
    const Bounds outlineBox(**outline);

    auto candidate = std::lower_bound(byLeft_.begin(), byLeft_.end(), outlineBox.minX - kTolerance,
                                      [](const Candidate& c, double x) { return c.minX < x; });
    for (; candidate != byLeft_.end() && candidate->minX <= outlineBox.minX + kTolerance; ++candidate) {
        if (!Bounds(*candidate->loop).same(outlineBox) || !sameArea(*candidate->loop, **outline))
            continue;
        if (candidate->keptDown)
            return true;
        // Paper put into the hole by a later face is the user's, drawn
        // there to stay.
        const auto& faces = model_.designFaces;
        const bool drawnInto =
            std::any_of(faces.begin() + static_cast<std::ptrdiff_t>(candidate->face) + 1, faces.end(),
                        [&](const auto& later) {
                            return std::any_of(group.begin(), group.end(),
                                               [&](std::size_t p) { return samePlane(*later, *model_.derivedFaces[p]); }) &&
                                   std::any_of(later->loops.begin(), later->loops.end(),
                                               [&](const auto& loop) { return Bounds(*loop).meets(outlineBox); });
                        });
        if (!drawnInto)
            return true;
    }
    return false;
}

} // namespace check
