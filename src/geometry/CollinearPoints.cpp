#include "geometry/CollinearPoints.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace geom {

namespace {

struct Direction {
    double x = 0.0;
    double y = 0.0;
};

double cross(const Direction& a, const Direction& b)
{
    return a.x * b.y - a.y * b.x;
}

// The directions in which a straight side may leave its first corner and
// still pass within the tolerance of every point it is to run past: a cone
// that each such point narrows, kept as its two edges. Narrowing it point by
// point tells in one walk how far one side may run, where testing every
// point again against each longer side would take as many steps as the
// square of the points on a side.
class Cone {
public:
    bool holds(const Direction& d) const { return !narrowed_ || (cross(right_, d) >= 0.0 && cross(d, left_) >= 0.0); }

    // To the directions passing within `tolerance` of a point at `distance`
    // in the direction `u` (of length one). A point as near as that to the
    // corner lies near every side leaving it.
    void narrow(const Direction& u, double distance, double tolerance)
    {
        if (!(distance > tolerance))
            return;
        const double s = tolerance / distance;
        const double c = std::sqrt(1.0 - s * s);
        const Direction right{u.x * c + u.y * s, u.y * c - u.x * s};
        const Direction left{u.x * c - u.y * s, u.y * c + u.x * s};
        if (!narrowed_) {
            right_ = right;
            left_ = left;
            narrowed_ = true;
            return;
        }
        if (cross(right_, right) > 0.0)
            right_ = right;
        if (cross(left, left_) > 0.0)
            left_ = left;
    }

private:
    bool narrowed_ = false;
    Direction right_;
    Direction left_;
};

// The numbers of the loop's corners, walking round from `start`, which is
// kept: each side runs from its corner as far as the points after it lie
// within the tolerance of it and come ever farther from the corner (so that
// the tip of a spike, where the loop turns back, stays).
std::vector<std::size_t> cornersFrom(const std::vector<Point2d>& points, std::size_t start, double tolerance)
{
    const std::size_t n = points.size();
    std::vector<std::size_t> corners{start};
    std::size_t corner = start;
    std::size_t end = start;  // the farthest point the side reaches yet
    double reached = 0.0;
    Cone cone;
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t j = (start + k) % n;
        for (;;) {
            const double dx = points[j].x - points[corner].x;
            const double dy = points[j].y - points[corner].y;
            const double distance = std::sqrt(dx * dx + dy * dy);
            const Direction u = distance > 0.0 ? Direction{dx / distance, dy / distance} : Direction{};
            if (!(distance < reached) && cone.holds(u)) {
                end = j;
                reached = distance;
                cone.narrow(u, distance, tolerance);
                break;
            }
            // The side ends at the point before: a corner, from which the
            // next side starts with this point.
            corners.push_back(end);
            corner = end;
            reached = 0.0;
            cone = Cone();
        }
    }
    return corners;
}

// Whether some point of the loop may lie on a side that runs past it. A
// point dropped lies, with the points before and after it, within the
// tolerance of one line, in their order along it: the triangle of the
// three lies in a strip of twice the tolerance, no longer than the
// distance between the outer two (give or take the tolerance), and so has
// at most that area. Most loops have no corner as flat as that, and are
// told so without a square root.
bool mayHaveCollinearPoints(const std::vector<Point2d>& points, double tolerance)
{
    const std::size_t n = points.size();
    const double bound = 32.0 * tolerance * tolerance;
    for (std::size_t i = 0; i < n; ++i) {
        const Point2d& a = points[i == 0 ? n - 1 : i - 1];
        const Point2d& b = points[i];
        const Point2d& c = points[i + 1 == n ? 0 : i + 1];
        const double cx = c.x - a.x, cy = c.y - a.y;
        const double twiceArea = (b.x - a.x) * cy - (b.y - a.y) * cx;
        // (2 * area)^2 <= (4 t (|ac| + t))^2 <= 32 t^2 (|ac|^2 + t^2)
        if (!(twiceArea * twiceArea > bound * (cx * cx + cy * cy + tolerance * tolerance)))
            return true;
    }
    return false;
}

} // namespace

std::optional<Polygons> withoutCollinearPoints(const Polygons& loops, double tolerance)
{
    std::vector<std::vector<std::size_t>> cornersOfLoops;
    cornersOfLoops.reserve(loops.size());
    bool dropped = false;
    for (const auto& loop : loops) {
        const std::vector<Point2d>& points = loop->points;
        const std::size_t n = points.size();
        std::vector<std::size_t> corners;
        if (n > 3 && mayHaveCollinearPoints(points, tolerance)) {
            // The lowest of the leftmost points is a corner of the loop's
            // hull, through which no straight side runs: starting there, the
            // same corners come out however the sides are cut.
            std::size_t start = 0;
            for (std::size_t i = 1; i < n; ++i)
                if (points[i].x < points[start].x || (points[i].x == points[start].x && points[i].y < points[start].y))
                    start = i;
            corners = cornersFrom(points, start, tolerance);
            // Within the tolerance, even that corner can lie on a side; the
            // next one is then where a side really turns.
            if (corners.size() >= 3 &&
                distanceToSegment(points[start], points[corners.back()], points[corners[1]]) <= tolerance)
                corners = cornersFrom(points, corners[1], tolerance);
        }
        if (corners.size() < 3 || corners.size() == n)
            corners.clear();
        dropped = dropped || !corners.empty();
        cornersOfLoops.push_back(std::move(corners));
    }
    if (!dropped)
        return std::nullopt;

    Polygons result;
    for (std::size_t l = 0; l < loops.size(); ++l) {
        const Polygon& loop = loops[l];
        if (cornersOfLoops[l].empty()) {
            result.add(loop.points, loop.isHole);
            continue;
        }
        std::vector<Point2d> corners;
        corners.reserve(cornersOfLoops[l].size());
        for (const std::size_t i : cornersOfLoops[l])
            corners.push_back(loop.points[i]);
        result.add(std::move(corners), loop.isHole);
    }
    return result;
}

} // namespace geom
