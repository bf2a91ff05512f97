#pragma once

// Loops carried onto the clipper's integer grid (one unit per nanometre), the
// hashes of its coordinates and vertices, and which loops of an operand take
// part in a clip under the even-odd rule. Shared by the parts of the clipping
// code; nothing outside the geometry kernel sees the clipper's types.

#include "geometry/Clipping.h"
#include "geometry/EvenOddLoops.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace geom::clipping {

using ClipperLib::cInt;
using ClipperLib::IntPoint;

// Largest magnitude handed to the clipper; far beyond any card, far inside
// the clipper's own limit, so absurd coordinates from a damaged file are
// clamped instead of throwing.
inline constexpr double kCoordinateLimit = 1e15;

inline cInt toClipper(double v)
{
    double scaled = v * kClipperUnitsPerMm;
    if (std::isnan(scaled))
        return 0;
    if (scaled > kCoordinateLimit)
        scaled = kCoordinateLimit;
    if (scaled < -kCoordinateLimit)
        scaled = -kCoordinateLimit;
    // Rounded half away from zero, as llround does, without the call: the
    // limit lies far below 2^53, so the whole part and the rest are exact.
    const auto whole = static_cast<cInt>(scaled);
    const double rest = scaled - static_cast<double>(whole);
    return rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole;
}

// A loop carried onto the clipper's grid. Points closer together than the
// grid's step fall onto one grid point there, and a point landing where the
// one before it landed is dropped (the first of them stays, and so does the
// first point of the loop): every clip, offset and inside test sees the same
// loop, and a loop of a hundred thousand points a fraction of a nanometre
// apart reaches the clipper as the few points it really has. `kept`, when
// given, receives the numbers of the points that stay.
inline ClipperLib::Path toPath(const std::vector<Point2d>& points, std::vector<std::uint32_t>* kept = nullptr)
{
    ClipperLib::Path path;
    path.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const IntPoint at(toClipper(points[i].x), toClipper(points[i].y));
        if (!path.empty() && (at == path.back() || (i + 1 == points.size() && at == path.front())))
            continue;
        path.push_back(at);
        if (kept)
            kept->push_back(static_cast<std::uint32_t>(i));
    }
    return path;
}

inline std::size_t mixed(std::uint64_t h)
{
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
}

struct CoordinateHash {
    std::size_t operator()(cInt v) const noexcept { return mixed(static_cast<std::uint64_t>(v) * 0x9E3779B97F4A7C15ULL); }
};

struct VertexHash {
    std::size_t operator()(const IntPoint& p) const noexcept
    {
        return mixed(static_cast<std::uint64_t>(p.X) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(p.Y));
    }
};

// Which loops of one operand take part in a clip (see EvenOddLoops.h).
inline std::vector<bool> loopsTakingPart(const ClipperLib::Paths& paths)
{
    std::vector<const ClipperLib::Path*> loops;
    loops.reserve(paths.size());
    for (const auto& path : paths)
        loops.push_back(&path);
    const auto less = [](const IntPoint& a, const IntPoint& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); };
    return evenodd::loopsLeftByEvenOdd(loops, less, VertexHash{});
}

} // namespace geom::clipping
