/*
 * Merges the loops of a face into one even-odd area with the clipper, but only when two different
 * loops share a point on the clipper's grid; otherwise it gives nothing. Corners are first hashed
 * on that grid as a cheap test. Only then do all loops go into a union. The resulting polygon tree
 * is flattened back into loops in mm.
 */
#include "geometry/TouchingLoops.h"

#include "geometry/ClipperConversion.h"
#include "geometry/ClipperPaths.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace geom {

using namespace clipping;

namespace {

// Whether two of the loops have a point in common on the clipper's grid.
// Told before any loop is handed to the clipper: most pieces have none.
bool twoLoopsMeet(const Polygons& loops)
{
    // Each corner keeps the index of its loop, so a point repeated within one loop does not count
    // as a meeting.
    struct Corner {
        IntPoint at;
        std::uint32_t loop;
    };
    std::size_t count = 0;
    for (const auto& loop : loops)
        count += loop->points.size();
    std::vector<Corner> corners;
    corners.reserve(count);
    for (std::size_t l = 0; l < loops.size(); ++l)
        for (const Point2d& p : loops[l].points)
            corners.push_back({IntPoint(toClipper(p.x), toClipper(p.y)), static_cast<std::uint32_t>(l)});
    // Holds, for each distinct grid point, the index of its first corner. A later corner at that
    // point is compared only with that first one's loop.
    FirstIndexTable first;
    first.reset(corners.size());
    for (std::uint32_t i = 0; i < corners.size(); ++i) {
        const IntPoint& p = corners[i].at;
        const std::size_t hash = VertexHash{}(p);
        const auto same = [&](std::uint32_t j) { return corners[j].at == p; };
        if (const std::uint32_t* met = first.find(hash, same)) {
            if (corners[*met].loop != corners[i].loop)
                return true;
        } else {
            first.insert(hash, i, same);
        }
    }
    return false;
}

// Walks the tree depth-first and scales each contour from clipper units back to mm. Each contour
// is followed by those nested inside it, so every outline comes before its holes.
void addContours(const ClipperLib::PolyNode& node, Polygons& out)
{
    for (const ClipperLib::PolyNode* child : node.Childs) {
        std::vector<Point2d> points;
        points.reserve(child->Contour.size());
        for (const IntPoint& p : child->Contour)
            points.push_back({static_cast<double>(p.X) / kClipperUnitsPerMm, static_cast<double>(p.Y) / kClipperUnitsPerMm});
        out.add(std::move(points), child->IsHole());
        addContours(*child, out);
    }
}

} // namespace

std::optional<Polygons> withTouchingLoopsMerged(const Polygons& loops)
{
    // Fewer than two loops cannot meet, and when none meet no union is run.
    if (loops.size() < 2 || !twoLoopsMeet(loops))
        return std::nullopt;
    ClipperLib::Paths paths;
    paths.reserve(loops.size());
    for (const auto& loop : loops)
        paths.push_back(toPath(loop->points));
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree area;
    // The loops are unioned as subjects only. Even-odd filling makes a loop inside another a hole,
    // whatever its flag says.
    clipper.Execute(ClipperLib::ctUnion, area, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    Polygons merged;
    addContours(area, merged);
    return merged;
}

} // namespace geom
