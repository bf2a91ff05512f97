#pragma once

#include "geometry/Points.h"
#include "geometry/Polygon.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// What the memos of the design check compare their results by: numbers to
// the last bit, so that a result is found again only for exactly what it
// was found for (0 and -0 differ, and so does any number that is not one
// from another). The hash only picks the candidates.
namespace check::exact {

inline constexpr std::uint64_t kHashStart = 0xcbf29ce484222325ULL;

inline std::uint64_t bitsOf(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

inline void mix(std::uint64_t& hash, std::uint64_t value)
{
    // FNV-1a over the value's eight bytes at once, then spread.
    hash = (hash ^ value) * 0x100000001b3ULL;
    hash ^= hash >> 29;
}

inline void mix(std::uint64_t& hash, const Point2d& p)
{
    mix(hash, bitsOf(p.x));
    mix(hash, bitsOf(p.y));
}

inline bool sameBits(double a, double b)
{
    return bitsOf(a) == bitsOf(b);
}

inline bool sameBits(const Point2d& a, const Point2d& b)
{
    return sameBits(a.x, b.x) && sameBits(a.y, b.y);
}

// Loops as a face holds them (geom::Polygons) or as a list of the loops of
// other faces (pointers to geom::Polygon): either way `loop->` reaches one.
template <typename Loops>
void mixLoops(std::uint64_t& hash, const Loops& loops)
{
    mix(hash, loops.size());
    for (const auto& loop : loops) {
        mix(hash, loop->isHole ? 1 : 0);
        mix(hash, loop->points.size());
        for (const Point2d& p : loop->points)
            mix(hash, p);
    }
}

// A copy of loops as a memo keeps them, compared with loops bit for bit.
struct KeptLoops {
    std::vector<std::vector<Point2d>> points;
    std::vector<bool> holes;

    template <typename Loops>
    static KeptLoops of(const Loops& loops)
    {
        KeptLoops kept;
        kept.points.reserve(loops.size());
        kept.holes.reserve(loops.size());
        for (const auto& loop : loops) {
            kept.points.push_back(loop->points);
            kept.holes.push_back(loop->isHole);
        }
        return kept;
    }

    template <typename Loops>
    bool matches(const Loops& loops) const
    {
        if (points.size() != loops.size())
            return false;
        std::size_t l = 0;
        for (const auto& loop : loops) {
            const std::vector<Point2d>& kept = points[l];
            if (holes[l] != loop->isHole || kept.size() != loop->points.size())
                return false;
            for (std::size_t i = 0; i < kept.size(); ++i)
                if (!sameBits(kept[i], loop->points[i]))
                    return false;
            ++l;
        }
        return true;
    }
};

} // namespace check::exact
