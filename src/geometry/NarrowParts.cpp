#include "geometry/NarrowParts.h"

#include "geometry/ClipperPaths.h"

#include <cmath>
#include <vector>

namespace geom {

using namespace clipping;

namespace {

// How far a mitered corner may reach, in offsets: enough for corners down to
// about a tenth of a degree, so that sharp tips come back whole instead of
// being reported as narrow.
constexpr double kMiterLimit = 1000.0;

ClipperLib::Paths offset(const ClipperLib::Paths& paths, double delta)
{
    ClipperLib::ClipperOffset offsetter(kMiterLimit);
    offsetter.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    offsetter.Execute(out, delta);
    return out;
}

} // namespace

Polygons narrowParts(const Polygons& loops, double width)
{
    Polygons result;
    if (!(width > 0.0))
        return result;
    ClipperLib::Paths given;
    given.reserve(loops.size());
    for (const auto& loop : loops)
        given.push_back(toPath(loop->points));
    // The offsetting takes outlines anticlockwise and holes clockwise; a
    // union by the even-odd rule makes them so, whatever they were.
    ClipperLib::Paths area;
    {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(given, ClipperLib::ptSubject, true);
        clipper.Execute(ClipperLib::ctUnion, area, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    }
    if (area.empty())
        return result;

    const double half = width / 2.0 * kClipperUnitsPerMm;
    const ClipperLib::Paths opened = offset(offset(area, -half), half);

    ClipperLib::PolyTree lost;
    ClipperLib::Clipper clipper;
    clipper.AddPaths(area, ClipperLib::ptSubject, true);
    clipper.AddPaths(opened, ClipperLib::ptClip, true);
    clipper.Execute(ClipperLib::ctDifference, lost, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    // Each outline of the lost area with its holes, kept when it is more
    // than rounding.
    const double smallest = width * width / 100.0 * kClipperUnitsPerMm * kClipperUnitsPerMm;
    for (const ClipperLib::PolyNode* outline = lost.GetFirst(); outline; outline = outline->GetNext()) {
        if (outline->IsHole())
            continue;
        double covered = ClipperLib::Area(outline->Contour);
        for (const ClipperLib::PolyNode* hole : outline->Childs)
            covered += ClipperLib::Area(hole->Contour);
        if (std::abs(covered) < smallest)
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

} // namespace geom
