#include "model/Clipping.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <unordered_map>

namespace geom {
namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;

// Largest magnitude handed to the clipper; far beyond any card, far inside
// the clipper's own limit, so absurd coordinates from a damaged file are
// clamped instead of throwing.
constexpr double kCoordinateLimit = 1e15;

cInt toClipper(double v)
{
    double scaled = v * kClipperUnitsPerMm;
    if (std::isnan(scaled))
        return 0;
    if (scaled > kCoordinateLimit)
        scaled = kCoordinateLimit;
    if (scaled < -kCoordinateLimit)
        scaled = -kCoordinateLimit;
    return static_cast<cInt>(std::llround(scaled));
}

struct IntPointHash {
    std::size_t operator()(const IntPoint& p) const noexcept
    {
        const auto x = static_cast<std::uint64_t>(p.X);
        const auto y = static_cast<std::uint64_t>(p.Y);
        return std::hash<std::uint64_t>{}(x * 0x9E3779B97F4A7C15ULL ^ (y + 0x632BE59BD9B4E019ULL));
    }
};

struct IntPointEqual {
    bool operator()(const IntPoint& a, const IntPoint& b) const noexcept
    {
        return a.X == b.X && a.Y == b.Y;
    }
};

// Converts operands into clipper paths and remembers, for every integer
// vertex, the floating-point point it came from.
class Conversion {
public:
    ClipperLib::Paths toPaths(const Polygons& loops)
    {
        ClipperLib::Paths paths;
        paths.reserve(loops.size());
        for (const auto& loop : loops) {
            ClipperLib::Path path;
            path.reserve(loop->points.size());
            for (const Point2d& p : loop->points) {
                IntPoint ip(toClipper(p.x), toClipper(p.y));
                originals_.emplace(ip, p);
                originalX_.emplace(ip.X, p.x);
                originalY_.emplace(ip.Y, p.y);
                path.push_back(ip);
            }
            paths.push_back(std::move(path));
        }
        return paths;
    }

    std::vector<Point2d> toPoints(const ClipperLib::Path& path) const
    {
        std::vector<Point2d> points;
        points.reserve(path.size());
        for (const IntPoint& ip : path) {
            auto it = originals_.find(ip);
            if (it != originals_.end())
                points.push_back(it->second);
            else
                points.push_back({original(originalX_, ip.X), original(originalY_, ip.Y)});
        }
        return points;
    }

private:
    // A new point where two axis-parallel edges cross (two grid lines) takes
    // each coordinate from the edge it lies on, so it stays a grid point.
    static double original(const std::unordered_map<cInt, double>& values, cInt v)
    {
        auto it = values.find(v);
        return it != values.end() ? it->second : static_cast<double>(v) / kClipperUnitsPerMm;
    }

    std::unordered_map<IntPoint, Point2d, IntPointHash, IntPointEqual> originals_;
    std::unordered_map<cInt, double> originalX_;
    std::unordered_map<cInt, double> originalY_;
};

void appendOutline(const ClipperLib::PolyNode& outline, const Conversion& conv, Polygons& out)
{
    out.add(conv.toPoints(outline.Contour), false);
    for (const ClipperLib::PolyNode* hole : outline.Childs)
        out.add(conv.toPoints(hole->Contour), true);
    for (const ClipperLib::PolyNode* hole : outline.Childs)
        for (const ClipperLib::PolyNode* island : hole->Childs)
            appendOutline(*island, conv, out);
}

Polygons execute(ClipperLib::ClipType type, const Polygons& subject, const Polygons& clip)
{
    Conversion conv;
    ClipperLib::Clipper clipper;
    // Touching parts come out as separate outlines, never as one contour
    // pinched at a point; the tessellator and the pattern both want simple loops.
    clipper.StrictlySimple(true);
    clipper.AddPaths(conv.toPaths(subject), ClipperLib::ptSubject, true);
    clipper.AddPaths(conv.toPaths(clip), ClipperLib::ptClip, true);

    ClipperLib::PolyTree tree;
    clipper.Execute(type, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);

    Polygons out;
    for (const ClipperLib::PolyNode* outline : tree.Childs)
        appendOutline(*outline, conv, out);
    return out;
}

} // namespace

Polygons intersection(const Polygons& subject, const Polygons& clip)
{
    return execute(ClipperLib::ctIntersection, subject, clip);
}

Polygons difference(const Polygons& subject, const Polygons& clip)
{
    return execute(ClipperLib::ctDifference, subject, clip);
}

Polygons unite(const Polygons& subject, const Polygons& clip)
{
    return execute(ClipperLib::ctUnion, subject, clip);
}

double signedArea(const std::vector<Point2d>& points)
{
    double twice = 0.0;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point2d& p = points[i];
        const Point2d& q = points[(i + 1) % n];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice * 0.5;
}

double area(const Polygons& loops)
{
    // A union with nothing resolves the even-odd rule into outlines and
    // holes, whose areas then simply add up.
    const Polygons resolved = unite(loops, Polygons());
    double total = 0.0;
    for (const auto& loop : resolved) {
        const double a = std::fabs(signedArea(loop->points));
        total += loop->isHole ? -a : a;
    }
    return total;
}

} // namespace geom
