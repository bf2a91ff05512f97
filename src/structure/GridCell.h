#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace structure {

// What the uniform grids over boxes (BoxGrid, FixedBoxGrid) share.

// A box over more cells than this is kept on a list of its own, which every
// search looks through, instead of under each of its cells.
inline constexpr std::size_t kWideBoxCells = 64;
// No grid has more cells than this.
inline constexpr std::size_t kMostGridCells = 1 << 16;

// The cell along one axis, of `count` cells of `width` from `from`, that
// holds v; values beyond either end, and no number, fall into the end cells.
inline std::size_t gridCell(double v, double from, double width, std::size_t count)
{
    const double c = std::floor((v - from) / width);
    if (!(c > 0.0))
        return 0;
    return std::min(count - 1, static_cast<std::size_t>(std::min(c, static_cast<double>(count))));
}

} // namespace structure
