// Loops and sets of loops, and the plain tests on one loop (see Polygon.h).

#include "geometry/Polygon.h"

#include <algorithm>

namespace geom {

Polygon::Polygon(std::vector<Point2d> pts, bool hole)
    : points(std::move(pts)), isHole(hole)
{
}

// Deep copy: each loop is cloned into a new unique_ptr, so the copy shares no Polygon with
// `other`.
Polygons::Polygons(const Polygons& other)
{
    loops_.reserve(other.loops_.size());
    for (const auto& loop : other.loops_)
        loops_.push_back(std::make_unique<Polygon>(*loop));
}

Polygons& Polygons::operator=(const Polygons& other)
{
    if (this != &other) {
        // Copying into a temporary first means that if a copy throws partway, this object keeps
        // its old loops.
        Polygons copy(other);
        loops_ = std::move(copy.loops_);
    }
    return *this;
}

Polygon& Polygons::add(std::vector<Point2d> pts, bool hole)
{
    loops_.push_back(std::make_unique<Polygon>(std::move(pts), hole));
    // The returned reference stays valid when more loops are added, since each loop lives on the
    // heap and only the pointers move.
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

Polygons rectangle(double x0, double y0, double x1, double y1)
{
    Polygons r;
    r.add({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, false);
    return r;
}

bool sideMeetsBox(const Polygon& loop, double x0, double y0, double x1, double y1)
{
    const std::size_t n = loop.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point2d& a = loop.points[i];
        const Point2d& b = loop.points[(i + 1) % n];
        // Only the side's bounding box is compared with the box, so a slanted side passing just
        // beside a corner still counts as meeting it.
        if (std::max(a.x, b.x) >= x0 && std::min(a.x, b.x) <= x1 && std::max(a.y, b.y) >= y0 && std::min(a.y, b.y) <= y1)
            return true;
    }
    return false;
}

bool encloses(const Polygon& loop, const Point2d& p)
{
    bool in = false;
    const auto& pts = loop.points;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
            p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            in = !in;
    return in;
}

} // namespace geom
