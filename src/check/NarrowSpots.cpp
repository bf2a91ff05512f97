#include "check/NarrowSpots.h"

#include "geometry/Clipping.h"
#include "geometry/FlatCellIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace check {

namespace {

// A side of a loop turned so that the paper lies on its left.
struct Side {
    Point2d a;
    Point2d b;
    std::uint32_t loop;
    std::uint32_t index;  // of its first corner in the loop
};

double cross(const Point2d& o, const Point2d& p, const Point2d& q)
{
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}

// Whether the sides from p to q and from r to s run along each other, either
// way, within 15 degrees.
bool runAlong(const Point2d& p, const Point2d& q, const Point2d& r, const Point2d& s)
{
    constexpr double kSine15 = 0.2588;
    const double ax = q.x - p.x, ay = q.y - p.y, bx = s.x - r.x, by = s.y - r.y;
    const double lengths = std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    return lengths > 0.0 && std::abs(ax * by - ay * bx) <= kSine15 * lengths;
}

// The loops' corners in the order that puts the paper on their left:
// outlines anticlockwise, holes clockwise.
std::vector<std::vector<Point2d>> paperOnTheLeft(const geom::Polygons& loops)
{
    std::vector<std::vector<Point2d>> turned;
    turned.reserve(loops.size());
    for (const auto& loop : loops) {
        std::vector<Point2d> points = loop->points;
        const double area = geom::signedArea(points);
        if (loop->isHole ? area > 0.0 : area < 0.0)
            std::reverse(points.begin(), points.end());
        turned.push_back(std::move(points));
    }
    return turned;
}

// Cells of a square grid over the loops' box, each at least as wide as the
// reach, so that whatever lies within the reach of a point lies in its cell
// or the eight around it; wider where the box is large, so that the cells
// stay about as many as the sides, and where the sides are long, so that a
// side is listed under a few dozen cells at most on average (a star of
// sides crossing the whole piece would otherwise list each under hundreds).
class Grid {
public:
    Grid(double xlo, double ylo, double xhi, double yhi, double reach, std::size_t sides, double totalLength)
    {
        const double span = std::max(xhi - xlo, yhi - ylo);
        const double count = static_cast<double>(std::max<std::size_t>(sides, 1));
        size_ = std::max({reach, span / std::sqrt(count), totalLength / (4.0 * count)});
        x0_ = xlo - size_;
        y0_ = ylo - size_;
        columns_ = static_cast<std::int64_t>((xhi - x0_) / size_) + 2;
        rows_ = static_cast<std::int64_t>((yhi - y0_) / size_) + 2;
    }

    std::size_t cells() const { return static_cast<std::size_t>(columns_ * rows_); }
    bool holds(std::int64_t c, std::int64_t r) const { return c >= 0 && r >= 0 && c < columns_ && r < rows_; }
    std::int64_t column(double x) const { return std::clamp<std::int64_t>(static_cast<std::int64_t>((x - x0_) / size_), 0, columns_ - 1); }
    std::int64_t row(double y) const { return std::clamp<std::int64_t>(static_cast<std::int64_t>((y - y0_) / size_), 0, rows_ - 1); }
    std::size_t cell(std::int64_t c, std::int64_t r) const { return static_cast<std::size_t>(c * rows_ + r); }

    // The box of the points that fall in the cell, a hair larger for the
    // rounding of the division; open outwards at the edge, where points
    // beyond the grid are put in the last cells.
    void boxOf(std::int64_t c, std::int64_t r, double& xlo, double& ylo, double& xhi, double& yhi) const
    {
        constexpr double kFar = std::numeric_limits<double>::max();
        const double hair = size_ * 1e-6;
        xlo = c == 0 ? -kFar : x0_ + static_cast<double>(c) * size_ - hair;
        xhi = c == columns_ - 1 ? kFar : x0_ + static_cast<double>(c + 1) * size_ + hair;
        ylo = r == 0 ? -kFar : y0_ + static_cast<double>(r) * size_ - hair;
        yhi = r == rows_ - 1 ? kFar : y0_ + static_cast<double>(r + 1) * size_ + hair;
    }

    // Every cell the side passes through: it is walked in steps of half a
    // cell, each step's box touching at most two by two cells.
    template <class Visit>
    void forEachCellOf(const Side& side, Visit visit) const
    {
        const double dx = side.b.x - side.a.x, dy = side.b.y - side.a.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        const auto steps = static_cast<std::int64_t>(std::ceil(length / (size_ / 2.0)));
        const std::int64_t count = std::max<std::int64_t>(steps, 1);
        const auto pointAt = [&](std::int64_t k) {
            const double t = static_cast<double>(k) / static_cast<double>(count);
            return Point2d{side.a.x + t * (side.b.x - side.a.x), side.a.y + t * (side.b.y - side.a.y)};
        };
        // Each point between two steps ends the one and starts the next: it
        // is worked out, and put in its column and row, once.
        const Point2d start = pointAt(0);
        std::int64_t pc = column(start.x), pr = row(start.y);
        std::int64_t lastLow = -1, lastHigh = -1;
        for (std::int64_t k = 0; k < count; ++k) {
            const Point2d q = pointAt(k + 1);
            const std::int64_t qc = column(q.x), qr = row(q.y);
            const std::int64_t c0 = std::min(pc, qc), c1 = std::max(pc, qc);
            const std::int64_t r0 = std::min(pr, qr), r1 = std::max(pr, qr);
            pc = qc;
            pr = qr;
            for (std::int64_t c = c0; c <= c1; ++c)
                for (std::int64_t r = r0; r <= r1; ++r) {
                    const auto at = static_cast<std::int64_t>(cell(c, r));
                    // Steps next to each other share cells; a side is listed
                    // under a cell once at most in a row of steps.
                    if (at == lastLow || at == lastHigh)
                        continue;
                    visit(static_cast<std::size_t>(at));
                }
            lastLow = static_cast<std::int64_t>(cell(c0, r0));
            lastHigh = static_cast<std::int64_t>(cell(c1, r1));
        }
    }

private:
    double size_ = 1.0;
    double x0_ = 0.0, y0_ = 0.0;
    std::int64_t columns_ = 1, rows_ = 1;
};

// How many sides near its corners a piece may have looked at, on average per
// corner, beyond a first few thousand.
constexpr std::size_t kTestsPerCorner = 64;
constexpr std::size_t kTestsAtLeast = 1 << 16;

} // namespace

std::vector<NarrowSpot> narrowSpots(const geom::Polygons& loops, double reach)
{
    std::vector<NarrowSpot> spots;
    const std::vector<std::vector<Point2d>> turned = paperOnTheLeft(loops);
    std::vector<Side> sides;
    std::size_t corners = 0;
    for (const auto& points : turned)
        corners += points.size();
    sides.reserve(corners);
    double totalLength = 0.0;
    double xlo = std::numeric_limits<double>::max(), ylo = xlo;
    double xhi = -xlo, yhi = -xlo;
    for (std::size_t l = 0; l < turned.size(); ++l) {
        const auto& points = turned[l];
        for (std::size_t i = 0; i < points.size(); ++i) {
            sides.push_back({points[i], points[(i + 1) % points.size()], static_cast<std::uint32_t>(l),
                             static_cast<std::uint32_t>(i)});
            totalLength += std::hypot(sides.back().b.x - sides.back().a.x, sides.back().b.y - sides.back().a.y);
            xlo = std::min(xlo, points[i].x);
            ylo = std::min(ylo, points[i].y);
            xhi = std::max(xhi, points[i].x);
            yhi = std::max(yhi, points[i].y);
        }
    }
    if (sides.empty() || !std::isfinite(xlo) || !std::isfinite(xhi) || !std::isfinite(ylo) || !std::isfinite(yhi) ||
        !std::isfinite(totalLength))
        return spots;

    const Grid grid(xlo, ylo, xhi, yhi, reach, sides.size(), totalLength);
    // The index asks for each side's cells twice (to count, then to fill);
    // walking a side through the grid divides at every step, so the cells
    // are walked once and kept in the order walked.
    std::vector<std::uint32_t> cellsOfSides;
    std::vector<std::size_t> firstCellOf;
    cellsOfSides.reserve(2 * sides.size());
    firstCellOf.reserve(sides.size() + 1);
    for (const Side& side : sides) {
        firstCellOf.push_back(cellsOfSides.size());
        grid.forEachCellOf(side, [&](std::size_t cell) { cellsOfSides.push_back(static_cast<std::uint32_t>(cell)); });
    }
    firstCellOf.push_back(cellsOfSides.size());
    const FlatCellIndex index(grid.cells(), sides.size(), [&](std::size_t s, auto list) {
        for (std::size_t k = firstCellOf[s]; k < firstCellOf[s + 1]; ++k)
            list(cellsOfSides[k]);
    });

    // The sides that may lie within the reach of the corners of one cell:
    // those listed under it and the eight around it, each once, in the
    // order of the cells and their lists, with its place in that order; of
    // them only the few whose box comes within the reach of the cell's box
    // are kept. Corners along a loop follow each other cell by cell, so
    // most corners find their cell's sides already gathered.
    struct Near {
        std::uint32_t place;  // among all the sides listed around the cell
        std::uint32_t side;
        double xlo, ylo, xhi, yhi;  // the side's box, at hand in the list
    };
    std::vector<Near> near;
    std::size_t nearCell = std::numeric_limits<std::size_t>::max();
    std::uint32_t listedAround = 0;
    // Each side is gathered once per cell, however many cells list it; a
    // cell met again later along the loops is gathered anew.
    std::vector<std::uint32_t> gatheredIn(sides.size(), 0);
    std::uint32_t gathering = 0;
    const auto gather = [&](std::int64_t c, std::int64_t r) {
        near.clear();
        listedAround = 0;
        nearCell = grid.cell(c, r);
        ++gathering;
        double xlo, ylo, xhi, yhi;
        grid.boxOf(c, r, xlo, ylo, xhi, yhi);
        for (std::int64_t dc = -1; dc <= 1; ++dc)
            for (std::int64_t dr = -1; dr <= 1; ++dr) {
                if (!grid.holds(c + dc, r + dr))
                    continue;
                const std::size_t at = grid.cell(c + dc, r + dr);
                for (const std::uint32_t* s = index.begin(at); s != index.end(at); ++s) {
                    if (gatheredIn[*s] == gathering)
                        continue;
                    gatheredIn[*s] = gathering;
                    const std::uint32_t place = listedAround++;
                    const Side& side = sides[*s];
                    const Near candidate{place,
                                         *s,
                                         std::min(side.a.x, side.b.x),
                                         std::min(side.a.y, side.b.y),
                                         std::max(side.a.x, side.b.x),
                                         std::max(side.a.y, side.b.y)};
                    if (candidate.xlo >= xhi + reach || candidate.xhi <= xlo - reach || candidate.ylo >= yhi + reach ||
                        candidate.yhi <= ylo - reach)
                        continue;
                    near.push_back(candidate);
                }
            }
    };

    // A piece so crowded that its corners have hundreds of sides each within
    // the reach (the pieces of a star crossing itself everywhere) is looked
    // at only so far, so that the check stays a matter of milliseconds
    // after every edit; what it found by then stands. The sides count as
    // looked at whether or not their box comes near the corner.
    std::size_t testsLeft = kTestsPerCorner * sides.size() + kTestsAtLeast;
    for (std::size_t l = 0; l < turned.size() && testsLeft > 0; ++l) {
        const auto& points = turned[l];
        const std::size_t n = points.size();
        for (std::size_t i = 0; i < n && testsLeft > 0; ++i) {
            // The neighbouring corners without a division: the test of every
            // side near every corner asks for them.
            const std::size_t iBefore = i == 0 ? n - 1 : i - 1;
            const std::size_t iAfter = i + 1 == n ? 0 : i + 1;
            const Point2d& v = points[i];
            const Point2d& before = points[iBefore];
            const Point2d& after = points[iAfter];
            const bool inner = cross(before, v, after) < 0.0;  // the paper turns round it
            // Each corner keeps its nearest spot of either sort: where sides
            // run along each other (strips and necks), and where they do not.
            std::optional<NarrowSpot> nearestAlong;
            std::optional<NarrowSpot> nearestAcross;
            const auto keep = [&](const NarrowSpot& spot) {
                auto& nearest = spot.alongSide > 0.0 || spot.betweenInnerCorners ? nearestAlong : nearestAcross;
                if (!nearest || spot.distance < nearest->distance)
                    nearest = spot;
            };
            const std::int64_t c = grid.column(v.x), r = grid.row(v.y);
            if (grid.cell(c, r) != nearCell)
                gather(c, r);
            const double leftEdge = v.x - reach, right = v.x + reach, bottom = v.y - reach, top = v.y + reach;
            const std::size_t tests = std::min<std::size_t>(listedAround, testsLeft);
            testsLeft -= tests;
            for (const Near& candidate : near) {
                if (candidate.place >= tests)
                    break;
                // Most sides around the cell lie beyond the reach. Which
                // ones is a matter of chance to the processor: the four
                // comparisons are all made (|, not ||) and branched on once.
                const bool beyond = (candidate.xlo >= right) | (candidate.xhi <= leftEdge) | (candidate.ylo >= top) |
                                    (candidate.yhi <= bottom);
                if (beyond)
                    continue;
                const Side& side = sides[candidate.side];
                const bool own = side.loop == l && (side.index == i || side.index == iBefore);
                if (own)
                    continue;
                const double dx = side.b.x - side.a.x, dy = side.b.y - side.a.y;
                const double length2 = dx * dx + dy * dy;
                if (length2 == 0.0)
                    continue;
                // The corner faces the side across the paper: it lies on
                // the paper's side of it, square to a point of it. Half the
                // sides near a corner face away from it, and many lie far
                // past their ends: both are told before any division (the
                // bounds are loose, so that the division still decides every
                // case near an end as it always has).
                const double left = cross(side.a, side.b, v);
                const double along = (v.x - side.a.x) * dx + (v.y - side.a.y) * dy;
                const double t =
                    left > 0.0 && along >= -length2 && along <= 2.0 * length2 ? along / length2 : -1.0;
                if (t >= 0.0 && t <= 1.0) {
                    const double distance = left / std::sqrt(length2);
                    if (distance < reach) {
                        NarrowSpot spot{v, {side.a.x + t * dx, side.a.y + t * dy}, distance, 0.0, {}, false, side.loop == l};
                        // The far end of a neighbouring side that
                        // runs along, carried square onto this side.
                        for (const Point2d& end : {before, after}) {
                            if (!runAlong(end, v, side.a, side.b))
                                continue;
                            const double te = std::clamp(
                                ((end.x - side.a.x) * dx + (end.y - side.a.y) * dy) / length2, 0.0, 1.0);
                            const double stretch = std::abs(te - t) * std::sqrt(length2);
                            if (stretch > spot.alongSide) {
                                spot.alongSide = stretch;
                                spot.alongEnd = {side.a.x + te * dx, side.a.y + te * dy};
                            }
                        }
                        keep(spot);
                    }
                }
                // Two inner corners facing each other across the
                // paper: the neck between two notches.
                if (!inner || (side.loop == l && side.index == iAfter))
                    continue;
                const std::size_t k = side.index;
                const auto& other = turned[side.loop];
                const Point2d& w = other[k];
                const Point2d& wBefore = other[k == 0 ? other.size() - 1 : k - 1];
                const double gap2 = (w.x - v.x) * (w.x - v.x) + (w.y - v.y) * (w.y - v.y);
                if (gap2 >= reach * reach || gap2 == 0.0 || !(cross(wBefore, w, side.b) < 0.0))
                    continue;
                const bool outsideAtV = cross(before, v, w) < 0.0 && cross(v, after, w) < 0.0;
                const bool outsideAtW = cross(wBefore, w, v) < 0.0 && cross(w, side.b, v) < 0.0;
                if (!outsideAtV && !outsideAtW)
                    keep({v, w, std::sqrt(gap2), 0.0, {}, true, side.loop == l});
            }
            for (const auto& nearest : {nearestAlong, nearestAcross})
                if (nearest)
                    spots.push_back(*nearest);
        }
    }
    return spots;
}

} // namespace check
