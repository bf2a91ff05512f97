#include "generate/MakeItStand.h"

#include "generate/StaircasePieces.h"

#include "check/DesignCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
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
// Columns beyond a loose piece and its braces looked at to weigh a brace:
// what it cuts apart there, and what it holds.
constexpr std::size_t kNeighbourhood = 4;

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
        // Whole columns wider than the minimum width: paper exactly that wide
        // passes the check alone, but where it meets a neighbour's piece in
        // a corner the check may find it a hair narrower. The width is taken
        // as the design check takes it: no number is its first value, and
        // one outside its range the nearest end.
        const double width = std::isnan(minimumWidth) ? check::CheckSettings{}.minimumWidth
                                                      : std::clamp(minimumWidth, check::CheckSettings::kMinMinimumWidth,
                                                                   check::CheckSettings::kMaxMinimumWidth);
        const double columns = std::max(std::ceil(width / solid.step + 1e-9), 1.0);
        width_ = std::min(static_cast<std::size_t>(columns), std::max<std::size_t>(solid.tops.size(), 1));
        // Paper exactly as wide as the width passes where two pieces meet.
        neckWidth_ = static_cast<int>(std::ceil(width / solid.step - 1e-9));
    }

    const StaircaseSolid& solid() const { return solid_; }
    const std::vector<Brace>& braces() const { return braces_; }
    const std::vector<MergedSteps>& merges() const { return merges_; }

    // Braces one loose piece; false when everything stands or nothing more
    // can be done.
    bool braceOne(const SolidPieces& pieces)
    {
        const std::size_t target = loosestPiece(pieces);
        if (target == pieces.pieceCount)
            return false;
        // Each brace is weighed by what it holds near the piece: the columns
        // the piece runs through and a few on either side.
        std::size_t lowest = solid_.tops.size();
        std::size_t highest = 0;
        for (std::size_t i = 0; i < pieces.parts.size(); ++i)
            if (pieces.pieceOf[i] == target) {
                lowest = std::min(lowest, pieces.parts[i].column);
                highest = std::max(highest, pieces.parts[i].column);
            }
        // (A block is widened over narrow rests by less than its width on
        // either side.)
        const std::size_t margin = 2 * width_ + kNeighbourhood;
        const std::size_t first = lowest > margin ? lowest - margin : 0;
        const std::size_t end = std::min(solid_.tops.size(), highest + 1 + margin);
        const long loose = solidPieces(solid_, heightInSteps_, first, end).looseArea();
        const Candidate* best = nullptr;
        double bestScore = 0.0;
        const std::vector<Candidate> candidates = candidatesFor(pieces, target);
        for (const Candidate& candidate : candidates) {
            const long gain = loose - looseAreaWith(candidate.brace, first, end);
            if (gain <= 0 || neckBeside(candidate.brace.firstColumn, candidate.brace.columns,
                                        boxColumn(solid_.tops[candidate.brace.firstColumn], candidate.brace.height,
                                                  candidate.brace.depth)))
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
        return mergeOrBox(pieces, target);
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

    // Whether the box, its corner at (depth, height), makes a brace in the
    // column: its tread and riser at least the minimum width long, so that
    // neither is paper too thin to cut, and the box inside the closed card,
    // or at least no further out than the column already reached.
    bool fits(std::size_t column, int height, int depth) const
    {
        const int shortest = static_cast<int>(width_);
        if (height < shortest || depth < shortest)
            return false;
        if (depth + height <= heightInSteps_ + 1e-9)
            return true;
        return topAt(solid_.tops[column], static_cast<std::size_t>(depth - 1)) >= height;
    }

    // How many equal columns, none a brace, stand next to each other from
    // `column` on in the direction `by` (+1 or -1), the column included.
    std::size_t equalColumns(std::size_t column, int by) const
    {
        std::size_t count = 1;
        for (std::size_t c = column; !braced_[c];) {
            if ((by < 0 && c == 0) || (by > 0 && c + 1 == solid_.tops.size()))
                break;
            const std::size_t next = by < 0 ? c - 1 : c + 1;
            if (braced_[next] || solid_.tops[next] != solid_.tops[column])
                break;
            ++count;
            c = next;
        }
        return count;
    }

    // A run of equal columns cut by a brace at its side: how many columns
    // of it the brace leaves beside `next`, the column next to the brace
    // (0 when `next` is a brace, of another profile than `inside`, or none).
    std::size_t restBeside(std::size_t inside, std::size_t next, int by) const
    {
        if (next >= solid_.tops.size() || braced_[next] || solid_.tops[next] != solid_.tops[inside])
            return 0;
        return equalColumns(next, by);
    }

    // The blocks of at least `width_` columns, none a brace already, that
    // hold `column`: each is widened over what it would leave of a run of
    // equal columns beside it when that rest is narrower than the minimum
    // width, which would be paper too thin to cut.
    std::vector<std::pair<std::size_t, std::size_t>> blocksAround(std::size_t column) const
    {
        std::vector<std::pair<std::size_t, std::size_t>> blocks;
        const std::size_t columns = solid_.tops.size();
        const std::size_t lowest = column + 1 >= width_ ? column + 1 - width_ : 0;
        for (std::size_t first = lowest; first <= column && first + width_ <= columns; ++first) {
            bool free = true;
            for (std::size_t c = first; c < first + width_; ++c)
                free = free && !braced_[c];
            if (!free)
                continue;
            std::size_t start = first;
            std::size_t end = first + width_;
            if (width_ > 1) {
                const std::size_t left = first > 0 ? restBeside(first, first - 1, -1) : 0;
                const std::size_t right = restBeside(end - 1, end, +1);
                if (left < width_)
                    start -= left;
                if (right < width_)
                    end += right;
            }
            if (blocks.empty() || blocks.back() != std::pair(start, end - start))
                blocks.emplace_back(start, end - start);
        }
        return blocks;
    }

    // Braces on the planes of the columns the piece runs through, near its
    // part in each: for each size of box the cheapest place.
    std::vector<Candidate> candidatesFor(const SolidPieces& pieces, std::size_t target) const
    {
        using Placements = std::pair<Candidate, Candidate>;
        std::map<std::pair<int, int>, Placements> cheapest;
        // Deep inside a run of equal columns a brace costs what it costs
        // near the run's ends, where it cuts less apart: only the columns
        // near where the columns differ are looked at.
        const std::size_t columns = solid_.tops.size();
        std::vector<std::size_t> changesBefore(columns + 1, 0);
        for (std::size_t c = 0; c < columns; ++c) {
            const bool same = c > 0 && !braced_[c] && !braced_[c - 1] && solid_.tops[c] == solid_.tops[c - 1];
            changesBefore[c + 1] = changesBefore[c] + (same ? 0 : 1);
        }
        const std::size_t reach = 2 * width_ + 1;
        const auto deepInRun = [&](std::size_t column) {
            return column >= reach && column + reach < columns &&
                   changesBefore[column + reach + 1] == changesBefore[column - reach + 1];
        };
        for (std::size_t i = 0; i < pieces.parts.size(); ++i) {
            if (pieces.pieceOf[i] != target || deepInRun(pieces.parts[i].column))
                continue;
            const std::size_t column = pieces.parts[i].column;
            const std::size_t first = pieces.firstPart[column];
            const int steps = static_cast<int>((pieces.firstPart[column + 1] - first) / 2);
            const int corner = static_cast<int>((i - first) / 2);
            // In the part's own columns, or beside them: a run one column
            // wide keeps its shape where a neighbour is braced on its planes.
            auto blocks = blocksAround(column);
            for (const std::size_t beside : {column - 1, column + 1})
                if (beside < solid_.tops.size())
                    for (const auto& block : blocksAround(beside))
                        if (std::find(blocks.begin(), blocks.end(), block) == blocks.end())
                            blocks.push_back(block);
            for (int a = std::max(0, corner - kReach); a <= std::min(steps - 1, corner + kReach); ++a)
                for (int b = a; b <= std::min(steps - 1, a + 1); ++b) {
                    const int height = pieces.parts[first + 2 * static_cast<std::size_t>(a)].plane;
                    const int depth = pieces.parts[first + 2 * static_cast<std::size_t>(b) + 1].plane;
                    for (const auto& [start, count] : blocks) {
                        Candidate candidate{{start, count, height, depth}, {}};
                        bool fitting = true;
                        for (std::size_t c = start; c < start + count && fitting; ++c) {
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

    long looseAreaWith(const Brace& brace, std::size_t first, std::size_t end)
    {
        std::vector<std::vector<int>> kept;
        for (std::size_t c = brace.firstColumn; c < brace.firstColumn + brace.columns; ++c) {
            kept.push_back(std::move(solid_.tops[c]));
            solid_.tops[c] = boxColumn(kept.back(), brace.height, brace.depth);
        }
        const long loose = solidPieces(solid_, heightInSteps_, first, end).looseArea();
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

    // Where no brace holds more: the steps of the piece's run of equal
    // columns are merged, one pair at a time, while that changes less than
    // making its columns a box and leaves room for a brace beside columns
    // that keep the profile (a run holds no more than a few steps between
    // braces); otherwise the columns become box steps of their own.
    bool mergeOrBox(const SolidPieces& pieces, std::size_t target)
    {
        for (std::size_t i = 0; i < pieces.parts.size(); ++i) {
            if (pieces.pieceOf[i] != target || braced_[pieces.parts[i].column])
                continue;
            const std::size_t column = pieces.parts[i].column;
            const std::vector<SolidPart> profile(pieces.parts.begin() + static_cast<long>(pieces.firstPart[column]),
                                                 pieces.parts.begin() + static_cast<long>(pieces.firstPart[column + 1]));
            std::vector<std::pair<std::size_t, std::size_t>> blocks = blocksAround(column);
            if (blocks.empty()) {
                // Squeezed between braces: the column's free stretch becomes
                // part of the brace beside it, as wide as that together.
                if (widenBraceOver(column))
                    return true;
                const auto [first, end] = freeStretch(column);
                blocks.emplace_back(first, end - first);
            }
            // The cheapest box on one of the column's own corners, one long
            // enough not to be too thin where there is one.
            Brace box{blocks.front().first, blocks.front().second, 0, 0};
            std::pair<bool, long> boxChange{true, -1};
            for (const auto& [first, count] : blocks)
                for (std::size_t p = 0; p < profile.size(); p += 2) {
                    const int height = profile[p].plane;
                    const int depth = profile[p + 1].plane;
                    std::pair<bool, long> change{false, 0};
                    for (std::size_t c = first; c < first + count; ++c) {
                        change.first = change.first || !fits(c, height, depth);
                        change.second += boxCost(solid_.tops[c], height, depth).changed;
                    }
                    if (boxChange.second < 0 || change < boxChange) {
                        boxChange = change;
                        box = {first, count, height, depth};
                    }
                }
            if (mergeSteps(column, profile, boxChange.second))
                return true;
            apply(box);
            return true;
        }
        return false;
    }

    // Makes the free columns around `column` copies of a brace next to them,
    // which grows by them; false when no brace stands next to them.
    bool widenBraceOver(std::size_t column)
    {
        const auto [first, end] = freeStretch(column);
        for (Brace& brace : braces_) {
            const bool before = brace.firstColumn + brace.columns == first;
            const bool after = brace.firstColumn == end;
            bool fitting = before || after;
            for (std::size_t c = first; c < end && fitting; ++c)
                fitting = fits(c, brace.height, brace.depth);
            if (!fitting)
                continue;
            for (std::size_t c = first; c < end; ++c) {
                solid_.tops[c] = boxColumn(solid_.tops[c], brace.height, brace.depth);
                braced_[c] = true;
            }
            if (after)
                brace.firstColumn = first;
            brace.columns += end - first;
            return true;
        }
        return false;
    }

    // The columns around the column that are no brace.
    std::pair<std::size_t, std::size_t> freeStretch(std::size_t column) const
    {
        std::size_t first = column;
        while (first > 0 && !braced_[first - 1])
            --first;
        std::size_t end = column + 1;
        while (end < solid_.tops.size() && !braced_[end])
            ++end;
        return {first, end};
    }

    // The run of equal columns, none a brace, around the column.
    std::pair<std::size_t, std::size_t> runAround(std::size_t column) const
    {
        std::size_t first = column;
        while (first > 0 && !braced_[first - 1] && solid_.tops[first - 1] == solid_.tops[column])
            --first;
        std::size_t end = column + 1;
        while (end < solid_.tops.size() && !braced_[end] && solid_.tops[end] == solid_.tops[column])
            ++end;
        return {first, end};
    }

    // Whether `columns` columns from `first`, all given the profile, would
    // meet a column beside them along less than the width on some plane.
    bool neckBeside(std::size_t first, std::size_t columns, const std::vector<int>& profile) const
    {
        const std::size_t end = first + columns;
        return (first > 0 && meetAlongLessThan(solid_.tops[first - 1], profile, neckWidth_)) ||
               (end < solid_.tops.size() && meetAlongLessThan(profile, solid_.tops[end], neckWidth_));
    }

    // Merges two steps of the column's run of equal columns where that
    // changes fewer cells than `limit`: a tread lowered to the next one, or
    // the next one raised to it where the card closes over it.
    bool mergeSteps(std::size_t column, const std::vector<SolidPart>& profile, long limit)
    {
        const auto [first, end] = runAround(column);
        const long run = static_cast<long>(end - first);
        if (profile.size() < 4 || end - first <= width_)
            return false;
        std::vector<int> best;
        long bestChange = limit;
        for (std::size_t t = 0; t + 2 < profile.size(); t += 2) {
            const SolidPart& tread = profile[t];
            const SolidPart& next = profile[t + 2];
            const long lowering = static_cast<long>(tread.length()) * (tread.plane - next.plane) * run;
            if (lowering < bestChange) {
                std::vector<int> merged = solid_.tops[column];
                std::fill(merged.begin() + tread.from, merged.begin() + tread.to, next.plane);
                if (!neckBeside(first, end - first, merged)) {
                    best = std::move(merged);
                    bestChange = lowering;
                }
            }
            const long raising = static_cast<long>(next.length()) * (tread.plane - next.plane) * run;
            if (next.to + tread.plane <= heightInSteps_ + 1e-9 && raising < bestChange) {
                std::vector<int> merged = solid_.tops[column];
                std::fill(merged.begin() + next.from, merged.begin() + next.to, tread.plane);
                if (!neckBeside(first, end - first, merged)) {
                    best = std::move(merged);
                    bestChange = raising;
                }
            }
        }
        if (best.empty())
            return false;
        for (std::size_t c = first; c < end; ++c)
            solid_.tops[c] = best;
        merges_.push_back({first, end - first});
        return true;
    }

public:
    // Braces hold a run of equal columns only from its two ends, and the
    // columns between two braces only where no more than two pieces lie
    // between held ones: braces on the run's own corners, which always fit
    // in the closed card, hold five steps at most (three where one brace
    // fits beside the columns it keeps), braces that fill a notch seven
    // (four) where the card closes over them. Runs with more are merged
    // down to the given number first, the cheapest pair of steps at a time.
    // True when some run was merged.
    bool mergeLongRuns(std::size_t twoBraces, std::size_t oneBrace)
    {
        const std::size_t mergesBefore = merges_.size();
        std::vector<SolidPart> profile;
        for (std::size_t column = 0; column < solid_.tops.size();) {
            const std::size_t end = runAround(column).second;
            const std::size_t run = end - column;
            const std::size_t room = run > 2 * width_ ? twoBraces : run > width_ ? oneBrace : 0;
            while (room > 0) {
                profile.clear();
                appendColumnParts(solid_.tops[column], column, profile);
                if (profile.size() / 2 <= room || !mergeSteps(column, profile, std::numeric_limits<long>::max()))
                    break;
            }
            column = end;
        }
        return merges_.size() > mergesBefore;
    }

private:
    StaircaseSolid solid_;
    double heightInSteps_;
    std::size_t width_ = 1;
    int neckWidth_ = 1;
    std::vector<bool> braced_;
    std::vector<Brace> braces_;
    std::vector<MergedSteps> merges_;
};

// The solid made to stand with long runs first merged down to the given
// numbers of steps; the report's figures of the pieces and volume after.
// `merged`, when given, tells whether any run was that long.
StandingSolid standWithRunsOf(const StaircaseSolid& solid, double cardHeight, double minimumWidth,
                              std::size_t twoBraces, std::size_t oneBrace, bool* merged = nullptr)
{
    const double heightInSteps = cardHeight / solid.step;
    Stander stander(solid, cardHeight, minimumWidth);
    const bool anyMerged = stander.mergeLongRuns(twoBraces, oneBrace);
    if (merged)
        *merged = anyMerged;
    SolidPieces pieces = solidPieces(stander.solid(), heightInSteps);
    // Each round makes at least one more column a brace or merges two steps
    // of some columns, so the rounds end.
    while (pieces.heldCount() < pieces.pieceCount && stander.braceOne(pieces))
        pieces = solidPieces(stander.solid(), heightInSteps);

    StandingSolid result{stander.solid(), {}};
    StandReport& report = result.report;
    report.braces = stander.braces();
    report.merges = stander.merges();
    report.piecesAfter = pieces.pieceCount;
    report.heldAfter = pieces.heldCount();
    const double cell = solid.step * solid.step * solid.step;
    report.volumeAfter = static_cast<double>(volumeOf(result.solid)) * cell;
    report.volumeChanged = static_cast<double>(cellsChanged(solid, result.solid)) * cell;
    return result;
}

} // namespace

StandingSolid makeItStand(const StaircaseSolid& solid, double cardHeight, double minimumWidth)
{
    if (solid.tops.empty() || !(solid.step > 0.0) || !(cardHeight > 0.0))
        return {solid, {}};
    // Braces that fill a notch may not fit where runs merged down to seven
    // steps need them, and merging down to five may cost more than the notches:
    // both are tried where some run is longer than five steps, and the one
    // that holds everything with less change kept.
    bool longRuns = false;
    StandingSolid result = standWithRunsOf(solid, cardHeight, minimumWidth, 5, 3, &longRuns);
    if (longRuns) {
        StandingSolid notched = standWithRunsOf(solid, cardHeight, minimumWidth, 7, 4);
        const auto standsAll = [](const StandReport& r) { return r.heldAfter == r.piecesAfter; };
        if (std::pair(!standsAll(notched.report), notched.report.volumeChanged) <
            std::pair(!standsAll(result.report), result.report.volumeChanged))
            result = std::move(notched);
    }

    StandReport& report = result.report;
    const SolidPieces before = solidPieces(solid, cardHeight / solid.step);
    report.piecesBefore = before.pieceCount;
    report.heldBefore = before.heldCount();
    report.volumeBefore = static_cast<double>(volumeOf(solid)) * solid.step * solid.step * solid.step;
    return result;
}

} // namespace generate
