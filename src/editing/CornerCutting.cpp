#include "editing/CornerCutting.h"

#include <cmath>

namespace {

// Closer than this, the two points that would replace a corner add nothing
// a cutting knife could follow; the corner is kept as it is.
constexpr double kSmallestCut = 0.2;  // mm

Point2d towards(const Point2d& corner, const Point2d& neighbour)
{
    return {0.75 * corner.x + 0.25 * neighbour.x, 0.75 * corner.y + 0.25 * neighbour.y};
}

// Which of the n vertices are passed strictly between `from` and `to` when
// walking forward round the loop.
std::vector<bool> passedBetween(std::size_t n, std::size_t from, std::size_t to)
{
    std::vector<bool> passed(n, false);
    for (std::size_t k = (from + 1) % n; k != to; k = (k + 1) % n)
        passed[k] = true;
    return passed;
}

} // namespace

std::vector<Point2d> cutCorners(const std::vector<Point2d>& loop, std::size_t first, std::size_t second)
{
    const std::size_t n = loop.size();
    if (first == second || first >= n || second >= n)
        return loop;

    // Two neighbours leave nothing between them going forward, so the user
    // can only mean the rest of the outline.
    const std::vector<bool> cut =
        (first + 1) % n == second ? passedBetween(n, second, first) : passedBetween(n, first, second);

    std::vector<Point2d> result;
    result.reserve(2 * n);
    for (std::size_t k = 0; k < n; ++k) {
        const Point2d& corner = loop[k];
        if (!cut[k]) {
            result.push_back(corner);
            continue;
        }
        const Point2d q = towards(corner, loop[(k + n - 1) % n]);
        const Point2d r = towards(corner, loop[(k + 1) % n]);
        if (std::hypot(q.x - r.x, q.y - r.y) < kSmallestCut) {
            result.push_back(corner);
        } else {
            result.push_back(q);
            result.push_back(r);
        }
    }
    return result;
}
