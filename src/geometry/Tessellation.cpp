// Tessellation of faces of any size: large regions are cut into strips or
// cells by the clipper first, and every part goes to the GLU tessellator
// (GluTessellation.h) on its own.

#include "geometry/Tessellation.h"

#include "geometry/Clipping.h"
#include "geometry/GluTessellation.h"

#include <algorithm>
#include <cmath>

namespace {

using geom::tessellateWithGlu;

// Regions with more points than this are not given to the tessellator
// whole: its time grows with the square of the points, or faster, where it
// joins ever larger faces (long outlines in steps, many holes). They are
// cut into strips of about a hundred points each first.
constexpr std::size_t kManyPoints = 256;
constexpr std::size_t kStripPoints = 128;
constexpr std::size_t kMostStrips = 1024;
constexpr std::size_t kFewStrips = 16;
// A short outline around more holes than this is cut into cells of about
// this many holes each instead.
constexpr std::size_t kCellHoles = 16;
// A strip still holding many points is cut again, across, this many times
// at most.
constexpr int kDeepestCut = 3;

// Parts tessellated on their own, and the hook told between them.
class Parts {
public:
    explicit Parts(const BetweenParts& betweenParts) : betweenParts_(betweenParts) {}

    std::vector<Triangle> tessellate(const geom::Polygons& loops)
    {
        std::vector<Triangle> triangles = tessellateWithGlu(loops);
        if (betweenParts_ && ++parts_ % kPartsPerReport == 0)
            betweenParts_();
        return triangles;
    }

private:
    static constexpr std::size_t kPartsPerReport = 32;
    const BetweenParts& betweenParts_;
    std::size_t parts_ = 0;
};

// One outline with its holes, as the clipper lists them.
struct Region {
    const geom::Polygon* outline = nullptr;
    std::vector<const geom::Polygon*> holes;
    std::size_t points = 0;
};

std::vector<Region> regionsOf(const geom::Polygons& clean)
{
    std::vector<Region> regions;
    for (const auto& loop : clean) {
        if (!loop->isHole || regions.empty())
            regions.push_back({loop.get(), {}, 0});
        else
            regions.back().holes.push_back(loop.get());
        regions.back().points += loop->points.size();
    }
    return regions;
}

geom::Polygons loopsOf(const Region& region)
{
    geom::Polygons loops;
    loops.add(region.outline->points, false);
    for (const geom::Polygon* hole : region.holes)
        loops.add(hole->points, true);
    return loops;
}

void append(std::vector<Triangle>& to, const std::vector<Triangle>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

std::vector<Triangle> tessellateRegion(const Region& region, int cuts, Parts& parts);

// Corners on the sides of strips or cells lie on straight lines, and the
// tessellator may give triangles without area there: they cover nothing,
// and a test for the side of a fold would take them to hold every point of
// their line.
void withoutFlatTriangles(std::vector<Triangle>& triangles)
{
    std::erase_if(triangles, [](const Triangle& t) {
        return twiceSignedArea(t) == 0.0;
    });
}

// Where to cut `values` (the points' coordinates across the strips) so
// that every strip holds about the same number of points: the strips'
// sides, from the lowest value to the highest.
std::vector<double> stripSides(std::vector<double> values, std::size_t most)
{
    std::sort(values.begin(), values.end());
    const std::size_t count = std::clamp<std::size_t>((values.size() + kStripPoints - 1) / kStripPoints, 2, most);
    std::vector<double> sides{values.front()};
    for (std::size_t k = 1; k < count; ++k) {
        const double v = values[values.size() * k / count];
        if (v > sides.back() && v < values.back())
            sides.push_back(v);
    }
    sides.push_back(values.back());
    return sides;
}

// The region cut into strips, every part of it within a strip tessellated
// on its own: the triangles of all parts cover the region. Every other
// strip lies apart from the next, so one clip gives the parts in all even
// strips, and one those in all odd strips. The clipper sweeps along y, and
// every side it meets costs it: the first cut runs along x, with many
// strips; a part still large is cut across with few.
std::vector<Triangle> trianglesByStrips(const Region& region, int cuts, Parts& glu)
{
    const bool alongX = cuts % 2 == 0;
    std::vector<double> across;
    across.reserve(region.points);
    double low = region.outline->points[0].x, high = low;
    for (const Point2d& p : region.outline->points) {
        across.push_back(alongX ? p.y : p.x);
        low = std::min(low, alongX ? p.x : p.y);
        high = std::max(high, alongX ? p.x : p.y);
    }
    for (const geom::Polygon* hole : region.holes)
        for (const Point2d& p : hole->points)
            across.push_back(alongX ? p.y : p.x);
    const std::vector<double> sides = stripSides(std::move(across), alongX ? kMostStrips : kFewStrips);
    if (sides.size() < 3)
        return glu.tessellate(loopsOf(region));
    const geom::Polygons loops = loopsOf(region);
    std::vector<Triangle> triangles;
    for (std::size_t first = 0; first < 2; ++first) {
        geom::Polygons strips;
        for (std::size_t k = first; k + 1 < sides.size(); k += 2) {
            const double a = sides[k];
            const double b = sides[k + 1];
            if (alongX)
                strips.add({{low, a}, {high, a}, {high, b}, {low, b}}, false);
            else
                strips.add({{a, low}, {b, low}, {b, high}, {a, high}}, false);
        }
        const geom::Polygons parts = geom::intersection(loops, strips);
        for (const Region& part : regionsOf(parts))
            append(triangles, tessellateRegion(part, cuts + 1, glu));
    }
    withoutFlatTriangles(triangles);
    return triangles;
}

struct Bounds {
    double minX, minY, maxX, maxY;
};

Bounds boundsOf(const std::vector<Point2d>& points)
{
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point2d& p : points) {
        b.minX = std::min(b.minX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxX = std::max(b.maxX, p.x);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

struct Hole {
    const geom::Polygon* loop;
    Bounds bounds;
};

// The sides of `count` cells from `low` to `high` along one axis, each
// moved from its even place into the middle of the nearest gap between the
// holes' stretches (`stretches`, from low end to high end), so that few
// holes reach across two cells. A side finding no gap within half a cell
// stays where it is.
std::vector<double> sidesBetween(std::vector<std::pair<double, double>> stretches, double low, double high,
                                 std::size_t count)
{
    std::sort(stretches.begin(), stretches.end());
    // The stretches run together into the stretches taken by holes.
    std::vector<std::pair<double, double>> taken;
    for (const auto& s : stretches) {
        if (!taken.empty() && s.first <= taken.back().second)
            taken.back().second = std::max(taken.back().second, s.second);
        else
            taken.push_back(s);
    }
    const double step = (high - low) / static_cast<double>(count);
    std::vector<double> sides{low};
    for (std::size_t k = 1; k < count; ++k) {
        double side = low + step * static_cast<double>(k);
        const auto after = std::upper_bound(taken.begin(), taken.end(), side,
                                            [](double v, const std::pair<double, double>& t) { return v < t.first; });
        if (after != taken.begin() && std::prev(after)->second >= side) {
            // Inside a taken stretch: the gap before it or the one after.
            const auto in = std::prev(after);
            const double before = ((in == taken.begin() ? low : std::prev(in)->second) + in->first) * 0.5;
            const double beyond = (in->second + (after == taken.end() ? high : after->first)) * 0.5;
            const double nearer = side - before <= beyond - side ? before : beyond;
            const double farther = nearer == before ? beyond : before;
            for (const double gap : {nearer, farther})
                if (std::abs(gap - side) <= step * 0.5 && gap > sides.back() && gap < high) {
                    side = gap;
                    break;
                }
        }
        if (side > sides.back() && side < high)
            sides.push_back(side);
    }
    sides.push_back(high);
    return sides;
}

// The region cut into cells of a few holes each, every cell with only the
// holes that reach it: for a short outline around many holes (the back with
// a window per opening), where each clip then stays small. The cells stand
// in rows, each row with sides of its own; rows and sides run between the
// holes where they can (between lines of letters, and between the letters
// of a line), and a cell that the outline does not cross, holding its holes
// whole, is tessellated without a clip.
std::vector<Triangle> trianglesByCells(const Region& region, int cuts, Parts& glu)
{
    std::vector<Hole> holes;
    holes.reserve(region.holes.size());
    std::vector<std::pair<double, double>> heights;
    for (const geom::Polygon* hole : region.holes) {
        holes.push_back({hole, boundsOf(hole->points)});
        heights.emplace_back(holes.back().bounds.minY, holes.back().bounds.maxY);
    }
    const auto [minX, minY, maxX, maxY] = boundsOf(region.outline->points);
    const auto count = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(holes.size()) / kCellHoles)));
    const auto cellOf = [](const std::vector<double>& sides, double v) {
        const auto it = std::upper_bound(sides.begin() + 1, sides.end() - 1, v);
        return static_cast<std::size_t>(it - sides.begin()) - 1;
    };
    const std::vector<double> ys = sidesBetween(std::move(heights), minY, maxY, count);
    std::vector<std::vector<const Hole*>> rowHoles(ys.size() - 1);
    for (const Hole& h : holes)
        for (std::size_t r = cellOf(ys, h.bounds.minY); r <= cellOf(ys, h.bounds.maxY); ++r)
            rowHoles[r].push_back(&h);
    struct Row {
        std::vector<double> xs;
        std::vector<std::vector<const Hole*>> cells;
    };
    std::vector<Row> rows(rowHoles.size());
    std::size_t listed = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::pair<double, double>> widths;
        for (const Hole* h : rowHoles[r])
            widths.emplace_back(h->bounds.minX, h->bounds.maxX);
        Row& row = rows[r];
        row.xs = sidesBetween(std::move(widths), minX, maxX, count);
        row.cells.resize(row.xs.size() - 1);
        for (const Hole* h : rowHoles[r])
            for (std::size_t c = cellOf(row.xs, h->bounds.minX); c <= cellOf(row.xs, h->bounds.maxX); ++c) {
                row.cells[c].push_back(h);
                ++listed;
            }
    }
    // Holes that reach across many cells (long slanted slivers) would be
    // clipped again in every one of them: strips take each once.
    if (listed > 2 * holes.size())
        return trianglesByStrips(region, cuts, glu);

    std::vector<Triangle> triangles;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c + 1 < rows[r].xs.size(); ++c) {
            const double x0 = rows[r].xs[c], x1 = rows[r].xs[c + 1], y0 = ys[r], y1 = ys[r + 1];
            const std::vector<const Hole*>& cellHoles = rows[r].cells[c];
            // Holes well inside the cell need no clip: only the outline is
            // cut to the cell, and each hole goes into the part around it
            // (the only part, when there is one: the holes lie within the
            // outline and the cell).
            const bool holesWithin = std::all_of(cellHoles.begin(), cellHoles.end(), [&](const Hole* h) {
                return h->bounds.minX > x0 && h->bounds.maxX < x1 && h->bounds.minY > y0 && h->bounds.maxY < y1;
            });
            const auto tessellateWithHoles = [&](const geom::Polygons& outlines) {
                std::vector<Region> parts = regionsOf(outlines);
                for (const Hole* h : cellHoles) {
                    const auto around = std::find_if(parts.begin(), parts.end(), [&](const Region& part) {
                        return parts.size() == 1 || geom::liesInside(*h->loop, *part.outline);
                    });
                    if (around == parts.end())
                        return false;
                    around->holes.push_back(h->loop);
                    around->points += h->loop->points.size();
                }
                for (const Region& part : parts)
                    append(triangles, tessellateRegion(part, cuts + 1, glu));
                return true;
            };
            geom::Polygons local;
            // An outline that does not reach the cell holds all of it, or
            // none of it.
            if (geom::sideMeetsBox(*region.outline, x0, y0, x1, y1)) {
                local.add(region.outline->points, false);
                if (holesWithin && tessellateWithHoles(geom::intersection(local, geom::rectangle(x0, y0, x1, y1))))
                    continue;
            } else if (geom::encloses(*region.outline, {(x0 + x1) * 0.5, (y0 + y1) * 0.5})) {
                local = geom::rectangle(x0, y0, x1, y1);
                if (holesWithin && tessellateWithHoles(local))
                    continue;
            } else {
                continue;
            }
            for (const Hole* h : cellHoles)
                local.add(h->loop->points, true);
            const geom::Polygons parts = geom::intersection(local, geom::rectangle(x0, y0, x1, y1));
            for (const Region& part : regionsOf(parts))
                append(triangles, tessellateRegion(part, cuts + 1, glu));
        }
    withoutFlatTriangles(triangles);
    return triangles;
}

std::vector<Triangle> tessellateRegion(const Region& region, int cuts, Parts& glu)
{
    if (region.points <= kManyPoints || cuts >= kDeepestCut)
        return glu.tessellate(loopsOf(region));
    if (region.outline->points.size() <= kManyPoints && region.holes.size() > kCellHoles)
        return trianglesByCells(region, cuts, glu);
    return trianglesByStrips(region, cuts, glu);
}

std::vector<Triangle> tessellateClean(const geom::Polygons& clean, const BetweenParts& betweenParts)
{
    Parts glu(betweenParts);
    std::vector<Triangle> triangles;
    for (const Region& region : regionsOf(clean))
        append(triangles, tessellateRegion(region, 0, glu));
    return triangles;
}

} // namespace

std::vector<Triangle> tessellateLoops(const geom::Polygons& loops, const BetweenParts& betweenParts)
{
    std::size_t points = 0;
    for (const auto& loop : loops)
        points += loop->points.size();
    // The clipper resolves the even-odd rule into outlines and holes first.
    if (points > kManyPoints)
        return tessellateClean(geom::unite(loops, geom::Polygons()), betweenParts);
    return tessellateWithGlu(loops);
}

std::vector<Triangle> tessellateCleanLoops(const geom::Polygons& loops, const BetweenParts& betweenParts)
{
    return tessellateClean(loops, betweenParts);
}
