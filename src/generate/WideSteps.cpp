#include "generate/WideSteps.h"

#include "generate/StaircasePieces.h"

#include "check/DesignCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace generate {

namespace {

constexpr long kNever = std::numeric_limits<long>::max() / 4;

// Neighbouring equal columns, or empty columns beside the solid that stay
// empty (so that a narrow column at the solid's side may go).
struct Atom {
    std::size_t columns = 0;
    const std::vector<int>* tops = nullptr;  // none: beside the solid
};

struct Fit {
    long cost = kNever;  // cells changed in the atoms' columns
    std::vector<int> tops;
};

// The profile closest to the atoms' columns, counted in cells changed, whose
// treads and risers are all at least `width` steps long and whose steps stay
// inside the closed card: a path through the depth cells, at each the top
// height and how long it has run so far (up to `width`). With `left`, the
// profile of the columns on its left, it also meets that profile on no
// plane along less than the width: along a tread plane the two share the
// cells where both have that top, so the path also counts how long it has
// had the left one's top (up to `width`), and a shared riser is seen where
// both drop at once.
Fit fitProfile(const Atom* begin, const Atom* end, int width, int cardSteps, std::size_t cells,
               const std::vector<int>* left = nullptr)
{
    Fit fit;
    fit.tops.assign(cells, 0);
    bool outside = false;
    int reach = 0;
    int highest = 0;
    long volume = 0;
    for (const Atom* a = begin; a != end; ++a) {
        if (!a->tops) {
            outside = true;
            continue;
        }
        for (std::size_t k = 0; k < a->tops->size(); ++k) {
            const int top = (*a->tops)[k];
            volume += static_cast<long>(a->columns) * top;
            if (top > 0) {
                reach = std::max(reach, static_cast<int>(k) + 1);
                highest = std::max(highest, top);
            }
        }
    }
    fit.cost = volume;
    if (outside || reach == 0)
        return fit;

    // Beyond the atoms' deepest cell the profile needs at most the width to
    // end its last tread; no higher than the highest top and a riser more.
    const int depth = std::min(static_cast<int>(cells), reach + width);
    const int values = std::min(highest + width, cardSteps) + 1;
    std::vector<long> cost(static_cast<std::size_t>(depth) * values, 0);
    for (const Atom* a = begin; a != end; ++a)
        for (int k = 0; k < depth; ++k) {
            const int top = topAt(*a->tops, static_cast<std::size_t>(k));
            long* row = &cost[static_cast<std::size_t>(k) * values];
            for (int v = 0; v < values; ++v)
                row[v] += static_cast<long>(a->columns) * std::abs(top - v);
        }
    const auto leftTop = [left](int k) { return left ? topAt(*left, static_cast<std::size_t>(k)) : -1; };

    // State: top v, run cells so far, cells shared with the left top so far.
    const int shares = left ? width + 1 : 1;
    const int states = values * width * shares;
    const auto state = [width, shares](int v, int run, int shared) { return (v * width + run - 1) * shares + shared; };
    std::vector<long> previous(static_cast<std::size_t>(states), kNever);
    std::vector<long> current(static_cast<std::size_t>(states));
    std::vector<int> from(static_cast<std::size_t>(depth) * states, -1);
    // The best state whose run is done (width long, sharing none or enough)
    // at each top or higher.
    std::vector<long> doneFrom(static_cast<std::size_t>(values) + 1);
    std::vector<int> doneState(static_cast<std::size_t>(values) + 1);
    const auto sharedAt = [&](int k, int v, int before) {
        return v > 0 && v == leftTop(k) ? std::min(before + 1, width) : 0;
    };
    // A tread that ends after sharing some of the left one's plane, but less
    // than the width, is a neck.
    const auto neckOfTread = [width](int shared) { return shared > 0 && shared < width; };

    previous[state(0, width, 0)] = cost[0];
    for (int v = width; v < values && v <= cardSteps - 1; ++v)
        previous[state(v, 1, sharedAt(0, v, 0))] = cost[static_cast<std::size_t>(v)];
    for (int k = 1; k < depth; ++k) {
        std::fill(current.begin(), current.end(), kNever);
        int* back = &from[static_cast<std::size_t>(k) * states];
        const long* row = &cost[static_cast<std::size_t>(k) * values];
        const auto relax = [&](int to, int at, long value) {
            if (value < current[to]) {
                current[to] = value;
                back[to] = at;
            }
        };
        doneFrom[values] = kNever;
        doneState[values] = -1;
        for (int u = values - 1; u >= 0; --u) {
            doneFrom[u] = doneFrom[u + 1];
            doneState[u] = doneState[u + 1];
            for (int shared = 0; shared < shares; ++shared) {
                const int at = state(u, width, shared);
                if (!neckOfTread(shared) && previous[at] < doneFrom[u]) {
                    doneFrom[u] = previous[at];
                    doneState[u] = at;
                }
            }
        }
        // Where the left profile drops here too, the two risers share the
        // heights both span: a drop from u to v is looked at one by one.
        const int leftAbove = leftTop(k - 1);
        const int leftBelow = leftTop(k);
        const bool leftDrops = left && leftBelow < leftAbove;
        const auto drop = [&](int v) {
            if (!leftDrops) {
                const int lowest = std::min(std::max(v + width, width), values);
                relax(state(v, v == 0 ? width : 1, sharedAt(k, v, 0)), doneState[lowest], doneFrom[lowest]);
                return;
            }
            for (int u = std::max(v + width, width); u < values; ++u) {
                const int along = std::min(leftAbove, u) - std::max(leftBelow, v);
                if (along > 0 && along < width)
                    continue;
                for (int shared = 0; shared < shares; ++shared)
                    if (!neckOfTread(shared))
                        relax(state(v, v == 0 ? width : 1, sharedAt(k, v, 0)), state(u, width, shared),
                              previous[state(u, width, shared)]);
            }
        };
        // Nothing here: after nothing, or after a tread at least the width
        // high and long.
        relax(state(0, width, 0), state(0, width, 0), previous[state(0, width, 0)]);
        drop(0);
        const int cap = std::min(values - 1, cardSteps - (k + 1));
        for (int v = width; v <= cap; ++v) {
            for (int run = 1; run <= width; ++run)
                for (int shared = 0; shared < shares; ++shared) {
                    const int next = sharedAt(k, v, shared);
                    if (next == 0 && neckOfTread(shared))
                        continue;
                    relax(state(v, std::min(run + 1, width), next), state(v, run, shared),
                          previous[state(v, run, shared)]);
                }
            drop(v);
        }
        for (int s = 0; s < states; ++s)
            if (current[s] < kNever)
                current[s] += row[s / (width * shares)];
        std::swap(previous, current);
    }

    // The profile ends after its last cell: its last tread ends there, and
    // its riser there meets the left one's.
    int last = -1;
    for (int v = 0; v < values; ++v)
        for (int shared = 0; shared < shares; ++shared) {
            const int at = state(v, width, shared);
            if (v > 0 && (neckOfTread(shared) || v < width))
                continue;
            if (v > 0 && left) {
                const int along = std::min(leftTop(depth - 1), v) - std::max(leftTop(depth), 0);
                if (leftTop(depth) < leftTop(depth - 1) && along > 0 && along < width)
                    continue;
            }
            if (last < 0 || previous[at] < previous[last])
                last = at;
        }
    if (last < 0 || previous[last] >= kNever)
        return fit;
    fit.cost = previous[last];
    for (int k = depth - 1; k >= 0; --k) {
        fit.tops[static_cast<std::size_t>(k)] = last / (width * shares);
        if (k > 0)
            last = from[static_cast<std::size_t>(k) * states + last];
    }
    return fit;
}

struct Stretch {
    std::size_t firstAtom = 0;
    std::size_t endAtom = 0;
    Fit fit;
};

} // namespace

WideSolid withWideSteps(const StaircaseSolid& solid, double cardHeight, double minimumWidth)
{
    WideSolid result{solid, 0};
    if (solid.tops.empty() || !(solid.step > 0.0) || !(cardHeight > 0.0))
        return result;
    // The width as the design check takes it: no number is its first value,
    // and one outside its range the nearest end. Paper exactly that wide
    // passes.
    const double widthMm = std::isnan(minimumWidth) ? check::CheckSettings{}.minimumWidth
                                                    : std::clamp(minimumWidth, check::CheckSettings::kMinMinimumWidth,
                                                                 check::CheckSettings::kMaxMinimumWidth);
    const int width = static_cast<int>(std::ceil(widthMm / solid.step - 1e-9));
    if (width <= 1)
        return result;
    const int cardSteps = static_cast<int>(std::floor(cardHeight / solid.step + 1e-9));
    std::size_t cells = 0;
    for (const auto& column : solid.tops)
        cells = std::max(cells, column.size());

    std::vector<Atom> atoms{{static_cast<std::size_t>(width), nullptr}};
    for (std::size_t c = 0; c < solid.tops.size();) {
        std::size_t end = c + 1;
        while (end < solid.tops.size() && solid.tops[end] == solid.tops[c])
            ++end;
        atoms.push_back({end - c, &solid.tops[c]});
        c = end;
    }
    atoms.push_back({static_cast<std::size_t>(width), nullptr});

    // Every stretch of a few atoms at least the width wide, with its profile.
    const std::size_t n = atoms.size();
    const std::size_t mostAtoms = 2 * static_cast<std::size_t>(width) + 2;
    std::vector<Stretch> candidates;
    std::vector<std::vector<std::size_t>> endingAt(n + 1);
    for (std::size_t e = 1; e <= n; ++e) {
        std::size_t columns = 0;
        for (std::size_t b = e; b-- > 0 && e - b <= mostAtoms;) {
            columns += atoms[b].columns;
            if (columns < static_cast<std::size_t>(width))
                continue;
            endingAt[e].push_back(candidates.size());
            candidates.push_back({b, e, fitProfile(&atoms[b], &atoms[e], width, cardSteps, cells)});
        }
    }
    // The cheapest row of stretches from the first atom to the last, two
    // neighbours meeting in a neck of paper counted as dearer than any
    // change of cells.
    constexpr long kNeck = kNever / 8;
    std::vector<long> best(candidates.size(), kNever);
    std::vector<std::size_t> before(candidates.size(), candidates.size());
    for (std::size_t e = 1; e <= n; ++e)
        for (const std::size_t i : endingAt[e]) {
            const Stretch& stretch = candidates[i];
            if (stretch.firstAtom == 0) {
                best[i] = stretch.fit.cost;
                continue;
            }
            for (const std::size_t j : endingAt[stretch.firstAtom]) {
                if (best[j] >= kNever)
                    continue;
                const long neck = meetAlongLessThan(candidates[j].fit.tops, stretch.fit.tops, width) ? kNeck : 0;
                const long cost = best[j] + neck + stretch.fit.cost;
                if (cost < best[i]) {
                    best[i] = cost;
                    before[i] = j;
                }
            }
        }
    std::size_t cheapest = candidates.size();
    for (const std::size_t i : endingAt[n])
        if (cheapest == candidates.size() || best[i] < best[cheapest])
            cheapest = i;
    std::vector<Stretch> stretches;
    for (std::size_t i = cheapest; i < candidates.size(); i = before[i])
        stretches.push_back(std::move(candidates[i]));
    std::reverse(stretches.begin(), stretches.end());

    // Necks no row avoids: the stretch on the right is fitted again beside
    // the one on its left, from left to right.
    for (std::size_t i = 1; i < stretches.size(); ++i)
        if (meetAlongLessThan(stretches[i - 1].fit.tops, stretches[i].fit.tops, width))
            stretches[i].fit = fitProfile(&atoms[stretches[i].firstAtom], &atoms[stretches[i].endAtom], width,
                                          cardSteps, cells, &stretches[i - 1].fit.tops);
    // Should some neck be left, the two stretches become one, fitted again,
    // until none is.
    for (std::size_t i = 0; i + 1 < stretches.size();) {
        if (!meetAlongLessThan(stretches[i].fit.tops, stretches[i + 1].fit.tops, width)) {
            ++i;
            continue;
        }
        Stretch joined{stretches[i].firstAtom, stretches[i + 1].endAtom, {}};
        joined.fit = fitProfile(&atoms[joined.firstAtom], &atoms[joined.endAtom], width, cardSteps, cells);
        stretches[i] = std::move(joined);
        stretches.erase(stretches.begin() + static_cast<long>(i) + 1);
        i = i > 0 ? i - 1 : 0;
    }

    // The columns again, atom by atom; those beside the solid stay out.
    std::vector<std::vector<int>> tops;
    tops.reserve(solid.tops.size());
    for (const Stretch& s : stretches)
        for (std::size_t a = s.firstAtom; a < s.endAtom; ++a)
            if (atoms[a].tops)
                for (std::size_t c = 0; c < atoms[a].columns; ++c) {
                    const std::vector<int>& before = solid.tops[tops.size()];
                    std::vector<int> after = s.fit.tops;
                    after.resize(before.size(), 0);
                    for (std::size_t k = 0; k < before.size(); ++k)
                        result.cellsChanged += std::abs(after[k] - before[k]);
                    tops.push_back(std::move(after));
                }
    const auto holds = [](const std::vector<int>& column) { return !column.empty() && column.front() > 0; };
    const auto first = std::find_if(tops.begin(), tops.end(), holds);
    const auto last = std::find_if(tops.rbegin(), tops.rend(), holds).base();
    result.solid.tops.clear();
    result.solid.left = solid.left;
    if (first < last) {
        result.solid.left = solid.left + static_cast<double>(first - tops.begin()) * solid.step;
        result.solid.tops.assign(std::make_move_iterator(first), std::make_move_iterator(last));
    }
    return result;
}

} // namespace generate
