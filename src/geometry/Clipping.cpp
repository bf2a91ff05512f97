// Boolean operations, growing, containment and area of loops through the
// integer clipper (see Clipping.h for the rules every result keeps).

#include "geometry/Clipping.h"

#include "geometry/ClipperConversion.h"
#include "geometry/ClipperPaths.h"
#include "geometry/ContourNesting.h"
#include "geometry/LowPoints.h"
#include "geometry/RingSplitting.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace geom {
namespace {

using ClipperLib::IntPoint;
using clipping::containedIn;
using clipping::Contour;
using clipping::Conversion;
using clipping::nest;
using clipping::splitTouchingRings;
using clipping::toClipper;
using clipping::toPath;

void appendOutline(const std::vector<Contour>& contours, std::size_t outline, Conversion& conv, Polygons& out)
{
    out.add(conv.toPoints(*contours[outline].path), false);
    for (const std::size_t hole : contours[outline].children)
        out.add(conv.toPoints(*contours[hole].path), true);
    for (const std::size_t hole : contours[outline].children)
        for (const std::size_t island : contours[hole].children)
            appendOutline(contours, island, conv, out);
}

// One side of a clip: loops of one face or several. Under the even-odd rule
// all loops of the side count together; a union side takes clean parts
// (see Clipping.h) and covers what any of them covers.
struct Side {
    std::vector<const Polygons*> parts;
    bool unionOfClean = false;
};

// Where a loop turns from falling to rising along y (or along x), as the
// clipper's sweep meets it.
std::size_t lowPoints(const ClipperLib::Path& path, bool alongX)
{
    return lowPointCount(path, [alongX](const IntPoint& p) { return static_cast<std::int64_t>(alongX ? p.X : p.Y); });
}

// The clipper sweeps along y, and every low point of a loop starts a bound
// of its own. Where bounds of different output loops meet it joins the two
// loops, and its bookkeeping of those joins grows with the square of their
// number: a comb of thousands of fine teeth, worse still one cut along the
// line of its gaps, keeps it busy for minutes. Turned a quarter, the sweep
// runs along x instead; where the loops have many times fewer low points that
// way, the clip is made turned, which gives the same loops. Designs as
// people draw them have about as many low points either way and are clipped
// as they stand.
constexpr std::size_t kManyLowPoints = 512;

bool betterTurned(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip)
{
    std::size_t alongY = 0;
    for (const ClipperLib::Paths* paths : {&subject, &clip})
        for (const ClipperLib::Path& path : *paths)
            alongY += lowPoints(path, false);
    if (alongY <= kManyLowPoints)
        return false;
    std::size_t alongX = 0;
    for (const ClipperLib::Paths* paths : {&subject, &clip})
        for (const ClipperLib::Path& path : *paths)
            alongX += lowPoints(path, true);
    return 4 * alongX < alongY;
}

// A quarter turn anticlockwise and back: exact on the clipper's grid, and
// loops keep their sense of turning.
void turn(ClipperLib::Paths& paths)
{
    for (ClipperLib::Path& path : paths)
        for (IntPoint& p : path)
            p = IntPoint(-p.Y, p.X);
}

void turnBack(ClipperLib::Paths& paths)
{
    for (ClipperLib::Path& path : paths)
        for (IntPoint& p : path)
            p = IntPoint(p.Y, -p.X);
}

Polygons execute(ClipperLib::ClipType type, const Side& subject, const Side& clip)
{
    Conversion conv;
    ClipperLib::Clipper clipper;
    // Points on a straight side stay: two parts touching there become two
    // loops sharing that point (see RingSplitter).
    clipper.PreserveCollinear(true);
    ClipperLib::Paths subjectPaths = conv.toPaths(subject.parts, !subject.unionOfClean);
    ClipperLib::Paths clipPaths = conv.toPaths(clip.parts, !clip.unionOfClean);
    const bool turned = betterTurned(subjectPaths, clipPaths);
    if (turned) {
        turn(subjectPaths);
        turn(clipPaths);
    }
    clipper.AddPaths(subjectPaths, ClipperLib::ptSubject, true);
    clipper.AddPaths(clipPaths, ClipperLib::ptClip, true);

    // The contours come in the clipper's own order, the same order in which
    // it would hang them into a PolyTree.
    ClipperLib::Paths paths;
    const auto fill = [](const Side& side) { return side.unionOfClean ? ClipperLib::pftNonZero : ClipperLib::pftEvenOdd; };
    clipper.Execute(type, paths, fill(subject), fill(clip));
    if (turned)
        turnBack(paths);
    splitTouchingRings(paths);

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

std::int64_t clipperUnits(double mm)
{
    return toClipper(mm);
}

Polygons intersection(const Polygons& subject, const Polygons& clip)
{
    return execute(ClipperLib::ctIntersection, {{&subject}}, {{&clip}});
}

Polygons difference(const Polygons& subject, const Polygons& clip)
{
    return execute(ClipperLib::ctDifference, {{&subject}}, {{&clip}});
}

Polygons unite(const Polygons& subject, const Polygons& clip)
{
    return execute(ClipperLib::ctUnion, {{&subject}}, {{&clip}});
}

Polygons uniteClean(const std::vector<const Polygons*>& parts)
{
    return execute(ClipperLib::ctUnion, {parts, true}, {});
}

Polygons subtractClean(const Polygons& subject, const std::vector<const Polygons*>& clean)
{
    return execute(ClipperLib::ctDifference, {{&subject}}, {clean, true});
}

Polygons subtractFromClean(const std::vector<const Polygons*>& clean, const Polygons& clip)
{
    return execute(ClipperLib::ctDifference, {clean, true}, {{&clip}});
}

Polygons intersectClean(const Polygons& subject, const std::vector<const Polygons*>& clean)
{
    return execute(ClipperLib::ctIntersection, {{&subject}}, {clean, true});
}

Polygons grown(const Polygons& clean, double distance)
{
    ClipperLib::Paths paths;
    for (const auto& loop : clean)
        paths.push_back(toPath(loop->points));
    ClipperLib::ClipperOffset offset;
    offset.AddPaths(paths, ClipperLib::jtSquare, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    offset.Execute(out, distance * kClipperUnitsPerMm);
    Polygons result;
    for (const ClipperLib::Path& path : out) {
        std::vector<Point2d> points;
        points.reserve(path.size());
        for (const IntPoint& p : path)
            points.push_back({static_cast<double>(p.X) / kClipperUnitsPerMm, static_cast<double>(p.Y) / kClipperUnitsPerMm});
        result.add(std::move(points), ClipperLib::Area(path) < 0);
    }
    return result;
}

struct LoopInterior::Path {
    ClipperLib::Path points;
};

LoopInterior::LoopInterior(const Polygon& outer) : path_(std::make_unique<Path>(Path{toPath(outer.points)})) {}

LoopInterior::~LoopInterior() = default;

bool LoopInterior::holds(const Polygon& inner) const
{
    // The inner loop's points are carried over one at a time: the first
    // mostly decides.
    const auto pointAt = [&](std::size_t i) { return IntPoint(toClipper(inner.points[i].x), toClipper(inner.points[i].y)); };
    return containedIn(inner.points.size(), pointAt, path_->points);
}

bool liesInside(const Polygon& inner, const Polygon& outer)
{
    return LoopInterior(outer).holds(inner);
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
