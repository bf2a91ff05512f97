/*
 * Tells whether two segments cross: a bounding-box test rejects clear misses, then each segment's
 * ends must lie on opposite sides of the other's line, judged by cross-product signs.
 */
#include "editing/SegmentIntersection.h"

#include <algorithm>

namespace {

double cross(const Point2d& a, const Point2d& b)
{
    return a.x * b.y - a.y * b.x;
}

Point2d minus(const Point2d& a, const Point2d& b)
{
    return {a.x - b.x, a.y - b.y};
}

} // namespace

bool segmentsIntersect(const Point2d& p1, const Point2d& p2, const Point2d& p3, const Point2d& p4,
                       bool touchingCounts)
{
    // Quick rejection: the second segment lies wholly beside the first one's box.
    const double minX = std::min(p1.x, p2.x);
    const double maxX = std::max(p1.x, p2.x);
    const double minY = std::min(p1.y, p2.y);
    const double maxY = std::max(p1.y, p2.y);
    // Collinear segments give zero products below, so only this box test keeps collinear but
    // separate segments from counting as touching.
    if ((p3.x < minX && p4.x < minX) || (p3.x > maxX && p4.x > maxX) || (p3.y < minY && p4.y < minY) ||
        (p3.y > maxY && p4.y > maxY))
        return false;

    const Point2d d1 = minus(p1, p2);
    // Negative when p3 and p4 lie on opposite sides of line p1-p2, e.g. p1(0,0), p2(2,0),
    // p3(1,-1), p4(1,1) gives 2 × -2 = -4.
    const double s1 = cross(d1, minus(p3, p1)) * cross(d1, minus(p4, p1));
    const Point2d d2 = minus(p3, p4);
    const double s2 = cross(d2, minus(p1, p3)) * cross(d2, minus(p2, p3));
    if (touchingCounts)
        return s1 <= 0.0 && s2 <= 0.0;
    return s1 < 0.0 && s2 < 0.0;
}
