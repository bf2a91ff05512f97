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
// height and how long it has run so far (up to `width`).
Fit fitProfile(const Atom* begin, const Atom* end, int width, int cardSteps, std::size_t cells)
{
    Fit fit;
    fit.tops.assign(cells, 0);
    bool beside = false;
    int reach = 0;
    int highest = 0;
    long volume = 0;
    for (const Atom* a = begin; a != end; ++a) {
        if (!a->tops) {
            beside = true;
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
    if (beside || reach == 0)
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

    // State v * width + (run - 1): top v, run cells so far (at most width).
    const int states = values * width;
    const auto state = [width](int v, int run) { return v * width + run - 1; };
    std::vector<long> previous(static_cast<std::size_t>(states), kNever);
    std::vector<long> current(static_cast<std::size_t>(states));
    std::vector<int> from(static_cast<std::size_t>(depth) * states, -1);
    // The best state whose run is done (width long) at each top or higher.
    std::vector<long> doneFrom(static_cast<std::size_t>(values) + 1);
    std::vector<int> doneState(static_cast<std::size_t>(values) + 1);

    previous[state(0, width)] = cost[0];
    for (int v = width; v < values && v <= cardSteps - 1; ++v)
        previous[state(v, 1)] = cost[static_cast<std::size_t>(v)];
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
            if (previous[state(u, width)] < doneFrom[u]) {
                doneFrom[u] = previous[state(u, width)];
                doneState[u] = state(u, width);
            }
        }
        // Nothing here: after nothing, or after a tread at least the width
        // high and long.
        relax(state(0, width), state(0, width), previous[state(0, width)]);
        if (width < values)
            relax(state(0, width), doneState[width], doneFrom[width]);
        const int cap = std::min(values - 1, cardSteps - (k + 1));
        for (int v = width; v <= cap; ++v) {
            for (int run = 1; run <= width; ++run)
                relax(state(v, std::min(run + 1, width)), state(v, run), previous[state(v, run)]);
            if (v + width < values)
                relax(state(v, 1), doneState[v + width], doneFrom[v + width]);
        }
        for (int s = 0; s < states; ++s)
            if (current[s] < kNever)
                current[s] += row[s / width];
        std::swap(previous, current);
    }

    int last = state(0, width);
    for (int v = width; v < values; ++v)
        if (previous[state(v, width)] < previous[last])
            last = state(v, width);
    if (previous[last] >= kNever)
        return fit;
    fit.cost = previous[last];
    for (int k = depth - 1; k >= 0; --k) {
        fit.tops[static_cast<std::size_t>(k)] = last / width;
        if (k > 0)
            last = from[static_cast<std::size_t>(k) * states + last];
    }
    return fit;
}

// Whether the two profiles, side by side, have parts on one plane that
// meet along less than `width` steps: a neck of paper between two pieces
// that are one.
bool meetNarrowly(const std::vector<int>& a, const std::vector<int>& b, int width)
{
    std::vector<SolidPart> left;
    std::vector<SolidPart> right;
    appendColumnParts(a, 0, left);
    appendColumnParts(b, 1, right);
    for (const SolidPart& p : left)
        for (const SolidPart& q : right) {
            if (p.tread != q.tread || p.plane != q.plane)
                continue;
            const int along = std::min(p.to, q.to) - std::max(p.from, q.from);
            if (along > 0 && along < width)
                return true;
        }
    return false;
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

    // The cheapest stretches of atoms up to each atom. Only stretches that
    // cannot be cut into two wide enough are tried: each of two such parts
    // fits its own columns at least as closely as the whole does.
    const std::size_t n = atoms.size();
    const std::size_t mostAtoms = 2 * static_cast<std::size_t>(width) + 2;
    std::vector<long> best(n + 1, kNever);
    std::vector<std::size_t> start(n + 1, 0);
    best[0] = 0;
    for (std::size_t e = 1; e <= n; ++e) {
        std::size_t columns = 0;
        for (std::size_t b = e; b-- > 0 && e - b <= mostAtoms;) {
            columns += atoms[b].columns;
            const std::size_t rest = columns - atoms[b].columns;
            if (rest >= static_cast<std::size_t>(width) && atoms[b].columns >= static_cast<std::size_t>(width))
                break;
            if (columns < static_cast<std::size_t>(width) || best[b] >= kNever)
                continue;
            const long cost = best[b] + fitProfile(&atoms[b], &atoms[e], width, cardSteps, cells).cost;
            if (cost < best[e]) {
                best[e] = cost;
                start[e] = b;
            }
        }
    }
    std::vector<Stretch> stretches;
    for (std::size_t e = n; e > 0; e = start[e])
        stretches.push_back({start[e], e, {}});
    std::reverse(stretches.begin(), stretches.end());
    for (Stretch& s : stretches)
        s.fit = fitProfile(&atoms[s.firstAtom], &atoms[s.endAtom], width, cardSteps, cells);

    // Necks: the two stretches become one, fitted again, until none is left.
    for (std::size_t i = 0; i + 1 < stretches.size();) {
        if (!meetNarrowly(stretches[i].fit.tops, stretches[i + 1].fit.tops, width)) {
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
