/*
 * Loops are owned through unique pointers, so copying a Polygons copies every loop one by one; a
 * copied Polygon takes the points and hole flag but starts with empty savedPoints.
 */
#include "model/Polygon.h"

namespace geom {

Polygon::Polygon(std::vector<Point2d> pts, bool hole)
    : points(std::move(pts)), isHole(hole)
{
}

Polygon::Polygon(const Polygon& other)
    : points(other.points), isHole(other.isHole)
{
}

Polygon& Polygon::operator=(const Polygon& other)
{
    points = other.points;
    savedPoints.clear();
    isHole = other.isHole;
    return *this;
}

Polygons::Polygons(const Polygons& other)
{
    loops_.reserve(other.loops_.size());
    for (const auto& loop : other.loops_)
        loops_.push_back(std::make_unique<Polygon>(*loop));
}

Polygons& Polygons::operator=(const Polygons& other)
{
    if (this != &other) {
        // Copying into a temporary first leaves this set untouched if a copy throws, and the check
        // spares self-assignment the work.
        Polygons copy(other);
        loops_ = std::move(copy.loops_);
    }
    return *this;
}

Polygon& Polygons::add(std::vector<Point2d> pts, bool hole)
{
    loops_.push_back(std::make_unique<Polygon>(std::move(pts), hole));
    return *loops_.back();
}

int Polygons::outlineCount() const
{
    int n = 0;
    for (const auto& loop : loops_)
        if (!loop->isHole)
            ++n;
    return n;
}

} // namespace geom
