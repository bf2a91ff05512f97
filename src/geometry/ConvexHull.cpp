/*
 * Builds the convex hull from a sorted copy of the points with duplicates dropped. One pass left
 * to right builds the lower chain, and a pass back builds the upper one. Each pass drops the last
 * corner while it fails to turn anticlockwise.
 */
#include "geometry/ConvexHull.h"

#include <algorithm>

namespace geom {

namespace {

// Positive when o, a, b turn anticlockwise.
double turn(const Point2d& o, const Point2d& a, const Point2d& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

} // namespace

std::vector<Point2d> convexHull(std::vector<Point2d> points)
{
    std::sort(points.begin(), points.end(),
              [](const Point2d& a, const Point2d& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const Point2d& a, const Point2d& b) { return a.x == b.x && a.y == b.y; }),
                 points.end());
    if (points.size() < 3)
        return points;
    // The lower chain left to right, then the upper one back.
    std::vector<Point2d> hull(2 * points.size());
    std::size_t k = 0;
    for (const Point2d& p : points) {
        // A zero turn also drops the corner, so points lying on a side are left out.
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // Stops the upper chain from dropping the rightmost point or reaching back into the lower
    // chain.
    const std::size_t lower = k + 1;
    for (auto p = points.rbegin() + 1; p != points.rend(); ++p) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], *p) <= 0)
            --k;
        hull[k++] = *p;
    }
    // The last point pushed repeats the first, the leftmost point.
    hull.resize(k - 1);
    return hull;
}

} // namespace geom
