#include "generate/MakeItStand.h"

#include "generate/StaircasePieces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

namespace generate {

namespace {

// Braces tried for each loose piece, the cheapest of each size first: enough
// to find the one that holds a whole run of columns, few enough to stay quick.
constexpr std::size_t kTriedBraces = 16;
// How far along a column's chain a brace may stand from a loose part and
// still hold it: two pieces between held ones are held, a third is not.
constexpr int kReach = 2;

long volumeOf(const StaircaseSolid& solid)
{
    long cells = 0;
    for (const auto& column : solid.tops)
        for (const int top : column)
            cells += top;
    return cells;
}

long cellsChanged(const StaircaseSolid& a, const StaircaseSolid& b)
{
    long cells = 0;
    for (std::size_t c = 0; c < a.tops.size(); ++c) {
        const std::size_t depth = std::max(a.tops[c].size(), b.tops[c].size());
        for (std::size_t k = 0; k < depth; ++k)
            cells += std::abs(topAt(a.tops[c], k) - topAt(b.tops[c], k));
    }
    return cells;
}

// The column as a box step: `height` from the back to `depth`, nothing in
// front; as many cells as before, or as the box needs.
std::vector<int> boxColumn(const std::vector<int>& tops, int height, int depth)
{
    std::vector<int> box(std::max(tops.size(), static_cast<std::size_t>(depth)), 0);
    std::fill(box.begin(), box.begin() + depth, height);
    return box;
}

// What making the column the box changes, in cells: all, and what it adds.
struct BoxCost {
    long changed = 0;
    long added = 0;

    BoxCost& operator+=(const BoxCost& other)
    {
        changed += other.changed;
        added += other.added;
        return *this;
    }
};

BoxCost boxCost(const std::vector<int>& tops, int height, int depth)
{
    BoxCost cost;
    const std::size_t cells = std::max(tops.size(), static_cast<std::size_t>(depth));
    for (std::size_t k = 0; k < cells; ++k) {
        const int difference = (static_cast<int>(k) < depth ? height : 0) - topAt(tops, k);
        cost.changed += std::abs(difference);
        cost.added += std::max(difference, 0);
    }
    return cost;
}

struct Candidate {
    Brace brace;
    BoxCost cost;
};

class Stander {
public:
    Stander(const StaircaseSolid& solid, double cardHeight, double minimumWidth)
        : solid_(solid), heightInSteps_(cardHeight / solid.step), braced_(solid.tops.size(), false)
    {
        // Whole columns at least the minimum width wide, a hair of rounding
        // allowed so that a 0.5 mm step makes 1 mm of two columns.
        const double columns = std::ceil(minimumWidth / solid.step - 1e-9);
        width_ = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(columns, 1.0)), 1,
                                         std::max<std::size_t>(solid.tops.size(), 1));
    }

    const StaircaseSolid& solid() const { return solid_; }
    const std::vector<Brace>& braces() const { return braces_; }

    // Braces one loose piece; false when everything stands or nothing more
    // can be done.
    bool braceOne(const SolidPieces& pieces)
    {
        const std::size_t target = loosestPiece(pieces);
        if (target == pieces.pieceCount)
            return false;
        const long loose = pieces.looseArea();
        const Candidate* best = nullptr;
        double bestScore = 0.0;
        const std::vector<Candidate> candidates = candidatesFor(pieces, target);
        for (const Candidate& candidate : candidates) {
            const long gain = loose - looseAreaWith(candidate.brace);
            if (gain <= 0)
                continue;
            const double score = static_cast<double>(gain) / static_cast<double>(candidate.cost.changed + 1);
            if (!best || score > bestScore) {
                best = &candidate;
                bestScore = score;
            }
        }
        if (best) {
            apply(best->brace);
            return true;
        }
        return boxOwnColumns(pieces, target);
    }

private:
    // The loose piece with the most paper.
    static std::size_t loosestPiece(const SolidPieces& pieces)
    {
        std::vector<long> area(pieces.pieceCount, 0);
        for (std::size_t i = 0; i < pieces.parts.size(); ++i)
            if (!pieces.held[pieces.pieceOf[i]])
                area[pieces.pieceOf[i]] += pieces.parts[i].length();
        std::size_t loosest = pieces.pieceCount;
        for (std::size_t p = 0; p < pieces.pieceCount; ++p)
            if (!pieces.held[p] && (loosest == pieces.pieceCount || area[p] > area[loosest]))
                loosest = p;
        return loosest;
    }

    // Whether the box, its corner at (depth, height), stays inside the closed
    // card, or at least no further out than the column already reached.
    bool fits(std::size_t column, int height, int depth) const
    {
        if (depth + height <= heightInSteps_ + 1e-9)
            return true;
        return topAt(solid_.tops[column], static_cast<std::size_t>(depth - 1)) >= height;
    }

    // The first column of each block of `width_` columns holding `column`,
    // none of them a brace already.
    std::vector<std::size_t> blocksAround(std::size_t column) const
    {
        std::vector<std::size_t> firsts;
        const std::size_t columns = solid_.tops.size();
        const std::size_t lowest = column + 1 >= width_ ? column + 1 - width_ : 0;
        for (std::size_t first = lowest; first <= column && first + width_ <= columns; ++first) {
            bool free = true;
            for (std::size_t c = first; c < first + width_; ++c)
                free = free && !braced_[c];
            if (free)
                firsts.push_back(first);
        }
        return firsts;
    }

    // Braces on the planes of the columns the piece runs through, near its
    // part in each: for each size of box the cheapest place.
    std::vector<Candidate> candidatesFor(const SolidPieces& pieces, std::size_t target) const
    {
        using Placements = std::pair<Candidate, Candidate>;
        std::map<std::pair<int, int>, Placements> cheapest;
        for (std::size_t i = 0; i < pieces.parts.size(); ++i) {
            if (pieces.pieceOf[i] != target)
                continue;
            const std::size_t column = pieces.parts[i].column;
            const std::size_t first = pieces.firstPart[column];
            const int steps = static_cast<int>((pieces.firstPart[column + 1] - first) / 2);
            const int corner = static_cast<int>((i - first) / 2);
            for (int a = std::max(0, corner - kReach); a <= std::min(steps - 1, corner + kReach); ++a)
                for (int b = a; b <= std::min(steps - 1, a + 1); ++b) {
                    const int height = pieces.parts[first + 2 * static_cast<std::size_t>(a)].plane;
                    const int depth = pieces.parts[first + 2 * static_cast<std::size_t>(b) + 1].plane;
                    for (const std::size_t start : blocksAround(column)) {
                        Candidate candidate{{start, width_, height, depth}, 0};
                        bool fitting = true;
                        for (std::size_t c = start; c < start + width_ && fitting; ++c) {
                            fitting = fits(c, height, depth);
                            candidate.cost += boxCost(solid_.tops[c], height, depth);
                        }
                        if (!fitting)
                            continue;
                        // The leftmost and the rightmost of the cheapest
                        // places: a second brace in a run holds it only
                        // from the run's other end.
                        auto [place, added] = cheapest.try_emplace({height, depth}, Placements{candidate, candidate});
                        if (added)
                            continue;
                        auto& [leftmost, rightmost] = place->second;
                        if (candidate.cost.changed < leftmost.cost.changed)
                            leftmost = candidate;
                        if (candidate.cost.changed < rightmost.cost.changed ||
                            (candidate.cost.changed == rightmost.cost.changed &&
                             candidate.brace.firstColumn > rightmost.brace.firstColumn))
                            rightmost = candidate;
                    }
                }
        }
        std::vector<Candidate> candidates;
        for (const auto& [size, placements] : cheapest) {
            candidates.push_back(placements.first);
            if (!(placements.second.brace == placements.first.brace))
                candidates.push_back(placements.second);
        }
        // Of braces that change as much, the one that adds less comes first
        // and wins a tie: the solid stays within the model.
        std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            return std::pair(a.cost.changed, a.cost.added) < std::pair(b.cost.changed, b.cost.added);
        });
        if (candidates.size() > kTriedBraces)
            candidates.resize(kTriedBraces);
        return candidates;
    }

    long looseAreaWith(const Brace& brace)
    {
        std::vector<std::vector<int>> kept;
        for (std::size_t c = brace.firstColumn; c < brace.firstColumn + brace.columns; ++c) {
            kept.push_back(std::move(solid_.tops[c]));
            solid_.tops[c] = boxColumn(kept.back(), brace.height, brace.depth);
        }
        const long loose = solidPieces(solid_, heightInSteps_).looseArea();
        for (std::size_t c = brace.firstColumn; c < brace.firstColumn + brace.columns; ++c)
            solid_.tops[c] = std::move(kept[c - brace.firstColumn]);
        return loose;
    }

    void apply(const Brace& brace)
    {
        for (std::size_t c = brace.firstColumn; c < brace.firstColumn + brace.columns; ++c) {
            solid_.tops[c] = boxColumn(solid_.tops[c], brace.height, brace.depth);
            braced_[c] = true;
        }
        braces_.push_back(brace);
    }

    // Where no brace holds more: the columns of the piece's first part that
    // are no brace yet become box steps of their own, their steps merged
    // into the one that keeps the most of the column.
    bool boxOwnColumns(const SolidPieces& pieces, std::size_t target)
    {
        for (std::size_t i = 0; i < pieces.parts.size(); ++i) {
            if (pieces.pieceOf[i] != target || braced_[pieces.parts[i].column])
                continue;
            const std::size_t column = pieces.parts[i].column;
            const std::size_t first = std::min(column, solid_.tops.size() - width_);
            Brace brace{first, width_, 0, 0};
            long bestCost = -1;
            for (std::size_t p = pieces.firstPart[column]; p < pieces.firstPart[column + 1]; p += 2) {
                const int height = pieces.parts[p].plane;
                const int depth = pieces.parts[p + 1].plane;
                long cost = 0;
                for (std::size_t c = first; c < first + width_; ++c)
                    cost += braced_[c] ? 0 : boxCost(solid_.tops[c], height, depth).changed;
                if (bestCost < 0 || cost < bestCost) {
                    bestCost = cost;
                    brace.height = height;
                    brace.depth = depth;
                }
            }
            for (std::size_t c = first; c < first + width_; ++c)
                if (!braced_[c]) {
                    solid_.tops[c] = boxColumn(solid_.tops[c], brace.height, brace.depth);
                    braced_[c] = true;
                }
            braces_.push_back(brace);
            return true;
        }
        return false;
    }

    StaircaseSolid solid_;
    double heightInSteps_;
    std::size_t width_ = 1;
    std::vector<bool> braced_;
    std::vector<Brace> braces_;
};

} // namespace

StandingSolid makeItStand(const StaircaseSolid& solid, double cardHeight, double minimumWidth)
{
    StandingSolid result{solid, {}};
    StandReport& report = result.report;
    const double heightInSteps = cardHeight / solid.step;
    const SolidPieces before = solidPieces(solid, heightInSteps);
    report.piecesBefore = before.pieceCount;
    report.heldBefore = before.heldCount();

    Stander stander(solid, cardHeight, minimumWidth);
    SolidPieces pieces = before;
    // Each round makes at least one more column a brace, so the rounds end.
    while (pieces.heldCount() < pieces.pieceCount && stander.braceOne(pieces))
        pieces = solidPieces(stander.solid(), heightInSteps);

    result.solid = stander.solid();
    report.braces = stander.braces();
    report.piecesAfter = pieces.pieceCount;
    report.heldAfter = pieces.heldCount();
    const double cell = solid.step * solid.step * solid.step;
    report.volumeBefore = static_cast<double>(volumeOf(solid)) * cell;
    report.volumeAfter = static_cast<double>(volumeOf(result.solid)) * cell;
    report.volumeChanged = static_cast<double>(cellsChanged(solid, result.solid)) * cell;
    return result;
}

} // namespace generate
