#pragma once

#include "geometry/Polygon.h"

#include <algorithm>
#include <limits>

namespace structure {

// An axis-parallel box around sheet points; empty until a point is added.
struct Box {
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = std::numeric_limits<double>::lowest();

    bool empty() const { return minX > maxX; }

    // Whether the boxes share some area: boxes that merely touch cannot
    // take area from each other.
    bool overlaps(const Box& o) const
    {
        return !empty() && !o.empty() && minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
    }

    // Whether the closed boxes meet, if only at a side or a corner.
    bool touches(const Box& o) const
    {
        return !empty() && !o.empty() && minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }

    // Whether the closed box holds all of `o`.
    bool holds(const Box& o) const
    {
        return minX <= o.minX && minY <= o.minY && o.maxX <= maxX && o.maxY <= maxY;
    }

    void add(const Point2d& p)
    {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }

    // Grows to hold all of `o` too (an empty `o` changes nothing).
    void include(const Box& o)
    {
        minX = std::min(minX, o.minX);
        minY = std::min(minY, o.minY);
        maxX = std::max(maxX, o.maxX);
        maxY = std::max(maxY, o.maxY);
    }

    Box grown(double margin) const
    {
        return empty() ? *this : Box{minX - margin, minY - margin, maxX + margin, maxY + margin};
    }
};

inline Box boundsOf(const geom::Polygon& loop)
{
    Box b;
    for (const Point2d& p : loop.points)
        b.add(p);
    return b;
}

inline Box boundsOf(const geom::Polygons& loops)
{
    Box b;
    for (const auto& loop : loops)
        for (const Point2d& p : loop->points)
            b.add(p);
    return b;
}

// The box of a piece's loops. The clipper puts every hole within the
// outline around it, so the outlines alone give the box, without reading
// the points of every hole (a back may hold thousands). Loops without an
// outline are read whole.
inline Box boundsOfPiece(const geom::Polygons& loops)
{
    Box b;
    bool outline = false;
    for (const auto& loop : loops)
        if (!loop->isHole) {
            outline = true;
            for (const Point2d& p : loop->points)
                b.add(p);
        }
    return outline ? b : boundsOf(loops);
}

} // namespace structure
