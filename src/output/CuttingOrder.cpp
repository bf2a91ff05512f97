#include "output/CuttingOrder.h"

#include "geometry/Points.h"
#include "output/CuttingProgress.h"
#include "output/PathContainment.h"
#include "output/PathsAround.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Bounds {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();
};

double distance(const Point2d& a, const Point2d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A point a path may be cut from: an end of an open path, any point of a
// closed one.
struct Start {
    std::size_t path = 0;
    std::size_t point = 0;
};

// The nearest start of a free path, with its distance from the pen.
struct Entry {
    double distance = std::numeric_limits<double>::infinity();
    std::size_t path = std::numeric_limits<std::size_t>::max();
    std::size_t point = 0;

    // Nearer first; of two as near, the earlier path and point, so that
    // the order does not hang on the order the grid is searched in.
    bool before(const Entry& other) const
    {
        if (distance != other.distance)
            return distance < other.distance;
        return path != other.path ? path < other.path : point < other.point;
    }
};

// The starts of the free paths in the cells of a grid over the paths (and the
// pen), about one start to a cell, so that the nearest one is found by
// looking at the cells around the pen ring by ring instead of at every path:
// a fold perforated into thousands of dashes is ordered in a moment.
class StartGrid {
public:
    StartGrid(const std::vector<CutPath>& paths, const Point2d& pen) : paths_(paths), taken_(paths.size(), false)
    {
        Bounds b;
        b.minX = b.maxX = pen.x;
        b.minY = b.maxY = pen.y;
        std::size_t count = 0;
        for (const CutPath& path : paths)
            for (std::size_t i = 0; i < path.points.size(); ++i)
                if (isStart(path, i)) {
                    const Point2d& q = path.points[i];
                    b.minX = std::min(b.minX, q.x);
                    b.minY = std::min(b.minY, q.y);
                    b.maxX = std::max(b.maxX, q.x);
                    b.maxY = std::max(b.maxY, q.y);
                    ++count;
                }
        origin_ = {b.minX, b.minY};
        const double width = b.maxX - b.minX;
        const double height = b.maxY - b.minY;
        const double side = std::sqrt(std::max(width * height, 1e-12) / static_cast<double>(std::max<std::size_t>(count, 1)));
        cell_ = std::max({side, std::max(width, height) / 4096, 1e-6});
        columns_ = static_cast<long>(width / cell_) + 1;
        rows_ = static_cast<long>(height / cell_) + 1;
        cells_.resize(static_cast<std::size_t>(columns_ * rows_));
    }

    static bool isStart(const CutPath& path, std::size_t i)
    {
        return path.closed || i == 0 || i + 1 == path.points.size();
    }

    // The path may go next from now on.
    void free(std::size_t path)
    {
        const CutPath& p = paths_[path];
        for (std::size_t i = 0; i < p.points.size(); ++i)
            if (isStart(p, i))
                cells_[index(column(p.points[i].x), row(p.points[i].y))].push_back({path, i});
        ++free_;
    }

    void take(std::size_t path)
    {
        taken_[path] = true;
        --free_;
    }

    // Each ring of cells looked at counts as a small step of `progress`:
    // when the free paths lie far from the pen, the search may take many.
    Entry nearest(const Point2d& pen, CuttingProgress& progress)
    {
        Entry best;
        if (free_ == 0)
            return best;
        const long cx = column(pen.x);
        const long cy = row(pen.y);
        for (long r = 0; r <= std::max(columns_, rows_); ++r) {
            progress.smallStep();
            for (long x = cx - r; x <= cx + r; ++x) {
                look(x, cy - r, pen, best);
                if (r > 0)
                    look(x, cy + r, pen, best);
            }
            for (long y = cy - r + 1; y <= cy + r - 1; ++y) {
                look(cx - r, y, pen, best);
                look(cx + r, y, pen, best);
            }
            // Starts in cells further out lie at least r cells away.
            if (best.path != Entry{}.path && best.distance <= static_cast<double>(r) * cell_)
                break;
        }
        return best;
    }

private:
    long column(double x) const { return std::clamp(static_cast<long>((x - origin_.x) / cell_), 0L, columns_ - 1); }
    long row(double y) const { return std::clamp(static_cast<long>((y - origin_.y) / cell_), 0L, rows_ - 1); }
    std::size_t index(long x, long y) const { return static_cast<std::size_t>(y * columns_ + x); }

    void look(long x, long y, const Point2d& pen, Entry& best)
    {
        if (x < 0 || y < 0 || x >= columns_ || y >= rows_)
            return;
        std::vector<Start>& starts = cells_[index(x, y)];
        // Starts of paths already cut leave the cell as they are met.
        std::erase_if(starts, [this](const Start& s) { return taken_[s.path]; });
        for (const Start& s : starts) {
            const Entry entry{distance(pen, paths_[s.path].points[s.point]), s.path, s.point};
            if (entry.before(best))
                best = entry;
        }
    }

    const std::vector<CutPath>& paths_;
    std::vector<bool> taken_;
    std::vector<std::vector<Start>> cells_;
    Point2d origin_;
    double cell_ = 1.0;
    long columns_ = 1;
    long rows_ = 1;
    std::size_t free_ = 0;
};

// The path made to start at its point `from`.
void startAt(CutPath& path, std::size_t from)
{
    if (path.closed)
        std::rotate(path.points.begin(), path.points.begin() + static_cast<std::ptrdiff_t>(from), path.points.end());
    else if (from != 0)
        std::reverse(path.points.begin(), path.points.end());
}

Point2d endOf(const CutPath& path)
{
    return path.closed ? path.points.front() : path.points.back();
}

} // namespace

std::vector<std::vector<std::size_t>> pathsInside(const std::vector<CutPath>& paths)
{
    // Each path lies inside the cuts directly around it and in every cut
    // around those.
    const std::vector<std::vector<std::size_t>> direct = pathsDirectlyInside(paths);
    std::vector<std::vector<std::size_t>> around(paths.size());
    for (std::size_t q = 0; q < paths.size(); ++q)
        for (const std::size_t p : direct[q])
            around[p].push_back(q);
    std::vector<std::vector<std::size_t>> inside(paths.size());
    std::vector<std::size_t> reached(paths.size(), 0);
    std::vector<std::size_t> up;
    for (std::size_t p = 0; p < paths.size(); ++p)
        forEachPathAround(around[p], around, reached, p + 1, up, [&](std::size_t q) { inside[q].push_back(p); });
    return inside;
}

std::vector<CutPath> orderPaths(std::vector<CutPath> paths, Point2d& pen)
{
    // A path waits for those directly inside it only: they wait for theirs.
    const std::vector<std::vector<std::size_t>> inside = pathsDirectlyInside(paths);
    std::vector<std::size_t> waitingFor(paths.size(), 0);
    std::vector<std::vector<std::size_t>> around(paths.size());
    for (std::size_t q = 0; q < paths.size(); ++q) {
        waitingFor[q] = inside[q].size();
        for (const std::size_t p : inside[q])
            around[p].push_back(q);
    }
    CuttingProgress progress(paths.size());
    StartGrid starts(paths, pen);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        progress.smallStep();
        if (waitingFor[i] == 0)
            starts.free(i);
    }

    std::vector<CutPath> ordered;
    ordered.reserve(paths.size());
    for (Entry next = starts.nearest(pen, progress); next.path != Entry{}.path; next = starts.nearest(pen, progress)) {
        progress.itemsDone(ordered.size());
        starts.take(next.path);
        CutPath& path = paths[next.path];
        startAt(path, next.point);
        pen = endOf(path);
        for (const std::size_t q : around[next.path])
            if (--waitingFor[q] == 0)
                starts.free(q);
        ordered.push_back(std::move(path));
    }
    return ordered;
}

double penTravel(const std::vector<CutPath>& paths, Point2d pen)
{
    double travel = 0.0;
    for (const CutPath& path : paths) {
        travel += distance(pen, path.points.front());
        pen = endOf(path);
    }
    return travel;
}
