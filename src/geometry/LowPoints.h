#pragma once

#include <cstddef>
#include <cstdint>

namespace geom {

// The points where a closed loop turns from falling to rising, by the
// heights `height(point)` gives (whole numbers: the clipper's grid). The
// clipper's sweep starts a bound of its own at each of them.
template <class Points, class Height>
std::size_t lowPointCount(const Points& points, Height height)
{
    std::size_t count = 0;
    int last = 0;  // the direction of the last step that changed the height
    int first = 0;
    std::int64_t previous = points.empty() ? 0 : height(points.back());
    for (const auto& p : points) {
        const std::int64_t h = height(p);
        const int direction = h > previous ? 1 : h < previous ? -1 : 0;
        previous = h;
        if (direction == 0)
            continue;
        if (first == 0)
            first = direction;
        else if (last < 0 && direction > 0)
            ++count;
        last = direction;
    }
    // The turn between the loop's last step and its first.
    if (last < 0 && first > 0)
        ++count;
    return count;
}

} // namespace geom
