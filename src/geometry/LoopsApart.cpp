// Whether two sets of clean loops lie apart, decided on the clipper's whole
// units without a clip (see LoopsApart.h).

#include "geometry/LoopsApart.h"

#include "geometry/Clipping.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace geom {
namespace {

struct Corner {
    std::int64_t x, y;
};

struct Ring {
    std::vector<Corner> corners;
    std::int64_t minX = 0, minY = 0, maxX = 0, maxY = 0;
};

std::vector<Ring> ringsOf(const Polygons& loops)
{
    std::vector<Ring> rings;
    rings.reserve(loops.size());
    for (const auto& loop : loops) {
        if (loop->points.empty())
            continue;
        Ring ring;
        ring.corners.reserve(loop->points.size());
        for (const Point2d& p : loop->points)
            ring.corners.push_back({clipperUnits(p.x), clipperUnits(p.y)});
        const auto [left, right] = std::minmax_element(ring.corners.begin(), ring.corners.end(),
                                                       [](const Corner& a, const Corner& b) { return a.x < b.x; });
        const auto [low, high] = std::minmax_element(ring.corners.begin(), ring.corners.end(),
                                                     [](const Corner& a, const Corner& b) { return a.y < b.y; });
        ring.minX = left->x;
        ring.maxX = right->x;
        ring.minY = low->y;
        ring.maxY = high->y;
        rings.push_back(std::move(ring));
    }
    return rings;
}

// The sign of the turn from a-b to a-c.
int turn(const Corner& a, const Corner& b, const Corner& c)
{
    const __int128 cross = static_cast<__int128>(b.x - a.x) * (c.y - a.y) - static_cast<__int128>(b.y - a.y) * (c.x - a.x);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

bool within(std::int64_t v, std::int64_t a, std::int64_t b)
{
    return std::min(a, b) <= v && v <= std::max(a, b);
}

// Whether p lies on the segment a-b, knowing it lies on its line.
bool onSegment(const Corner& p, const Corner& a, const Corner& b)
{
    return within(p.x, a.x, b.x) && within(p.y, a.y, b.y);
}

// Whether the closed segments a-b and c-d share a point.
bool sidesMeet(const Corner& a, const Corner& b, const Corner& c, const Corner& d)
{
    const int d1 = turn(c, d, a);
    const int d2 = turn(c, d, b);
    const int d3 = turn(a, b, c);
    const int d4 = turn(a, b, d);
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && onSegment(a, c, d)) || (d2 == 0 && onSegment(b, c, d)) || (d3 == 0 && onSegment(c, a, b)) ||
           (d4 == 0 && onSegment(d, a, b));
}

bool boxesMeet(const Ring& r, const Ring& s)
{
    return r.minX <= s.maxX && s.minX <= r.maxX && r.minY <= s.maxY && s.minY <= r.maxY;
}

// Whether a point on no side of the rings lies inside them by the even-odd
// rule: the sides crossing the ray to its right are counted.
bool inside(const Corner& p, const std::vector<Ring>& rings)
{
    bool in = false;
    for (const Ring& ring : rings) {
        if (p.x > ring.maxX || p.y < ring.minY || p.y > ring.maxY)
            continue;
        const std::size_t n = ring.corners.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Corner& a = ring.corners[i];
            const Corner& b = ring.corners[(i + 1) % n];
            if ((a.y > p.y) == (b.y > p.y))
                continue;
            const int side = turn(a, b, p);
            if (b.y > a.y ? side > 0 : side < 0)
                in = !in;
        }
    }
    return in;
}

} // namespace

bool lieApart(const Polygons& a, const Polygons& b, std::size_t maxSidePairs)
{
    const std::vector<Ring> first = ringsOf(a);
    const std::vector<Ring> second = ringsOf(b);
    std::size_t pairs = 0;
    for (const Ring& r : first)
        for (const Ring& s : second) {
            if (!boxesMeet(r, s))
                continue;
            pairs += r.corners.size() * s.corners.size();
            if (pairs > maxSidePairs)
                return false;
            const std::size_t n = r.corners.size();
            const std::size_t m = s.corners.size();
            for (std::size_t i = 0; i < n; ++i) {
                const Corner& p = r.corners[i];
                const Corner& q = r.corners[(i + 1) % n];
                if (std::max(p.x, q.x) < s.minX || std::min(p.x, q.x) > s.maxX || std::max(p.y, q.y) < s.minY ||
                    std::min(p.y, q.y) > s.maxY)
                    continue;
                for (std::size_t k = 0; k < m; ++k)
                    if (sidesMeet(p, q, s.corners[k], s.corners[(k + 1) % m]))
                        return false;
            }
        }
    // No sides meet: each ring lies wholly inside the other set or wholly
    // outside it, and one corner tells which.
    for (const Ring& r : first)
        if (inside(r.corners[0], second))
            return false;
    for (const Ring& s : second)
        if (inside(s.corners[0], first))
            return false;
    return true;
}

} // namespace geom
