#include "output/PathContainment.h"

#include "geometry/Clipping.h"
#include "geometry/FlatCellIndex.h"
#include "geometry/Points.h"
#include "output/CuttingProgress.h"
#include "output/PathsAround.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kOn = kPathJoinTolerance;

double cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

bool isClosedCut(const CutPath& path)
{
    return path.type == CutLine && path.closed && path.points.size() >= 3;
}

enum class Where { Outside, On, Inside };

// The lines of all closed cuts, listed under the horizontal bands of the
// sheet that they reach into (each with the tolerance around it). What
// lies at one height, the lines a ray along it crosses and the lines a point
// there may lie on, is then found in one band.
class ClosedCutLines {
public:
    explicit ClosedCutLines(const std::vector<CutPath>& paths) : paths_(paths)
    {
        double minY = std::numeric_limits<double>::infinity();
        double maxY = -minY;
        double rise = 0;
        for (std::size_t p = 0; p < paths.size(); ++p) {
            if (!isClosedCut(paths[p]))
                continue;
            const std::vector<Point2d>& points = paths[p].points;
            for (std::size_t i = 0; i < points.size(); ++i) {
                lines_.push_back({static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(i)});
                minY = std::min(minY, points[i].y);
                maxY = std::max(maxY, points[i].y);
                rise += std::abs(end(lines_.back()).y - points[i].y);
            }
        }
        if (lines_.empty())
            return;
        // About one band per line, but fewer where lines are steep and
        // long, so that the lines are listed some ten times at most.
        const double lineCount = static_cast<double>(lines_.size());
        const double height = std::max(maxY - minY, 1e-9);
        const double bands = std::clamp(std::min(lineCount, 8 * lineCount * height / std::max(rise, 1e-12)), 1.0,
                                        static_cast<double>(1 << 22));
        bands_ = static_cast<std::size_t>(bands);
        minY_ = minY;
        bandHeight_ = height / static_cast<double>(bands_);
        index_ = FlatCellIndex(bands_, lines_.size(), [this](std::size_t line, auto visit) {
            const Point2d& a = start(lines_[line]);
            const Point2d& b = end(lines_[line]);
            for (std::size_t band = bandOf(std::min(a.y, b.y) - kOn); band <= bandOf(std::max(a.y, b.y) + kOn); ++band)
                visit(band);
        });
        seen_.assign(lines_.size(), 0);
    }

    // Where the point lies with respect to the closed cut `closed`.
    Where whereIs(const Point2d& p, std::size_t closed) const
    {
        bool inside = false;
        bool on = false;
        forEachNear(p.y, p.y, closed, [&](std::size_t line) {
            const Point2d& a = start(lines_[line]);
            const Point2d& b = end(lines_[line]);
            on = on || distanceToSegment(p, a, b) <= kOn;
            if (crossesRayFrom(p, a, b))
                inside = !inside;
        });
        return on ? Where::On : inside ? Where::Inside : Where::Outside;
    }

    // The closed cuts that hold the point inside or on their line.
    std::vector<std::size_t> around(const Point2d& p) const
    {
        std::vector<std::size_t> crossed;
        std::vector<std::size_t> on;
        forEachNear(p.y, p.y, kAnyPath, [&](std::size_t line) {
            const Point2d& a = start(lines_[line]);
            const Point2d& b = end(lines_[line]);
            if (distanceToSegment(p, a, b) <= kOn)
                on.push_back(lines_[line].path);
            if (crossesRayFrom(p, a, b))
                crossed.push_back(lines_[line].path);
        });
        // A ray from inside crosses the outline an odd number of times.
        std::sort(crossed.begin(), crossed.end());
        std::vector<std::size_t> holding = on;
        for (std::size_t i = 0; i < crossed.size();) {
            std::size_t j = i;
            while (j < crossed.size() && crossed[j] == crossed[i])
                ++j;
            if ((j - i) % 2 == 1)
                holding.push_back(crossed[i]);
            i = j;
        }
        std::sort(holding.begin(), holding.end());
        holding.erase(std::unique(holding.begin(), holding.end()), holding.end());
        return holding;
    }

    // Whether every point of the line a-b lies inside the closed cut or on
    // its line. The line is cut where it meets the outline; between those
    // points it lies wholly on one side, which its middle tells.
    bool holdsLine(const Point2d& a, const Point2d& b, std::size_t closed, std::vector<double>& cuts) const
    {
        cuts.assign({0.0, 1.0});
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double lengthSquared = dx * dx + dy * dy;
        if (lengthSquared > 0)
            forEachNear(std::min(a.y, b.y), std::max(a.y, b.y), closed, [&](std::size_t line) {
                const Point2d& c = start(lines_[line]);
                const Point2d& d = end(lines_[line]);
                // Ends of the outline's line on this line (a touch, or
                // where the two run along each other).
                for (const Point2d& q : {c, d})
                    if (distanceToSegment(q, a, b) <= kOn)
                        cuts.push_back(std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / lengthSquared, 0.0, 1.0));
                // A crossing within both lines.
                const double side1 = cross(dx, dy, c.x - a.x, c.y - a.y);
                const double side2 = cross(dx, dy, d.x - a.x, d.y - a.y);
                if (!((side1 > 0 && side2 < 0) || (side1 < 0 && side2 > 0)))
                    return;
                const double ex = d.x - c.x;
                const double ey = d.y - c.y;
                const double side3 = cross(ex, ey, a.x - c.x, a.y - c.y);
                const double side4 = cross(ex, ey, b.x - c.x, b.y - c.y);
                if ((side3 > 0 && side4 < 0) || (side3 < 0 && side4 > 0))
                    cuts.push_back(std::clamp(cross(c.x - a.x, c.y - a.y, ex, ey) / cross(dx, dy, ex, ey), 0.0, 1.0));
            });
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            if (cuts[i + 1] == cuts[i])
                continue;
            const double t = (cuts[i] + cuts[i + 1]) / 2;
            if (whereIs({a.x + dx * t, a.y + dy * t}, closed) == Where::Outside)
                return false;
        }
        return true;
    }

private:
    static constexpr std::size_t kAnyPath = std::numeric_limits<std::size_t>::max();

    struct Line {
        std::uint32_t path;
        std::uint32_t point;  // the line runs from this point to the next
    };

    const Point2d& start(const Line& line) const { return paths_[line.path].points[line.point]; }
    const Point2d& end(const Line& line) const
    {
        const std::vector<Point2d>& points = paths_[line.path].points;
        return points[(line.point + 1) % points.size()];
    }

    // Whether a ray from p to the right crosses the line a-b: its ends are
    // counted on one side of the ray only, so that a ray through a corner
    // crosses once or not at all.
    static bool crossesRayFrom(const Point2d& p, const Point2d& a, const Point2d& b)
    {
        return (a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
    }

    std::size_t bandOf(double y) const
    {
        const double band = std::floor((y - minY_) / bandHeight_);
        return static_cast<std::size_t>(std::clamp(band, 0.0, static_cast<double>(bands_ - 1)));
    }

    // The lines of a band, or those of one closed cut there: a band lists
    // its lines in their order, which is the order of their paths.
    std::pair<const std::uint32_t*, const std::uint32_t*> linesIn(std::size_t band, std::size_t closed) const
    {
        const std::uint32_t* begin = index_.begin(band);
        const std::uint32_t* end = index_.end(band);
        if (closed == kAnyPath)
            return {begin, end};
        auto pathOf = [this](std::uint32_t line) { return static_cast<std::size_t>(lines_[line].path); };
        begin = std::partition_point(begin, end, [&](std::uint32_t line) { return pathOf(line) < closed; });
        end = std::partition_point(begin, end, [&](std::uint32_t line) { return pathOf(line) == closed; });
        return {begin, end};
    }

    // Each line (of the closed cut `closed`, or of any) listed in a band
    // between heights y0 and y1, once.
    template <class Visit>
    void forEachNear(double y0, double y1, std::size_t closed, Visit visit) const
    {
        if (lines_.empty())
            return;
        const std::size_t first = bandOf(y0);
        const std::size_t last = bandOf(y1);
        if (first == last) {
            const auto [begin, end] = linesIn(first, closed);
            for (const std::uint32_t* line = begin; line != end; ++line)
                visit(*line);
            return;
        }
        if (++stamp_ == 0) {
            std::fill(seen_.begin(), seen_.end(), 0);
            stamp_ = 1;
        }
        for (std::size_t band = first; band <= last; ++band) {
            const auto [begin, end] = linesIn(band, closed);
            for (const std::uint32_t* line = begin; line != end; ++line)
                if (seen_[*line] != stamp_) {
                    seen_[*line] = stamp_;
                    visit(*line);
                }
        }
    }

    const std::vector<CutPath>& paths_;
    std::vector<Line> lines_;
    FlatCellIndex index_;
    std::size_t bands_ = 1;
    double minY_ = 0;
    double bandHeight_ = 1;
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t stamp_ = 0;
};

// Whether every point of `path` lies inside the closed cut or on it.
bool liesWithin(const CutPath& path, std::size_t closed, const ClosedCutLines& lines, CuttingProgress& progress)
{
    std::vector<double> cuts;
    const std::vector<Point2d>& points = path.points;
    const std::size_t count = path.closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        progress.smallStep();
        if (!lines.holdsLine(points[i], points[(i + 1) % points.size()], closed, cuts))
            return false;
    }
    return true;
}

} // namespace

std::vector<std::vector<std::size_t>> pathsDirectlyInside(const std::vector<CutPath>& paths)
{
    const std::size_t n = paths.size();
    std::vector<std::vector<std::size_t>> inside(n);
    std::vector<double> areas(n, 0.0);
    std::vector<std::size_t> cuts;
    for (std::size_t p = 0; p < n; ++p) {
        if (paths[p].type != CutLine || paths[p].points.empty())
            continue;
        if (isClosedCut(paths[p]))
            areas[p] = std::abs(geom::signedArea(paths[p].points));
        cuts.push_back(p);
    }
    const ClosedCutLines lines(paths);

    // The larger first, so that when a path is looked at, every closed cut
    // that may hold it knows the cuts directly around it already.
    std::stable_sort(cuts.begin(), cuts.end(), [&](std::size_t a, std::size_t b) { return areas[a] > areas[b]; });
    std::vector<std::vector<std::size_t>> directlyAround(n);
    std::vector<std::size_t> implied(n, 0);  // the path (+1) whose container a cut is known to hold
    std::vector<std::size_t> up;
    CuttingProgress progress(cuts.size());
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        progress.itemsDone(k);
        const std::size_t p = cuts[k];
        // Any cut that holds the path holds its first point.
        std::vector<std::size_t> candidates = lines.around(paths[p].points.front());
        std::erase_if(candidates, [&](std::size_t q) { return !(areas[q] > areas[p]); });
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&](std::size_t a, std::size_t b) { return areas[a] < areas[b]; });
        for (const std::size_t q : candidates) {
            if (implied[q] == p + 1 || !liesWithin(paths[p], q, lines, progress))
                continue;
            directlyAround[p].push_back(q);
            inside[q].push_back(p);
            // Every cut around q holds the path as well.
            forEachPathAround(directlyAround[q], directlyAround, implied, p + 1, up, [](std::size_t) {});
        }
    }
    for (std::vector<std::size_t>& held : inside)
        std::sort(held.begin(), held.end());
    return inside;
}
