#pragma once

#include <cstddef>
#include <vector>

// Calls reach(r) once for every path r around one of the paths `from`, and
// for every path around those, and so on: `around` lists for each path the
// closed cuts directly around it. The walk marks a path reached by setting
// reached[r] to `stamp` and passes over paths that already carry it, so that
// one list of marks serves many walks, each with a stamp of its own, without
// being cleared. `pending` is room for the paths still to be looked at.
template <class Reach>
void forEachPathAround(const std::vector<std::size_t>& from, const std::vector<std::vector<std::size_t>>& around,
                       std::vector<std::size_t>& reached, std::size_t stamp, std::vector<std::size_t>& pending,
                       Reach reach)
{
    pending.assign(from.begin(), from.end());
    while (!pending.empty()) {
        const std::size_t r = pending.back();
        pending.pop_back();
        if (reached[r] == stamp)
            continue;
        reached[r] = stamp;
        reach(r);
        pending.insert(pending.end(), around[r].begin(), around[r].end());
    }
}
