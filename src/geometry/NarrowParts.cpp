#include "geometry/NarrowParts.h"

#include "geometry/ClipperPaths.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace geom {

using namespace clipping;

namespace {

// How far a mitered corner may reach, in offsets: enough for corners down to
// about a tenth of a degree, so that sharp tips come back whole instead of
// being reported as narrow.
constexpr double kMiterLimit = 1000.0;

// How far the round corners made in shrinking may stray from the circle (mm):
// fine enough that growing them back loses far less than a part worth telling.
constexpr double kArcTolerance = 0.001;

// Round corners meant to be seen (the paper a disc does not reach) need not
// be as fine as the search for narrow parts: a hundredth of a millimetre.
constexpr double kVisibleArcTolerance = 0.01;

ClipperLib::Paths offset(const ClipperLib::Paths& paths, double delta, ClipperLib::JoinType corners,
                         double arcTolerance = kArcTolerance)
{
    ClipperLib::ClipperOffset offsetter(kMiterLimit, arcTolerance * kClipperUnitsPerMm);
    offsetter.AddPaths(paths, corners, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    offsetter.Execute(out, delta);
    return out;
}

// The loops' area by the even-odd rule, outlines anticlockwise and holes
// clockwise as the offsetting takes them, whatever way they ran.
ClipperLib::Paths evenOddArea(const Polygons& loops)
{
    ClipperLib::Paths given;
    given.reserve(loops.size());
    for (const auto& loop : loops)
        given.push_back(toPath(loop->points));
    ClipperLib::Paths area;
    ClipperLib::Clipper clipper;
    clipper.AddPaths(given, ClipperLib::ptSubject, true);
    clipper.Execute(ClipperLib::ctUnion, area, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return area;
}

} // namespace

Polygons narrowParts(const Polygons& loops, double width)
{
    Polygons result;
    if (!(width > 0.0))
        return result;
    const ClipperLib::Paths area = evenOddArea(loops);
    if (area.empty())
        return result;

    const double half = width / 2.0 * kClipperUnitsPerMm;
    // Shrinking rounds the paper round its inner corners, so that the neck
    // between two notches goes as a strip does; growing back mitres, so that
    // outer corners come back sharp, and inner ones close up again.
    const ClipperLib::Paths opened = offset(offset(area, -half, ClipperLib::jtRound), half, ClipperLib::jtMiter);

    ClipperLib::PolyTree lost;
    ClipperLib::Clipper clipper;
    clipper.AddPaths(area, ClipperLib::ptSubject, true);
    clipper.AddPaths(opened, ClipperLib::ptClip, true);
    clipper.Execute(ClipperLib::ctDifference, lost, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    // Each outline of the lost area with its holes, kept when it is more
    // than rounding: a part of some area, and not a sliver along the paper
    // that the mitred corners missed by a hair where a short side vanished
    // in the shrinking (its mean thickness, twice the area over the
    // perimeter, a small share of the width).
    const double unitsPerMm2 = kClipperUnitsPerMm * kClipperUnitsPerMm;
    const double smallest = width * width / 100.0 * unitsPerMm2;
    const double thinnest = width / 20.0 * kClipperUnitsPerMm;
    const auto perimeter = [](const ClipperLib::Path& path) {
        double length = 0.0;
        for (std::size_t k = 0; k < path.size(); ++k) {
            const IntPoint& a = path[k];
            const IntPoint& b = path[(k + 1) % path.size()];
            length += std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
        }
        return length;
    };
    for (const ClipperLib::PolyNode* outline = lost.GetFirst(); outline; outline = outline->GetNext()) {
        if (outline->IsHole())
            continue;
        double covered = ClipperLib::Area(outline->Contour);
        double around = perimeter(outline->Contour);
        for (const ClipperLib::PolyNode* hole : outline->Childs) {
            covered += ClipperLib::Area(hole->Contour);
            around += perimeter(hole->Contour);
        }
        covered = std::abs(covered);
        if (covered < smallest || 2.0 * covered < thinnest * around)
            continue;
        const auto add = [&result](const ClipperLib::Path& path, bool hole) {
            std::vector<Point2d> points;
            points.reserve(path.size());
            for (const IntPoint& p : path)
                points.push_back({static_cast<double>(p.X) / kClipperUnitsPerMm, static_cast<double>(p.Y) / kClipperUnitsPerMm});
            result.add(std::move(points), hole);
        };
        add(outline->Contour, false);
        for (const ClipperLib::PolyNode* hole : outline->Childs)
            add(hole->Contour, true);
    }
    return result;
}

Polygons outOfReach(const Polygons& loops, double width)
{
    Polygons result;
    if (!(width > 0.0) || loops.empty())
        return result;
    const ClipperLib::Paths area = evenOddArea(loops);
    const double half = width / 2.0 * kClipperUnitsPerMm;
    const ClipperLib::Paths reached = offset(offset(area, -half, ClipperLib::jtRound, kVisibleArcTolerance), half,
                                             ClipperLib::jtRound, kVisibleArcTolerance);
    ClipperLib::Paths lost;
    ClipperLib::Clipper clipper;
    clipper.AddPaths(area, ClipperLib::ptSubject, true);
    clipper.AddPaths(reached, ClipperLib::ptClip, true);
    clipper.Execute(ClipperLib::ctDifference, lost, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    for (const ClipperLib::Path& path : lost) {
        std::vector<Point2d> points;
        points.reserve(path.size());
        for (const IntPoint& p : path)
            points.push_back({static_cast<double>(p.X) / kClipperUnitsPerMm, static_cast<double>(p.Y) / kClipperUnitsPerMm});
        result.add(std::move(points), !ClipperLib::Orientation(path));
    }
    return result;
}

} // namespace geom
