#pragma once

// Which contour of a clipping result stands inside which: the containment
// test of one loop in another, and the nesting of all contours of a result
// through a grid of halving cell sizes over their boxes.

#include "geometry/ClipperPaths.h"

#include <cstddef>
#include <vector>

namespace geom::clipping {

// One contour of a clipping result and where it stands among the others.
struct Contour {
    const ClipperLib::Path* path = nullptr;
    bool outerByOrientation = true;
    double area = 0.0;  // absolute
    cInt minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::vector<std::size_t> children;  // in result order
};

inline bool boxContains(const Contour& outer, const Contour& inner)
{
    return outer.minX <= inner.minX && outer.minY <= inner.minY && inner.maxX <= outer.maxX && inner.maxY <= outer.maxY;
}

// Whether a loop lies inside `outer`: decided by its first point that is
// not on the outer's boundary, as the clipper itself decides it. The loop's
// `count` points are asked for one by one (`pointAt`).
template <class PointAt>
bool containedIn(std::size_t count, PointAt pointAt, const ClipperLib::Path& outer)
{
    for (std::size_t i = 0; i < count; ++i) {
        const int res = ClipperLib::PointInPolygon(pointAt(i), outer);
        if (res >= 0)
            return res > 0;
    }
    return true;
}

inline bool containedIn(const ClipperLib::Path& inner, const ClipperLib::Path& outer)
{
    return containedIn(inner.size(), [&](std::size_t i) { return inner[i]; }, outer);
}

// Nests the contours of a result: each contour's parent is the smallest
// contour of the other orientation around it. The clipper can work this out
// itself (its PolyTree), but it does so by testing every contour again after
// each split of a contour, which with tens of thousands of pieces (a
// self-crossing outline) costs far more than the clip. Here each contour is
// tested only against those whose box holds its box, found through grids of
// halving cell sizes: a contour is listed at the finest grid whose cells are
// still as large as its box, so it lies in at most four cells there, and
// every box around a point is listed in that point's cell of some grid. A
// handful of contours are simply compared with each other. Returns the
// contours standing inside no other.
std::vector<std::size_t> nest(std::vector<Contour>& contours);

} // namespace geom::clipping
