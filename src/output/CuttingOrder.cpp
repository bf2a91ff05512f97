#include "output/CuttingOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Bounds {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    bool holds(const Bounds& b) const
    {
        const double t = kPathJoinTolerance;
        return b.minX >= minX - t && b.minY >= minY - t && b.maxX <= maxX + t && b.maxY <= maxY + t;
    }
};

Bounds boundsOf(const CutPath& path)
{
    Bounds b;
    for (const Point2d& p : path.points) {
        b.minX = std::min(b.minX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxX = std::max(b.maxX, p.x);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

double areaOf(const CutPath& path)
{
    if (!path.closed)
        return 0.0;
    double twice = 0.0;
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        const Point2d& a = path.points[i];
        const Point2d& b = path.points[(i + 1) % path.points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

double distance(const Point2d& a, const Point2d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool onSegment(const Point2d& p, const Point2d& a, const Point2d& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double t = lengthSquared > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0)
                                         : 0.0;
    return distance(p, {a.x + t * dx, a.y + t * dy}) <= kPathJoinTolerance;
}

// Inside the closed path or on its line.
bool insideOrOn(const Point2d& p, const CutPath& closed)
{
    bool inside = false;
    const std::size_t n = closed.points.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point2d& a = closed.points[i];
        const Point2d& b = closed.points[j];
        if (onSegment(p, a, b))
            return true;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Whether every point of `path`, and the middle of each of its lines, lies
// inside `closed` or on it: a cut that only touches the outline from inside
// (a slit from the edge) still comes first.
bool liesInside(const CutPath& path, const CutPath& closed)
{
    for (const PatternSegment& s : segmentsOf(path)) {
        if (!insideOrOn({s.x1, s.y1}, closed) || !insideOrOn({(s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2}, closed))
            return false;
    }
    return true;
}

// Where the path is best cut from, seen from `pen`: an end of an open path
// (true when the last), a point of a closed one.
struct Entry {
    double distance = std::numeric_limits<double>::infinity();
    std::size_t point = 0;
};

Entry nearestEntry(const CutPath& path, const Point2d& pen)
{
    Entry best;
    const std::size_t last = path.points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        if (!path.closed && i != 0 && i != last)
            continue;
        const double d = distance(pen, path.points[i]);
        if (d < best.distance)
            best = {d, i};
    }
    return best;
}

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
    std::vector<Bounds> bounds;
    std::vector<double> areas;
    for (const CutPath& path : paths) {
        bounds.push_back(boundsOf(path));
        areas.push_back(areaOf(path));
    }
    std::vector<std::vector<std::size_t>> inside(paths.size());
    for (std::size_t q = 0; q < paths.size(); ++q) {
        if (paths[q].type != CutLine || !paths[q].closed)
            continue;
        for (std::size_t p = 0; p < paths.size(); ++p) {
            // A smaller area on the inside: two paths never wait for each other.
            if (p == q || paths[p].type != CutLine || !(areas[p] < areas[q]) || !bounds[q].holds(bounds[p]))
                continue;
            if (liesInside(paths[p], paths[q]))
                inside[q].push_back(p);
        }
    }
    return inside;
}

std::vector<CutPath> orderPaths(std::vector<CutPath> paths, Point2d& pen)
{
    const std::vector<std::vector<std::size_t>> inside = pathsInside(paths);
    std::vector<std::size_t> waitingFor(paths.size(), 0);
    std::vector<std::vector<std::size_t>> around(paths.size());
    for (std::size_t q = 0; q < paths.size(); ++q) {
        waitingFor[q] = inside[q].size();
        for (const std::size_t p : inside[q])
            around[p].push_back(q);
    }
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (waitingFor[i] == 0)
            free.push_back(i);

    std::vector<CutPath> ordered;
    ordered.reserve(paths.size());
    while (!free.empty()) {
        std::size_t pick = 0;
        Entry best;
        for (std::size_t k = 0; k < free.size(); ++k) {
            const Entry entry = nearestEntry(paths[free[k]], pen);
            if (entry.distance < best.distance) {
                best = entry;
                pick = k;
            }
        }
        const std::size_t chosen = free[pick];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
        startAt(paths[chosen], best.point);
        pen = endOf(paths[chosen]);
        ordered.push_back(std::move(paths[chosen]));
        for (const std::size_t q : around[chosen])
            if (--waitingFor[q] == 0)
                free.push_back(q);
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
