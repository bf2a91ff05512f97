#include "model/Clipping.h"

#include "model/EvenOddLoops.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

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

// Which loops of one operand take part in a clip (see EvenOddLoops.h).
std::vector<bool> loopsTakingPart(const ClipperLib::Paths& paths)
{
    std::vector<const ClipperLib::Path*> loops;
    loops.reserve(paths.size());
    for (const auto& path : paths)
        loops.push_back(&path);
    const auto less = [](const IntPoint& a, const IntPoint& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); };
    return evenodd::loopsLeftByEvenOdd(loops, less, IntPointHash{});
}

// Converts operands into clipper paths and remembers, for every integer
// vertex, the floating-point point it came from.
class Conversion {
public:
    ClipperLib::Paths toPaths(const Polygons& loops)
    {
        ClipperLib::Paths all;
        all.reserve(loops.size());
        for (const auto& loop : loops) {
            ClipperLib::Path path;
            path.reserve(loop->points.size());
            for (const Point2d& p : loop->points)
                path.emplace_back(toClipper(p.x), toClipper(p.y));
            all.push_back(std::move(path));
        }
        const std::vector<bool> keep = loopsTakingPart(all);

        ClipperLib::Paths paths;
        paths.reserve(all.size());
        std::size_t i = 0;
        for (const auto& loop : loops) {
            if (keep[i]) {
                const ClipperLib::Path& path = all[i];
                for (std::size_t k = 0; k < path.size(); ++k) {
                    const Point2d& p = loop->points[k];
                    originals_.emplace(path[k], p);
                    originalX_.emplace(path[k].X, p.x);
                    originalY_.emplace(path[k].Y, p.y);
                }
                paths.push_back(std::move(all[i]));
            }
            ++i;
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

// One contour of a clipping result and where it stands among the others.
struct Contour {
    const ClipperLib::Path* path = nullptr;
    bool outerByOrientation = true;
    double area = 0.0;  // absolute
    cInt minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::vector<std::size_t> children;  // in result order
};

bool boxContains(const Contour& outer, const Contour& inner)
{
    return outer.minX <= inner.minX && outer.minY <= inner.minY && inner.maxX <= outer.maxX && inner.maxY <= outer.maxY;
}

// Whether `inner` lies inside `outer`: decided by its first point that is
// not on the outer's boundary, as the clipper itself decides it.
bool containedIn(const ClipperLib::Path& inner, const ClipperLib::Path& outer)
{
    for (const IntPoint& p : inner) {
        const int res = ClipperLib::PointInPolygon(p, outer);
        if (res >= 0)
            return res > 0;
    }
    return true;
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
std::vector<std::size_t> nest(std::vector<Contour>& contours)
{
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> roots;
    if (contours.empty())
        return roots;

    constexpr std::size_t kFew = 16;
    const bool few = contours.size() <= kFew;
    double minX = static_cast<double>(contours[0].minX), minY = static_cast<double>(contours[0].minY);
    double span = 1.0;
    for (const Contour& c : contours) {
        minX = std::min(minX, static_cast<double>(c.minX));
        minY = std::min(minY, static_cast<double>(c.minY));
    }
    for (const Contour& c : contours)
        span = std::max({span, static_cast<double>(c.maxX) - minX + 1.0, static_cast<double>(c.maxY) - minY + 1.0});

    constexpr int kLevels = 48;
    const auto cellSize = [&](int level) { return std::ldexp(span, -level); };
    const auto cellOf = [&](int level, double v, double origin) {
        return static_cast<std::uint64_t>((v - origin) / cellSize(level));
    };
    // Cells of different grids may share a key; the listed cell is checked.
    const auto key = [](int level, std::uint64_t cx, std::uint64_t cy) {
        return (static_cast<std::uint64_t>(level) * 0x9E3779B97F4A7C15ULL) ^ (cx * 0x100000001B3ULL) ^ (cy << 1);
    };
    struct Listed {
        int level;
        std::uint64_t cx, cy;
        std::size_t contour;
    };
    std::unordered_map<std::uint64_t, std::vector<Listed>> grid;
    int finest = 0;
    for (std::size_t i = 0; i < contours.size() && !few; ++i) {
        const Contour& c = contours[i];
        const double size = std::max({1.0, static_cast<double>(c.maxX - c.minX), static_cast<double>(c.maxY - c.minY)});
        int level = 0;
        while (level + 1 < kLevels && cellSize(level + 1) >= size)
            ++level;
        finest = std::max(finest, level);
        const std::uint64_t x0 = cellOf(level, static_cast<double>(c.minX), minX);
        const std::uint64_t x1 = cellOf(level, static_cast<double>(c.maxX), minX);
        const std::uint64_t y0 = cellOf(level, static_cast<double>(c.minY), minY);
        const std::uint64_t y1 = cellOf(level, static_cast<double>(c.maxY), minY);
        for (std::uint64_t cx = x0; cx <= x1; ++cx)
            for (std::uint64_t cy = y0; cy <= y1; ++cy)
                grid[key(level, cx, cy)].push_back({level, cx, cy, i});
    }

    std::vector<std::size_t> candidates;
    std::vector<std::size_t> parents(contours.size(), kNone);
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const Contour& c = contours[i];
        candidates.clear();
        const auto consider = [&](std::size_t j) {
            const Contour& d = contours[j];
            if (j != i && d.outerByOrientation != c.outerByOrientation && d.area >= c.area && boxContains(d, c))
                candidates.push_back(j);
        };
        if (few)
            for (std::size_t j = 0; j < contours.size(); ++j)
                consider(j);
        // Any box holding this one holds its lower corner.
        const double x = static_cast<double>(c.minX), y = static_cast<double>(c.minY);
        for (int level = 0; level <= finest && !few; ++level) {
            const std::uint64_t cx = cellOf(level, x, minX);
            const std::uint64_t cy = cellOf(level, y, minY);
            const auto it = grid.find(key(level, cx, cy));
            if (it == grid.end())
                continue;
            for (const Listed& l : it->second)
                if (l.level == level && l.cx == cx && l.cy == cy)
                    consider(l.contour);
        }
        std::sort(candidates.begin(), candidates.end(), [&](std::size_t a, std::size_t b) {
            return contours[a].area < contours[b].area || (contours[a].area == contours[b].area && a < b);
        });
        for (const std::size_t j : candidates)
            if (containedIn(*c.path, *contours[j].path)) {
                parents[i] = j;
                break;
            }
    }
    for (std::size_t i = 0; i < contours.size(); ++i) {
        if (parents[i] == kNone)
            roots.push_back(i);
        else
            contours[parents[i]].children.push_back(i);
    }
    return roots;
}

void appendOutline(const std::vector<Contour>& contours, std::size_t outline, const Conversion& conv, Polygons& out)
{
    out.add(conv.toPoints(*contours[outline].path), false);
    for (const std::size_t hole : contours[outline].children)
        out.add(conv.toPoints(*contours[hole].path), true);
    for (const std::size_t hole : contours[outline].children)
        for (const std::size_t island : contours[hole].children)
            appendOutline(contours, island, conv, out);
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

    // The contours come in the clipper's own order, the same order in which
    // it would hang them into a PolyTree.
    ClipperLib::Paths paths;
    clipper.Execute(type, paths, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);

    std::vector<Contour> contours;
    contours.reserve(paths.size());
    for (const ClipperLib::Path& path : paths) {
        if (path.size() < 3)
            continue;
        Contour c;
        c.path = &path;
        const double signedArea = ClipperLib::Area(path);
        c.outerByOrientation = signedArea > 0;
        c.area = std::fabs(signedArea);
        c.minX = c.maxX = path[0].X;
        c.minY = c.maxY = path[0].Y;
        for (const IntPoint& p : path) {
            c.minX = std::min(c.minX, p.X);
            c.maxX = std::max(c.maxX, p.X);
            c.minY = std::min(c.minY, p.Y);
            c.maxY = std::max(c.maxY, p.Y);
        }
        contours.push_back(std::move(c));
    }

    Polygons out;
    for (const std::size_t outline : nest(contours))
        appendOutline(contours, outline, conv, out);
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
