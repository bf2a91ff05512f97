// The containment grid that nests the contours of a clipping result (see
// ContourNesting.h).

#include "geometry/ContourNesting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace geom::clipping {

// Nests the contours of a result: each contour's parent is the smallest
// contour of the other orientation around it. The clipper can work this out
// itself (its PolyTree), but it does so by testing every contour again after
// each split of a contour, which with tens of thousands of pieces (a
// self-crossing outline) costs far more than the clip. Here each contour is
// tested only against those whose box holds its box, found through grids of
// halving cell sizes: a contour is listed at the finest grid whose cells are
// still as large as its box, so it lies in at most four cells there, and
// every box around a point is listed in that point's cell of some grid. A
// handful of contours are simply compared with each other. Returns the
// contours standing inside no other.
std::vector<std::size_t> nest(std::vector<Contour>& contours)
{
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> roots;
    if (contours.empty())
        return roots;

    constexpr std::size_t kFew = 16;
    const bool few = contours.size() <= kFew;
    double minX = static_cast<double>(contours[0].minX), minY = static_cast<double>(contours[0].minY);
    double span = 1.0;
    for (const Contour& c : contours) {
        minX = std::min(minX, static_cast<double>(c.minX));
        minY = std::min(minY, static_cast<double>(c.minY));
    }
    for (const Contour& c : contours)
        span = std::max({span, static_cast<double>(c.maxX) - minX + 1.0, static_cast<double>(c.maxY) - minY + 1.0});

    constexpr int kLevels = 48;
    const auto cellSize = [&](int level) { return std::ldexp(span, -level); };
    const auto cellOf = [&](int level, double v, double origin) {
        return static_cast<std::uint64_t>((v - origin) / cellSize(level));
    };
    // Cells of different grids may share a key; the listed cell is checked.
    const auto key = [](int level, std::uint64_t cx, std::uint64_t cy) {
        return (static_cast<std::uint64_t>(level) * 0x9E3779B97F4A7C15ULL) ^ (cx * 0x100000001B3ULL) ^ (cy << 1);
    };
    struct Listed {
        int level;
        std::uint64_t cx, cy;
        std::size_t contour;
    };
    std::unordered_map<std::uint64_t, std::vector<Listed>> grid;
    int finest = 0;
    for (std::size_t i = 0; i < contours.size() && !few; ++i) {
        const Contour& c = contours[i];
        const double size = std::max({1.0, static_cast<double>(c.maxX - c.minX), static_cast<double>(c.maxY - c.minY)});
        int level = 0;
        while (level + 1 < kLevels && cellSize(level + 1) >= size)
            ++level;
        finest = std::max(finest, level);
        const std::uint64_t x0 = cellOf(level, static_cast<double>(c.minX), minX);
        const std::uint64_t x1 = cellOf(level, static_cast<double>(c.maxX), minX);
        const std::uint64_t y0 = cellOf(level, static_cast<double>(c.minY), minY);
        const std::uint64_t y1 = cellOf(level, static_cast<double>(c.maxY), minY);
        for (std::uint64_t cx = x0; cx <= x1; ++cx)
            for (std::uint64_t cy = y0; cy <= y1; ++cy)
                grid[key(level, cx, cy)].push_back({level, cx, cy, i});
    }

    std::vector<std::size_t> candidates;
    std::vector<std::size_t> parents(contours.size(), kNone);
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const Contour& c = contours[i];
        candidates.clear();
        const auto consider = [&](std::size_t j) {
            const Contour& d = contours[j];
            if (j != i && d.outerByOrientation != c.outerByOrientation && d.area >= c.area && boxContains(d, c))
                candidates.push_back(j);
        };
        if (few)
            for (std::size_t j = 0; j < contours.size(); ++j)
                consider(j);
        // Any box holding this one holds its lower corner.
        const double x = static_cast<double>(c.minX), y = static_cast<double>(c.minY);
        for (int level = 0; level <= finest && !few; ++level) {
            const std::uint64_t cx = cellOf(level, x, minX);
            const std::uint64_t cy = cellOf(level, y, minY);
            const auto it = grid.find(key(level, cx, cy));
            if (it == grid.end())
                continue;
            for (const Listed& l : it->second)
                if (l.level == level && l.cx == cx && l.cy == cy)
                    consider(l.contour);
        }
        std::sort(candidates.begin(), candidates.end(), [&](std::size_t a, std::size_t b) {
            return contours[a].area < contours[b].area || (contours[a].area == contours[b].area && a < b);
        });
        for (const std::size_t j : candidates)
            if (containedIn(*c.path, *contours[j].path)) {
                parents[i] = j;
                break;
            }
    }
    for (std::size_t i = 0; i < contours.size(); ++i) {
        if (parents[i] == kNone)
            roots.push_back(i);
        else
            contours[parents[i]].children.push_back(i);
    }
    return roots;
}

} // namespace geom::clipping
