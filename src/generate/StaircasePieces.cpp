/*
 * Cuts each column of a staircase solid into treads and risers, joins the parts that one plane
 * holds across neighbouring columns into pieces, and finds which pieces fold to something held. In
 * solidPieces, appendColumnParts cuts the columns, joinNeighbours merges parts through a
 * union-find over part indices, and the roots are renumbered as pieces. addFold then records the
 * fold lines between pieces, the back and the base in a check::FoldGraph, which check::heldPieces
 * walks.
 */
#include "generate/StaircasePieces.h"

#include "check/FoldGraph.h"
#include "check/HeldPieces.h"

#include <algorithm>
#include <numeric>

namespace generate {

namespace {

// Parts of one plane joined across columns.
class PartSets {
public:
    // Each part starts as its own set, and parent_ holds indices into the parts vector.
    explicit PartSets(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }

    // Follows parents to the root and points each part it visits at its grandparent, so later
    // lookups are shorter.
    std::size_t root(std::size_t part)
    {
        while (parent_[part] != part) {
            parent_[part] = parent_[parent_[part]];
            part = parent_[part];
        }
        return part;
    }
    void join(std::size_t a, std::size_t b) { parent_[root(a)] = root(b); }

private:
    std::vector<std::size_t> parent_;
};

// Joins each part of a column to the part of its left neighbour on the same
// plane when the two share a side of some length. A column holds each plane
// at most once, so the neighbour's parts are found by their plane.
void joinNeighbours(const SolidPieces& pieces, PartSets& sets)
{
    // The tables are indexed by plane, so they need room up to the highest plane. The value none,
    // one past the last part index, marks an empty slot.
    int highest = 0;
    for (const SolidPart& part : pieces.parts)
        highest = std::max(highest, part.plane);
    const std::size_t none = pieces.parts.size();
    std::vector<std::size_t> treadOn(static_cast<std::size_t>(highest) + 1, none);
    std::vector<std::size_t> riserOn(treadOn.size(), none);
    const std::size_t columns = pieces.firstPart.size() - 1;
    // Column 0 has no left neighbour. For each later column the tables are filled from the column
    // before, read, then cleared, so no entry reaches the next pair.
    for (std::size_t c = 1; c < columns; ++c) {
        for (std::size_t i = pieces.firstPart[c - 1]; i < pieces.firstPart[c]; ++i)
            (pieces.parts[i].tread ? treadOn : riserOn)[static_cast<std::size_t>(pieces.parts[i].plane)] = i;
        for (std::size_t i = pieces.firstPart[c]; i < pieces.firstPart[c + 1]; ++i) {
            const SolidPart& part = pieces.parts[i];
            const std::size_t left = (part.tread ? treadOn : riserOn)[static_cast<std::size_t>(part.plane)];
            if (left == none)
                continue;
            const SolidPart& other = pieces.parts[left];
            // The overlap must be strictly positive. Treads over 0..2 and 2..4 on one plane touch
            // at a corner and stay apart, while 0..3 and 2..4 share one step and join.
            if (std::min(part.to, other.to) > std::max(part.from, other.from))
                sets.join(i, left);
        }
        for (std::size_t i = pieces.firstPart[c - 1]; i < pieces.firstPart[c]; ++i)
            (pieces.parts[i].tread ? treadOn : riserOn)[static_cast<std::size_t>(pieces.parts[i].plane)] = none;
    }
}

// Adds the fold unless one of the last two of `a` is the same: a piece
// running through many columns meets its neighbours there on the same
// lines again and again, two folds a column, and each counts once.
void addFold(check::FoldGraph& graph, std::size_t a, std::size_t b, int depth, int height)
{
    const check::Fold fold{b, {depth, height}};
    const std::vector<check::Fold>& known = graph.folds[a];
    const std::size_t size = known.size();
    if ((size >= 1 && known[size - 1] == fold) || (size >= 2 && known[size - 2] == fold))
        return;
    graph.folds[a].push_back(fold);
    graph.folds[b].push_back({a, fold.line});
}

} // namespace

int topAt(const std::vector<int>& tops, std::size_t k)
{
    // Reading past a column's cells gives 0, so the last riser runs down to the base.
    return k < tops.size() ? tops[k] : 0;
}

void appendColumnParts(const std::vector<int>& tops, std::size_t column, std::vector<SolidPart>& parts)
{
    std::size_t k = 0;
    // Because tops never rise toward the viewer, nothing follows the first cell with no top. Trace
    // tops {3,3,1}: a tread at height 3 over depths 0..2, a riser at depth 2 from 1 to 3, a tread
    // at height 1 over 2..3, and a riser at depth 3 from 0 to 1.
    while (k < tops.size() && tops[k] > 0) {
        const int top = tops[k];
        std::size_t end = k + 1;
        while (end < tops.size() && tops[end] == top)
            ++end;
        parts.push_back({column, true, top, static_cast<int>(k), static_cast<int>(end)});
        parts.push_back({column, false, static_cast<int>(end), topAt(tops, end), top});
        k = end;
    }
}

bool meetAlongLessThan(const std::vector<int>& left, const std::vector<int>& right, int width)
{
    std::vector<SolidPart> leftParts;
    std::vector<SolidPart> rightParts;
    appendColumnParts(left, 0, leftParts);
    appendColumnParts(right, 1, rightParts);
    for (const SolidPart& p : leftParts)
        for (const SolidPart& q : rightParts) {
            if (p.tread != q.tread || p.plane != q.plane)
                continue;
            const int along = std::min(p.to, q.to) - std::max(p.from, q.from);
            if (along > 0 && along < width)
                return true;
        }
    return false;
}

std::size_t SolidPieces::heldCount() const
{
    return static_cast<std::size_t>(std::count(held.begin(), held.end(), true));
}

long SolidPieces::looseArea() const
{
    long area = 0;
    // held is indexed by piece, so each part is looked up through pieceOf. Since a column is one
    // step wide, a part's length is its area.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!held[pieceOf[i]])
            area += parts[i].length();
    return area;
}

SolidPieces solidPieces(const StaircaseSolid& solid, double cardHeightInSteps)
{
    return solidPieces(solid, cardHeightInSteps, 0, solid.tops.size());
}

SolidPieces solidPieces(const StaircaseSolid& solid, double cardHeightInSteps, std::size_t first, std::size_t end)
{
    SolidPieces pieces;
    // One entry per column plus a closing one, so column c's parts run from firstPart[c] to
    // firstPart[c+1]. Parts keep their absolute column number.
    pieces.firstPart.reserve(end - first + 1);
    for (std::size_t c = first; c < end; ++c) {
        pieces.firstPart.push_back(pieces.parts.size());
        appendColumnParts(solid.tops[c], c, pieces.parts);
    }
    pieces.firstPart.push_back(pieces.parts.size());

    PartSets sets(pieces.parts.size());
    joinNeighbours(pieces, sets);
    const std::size_t none = pieces.parts.size();
    std::vector<std::size_t> pieceOfRoot(pieces.parts.size(), none);
    pieces.pieceOf.resize(pieces.parts.size());
    for (std::size_t i = 0; i < pieces.parts.size(); ++i) {
        std::size_t& piece = pieceOfRoot[sets.root(i)];
        if (piece == none)
            piece = pieces.pieceCount++;
        pieces.pieceOf[i] = piece;
    }

    // The back and the base stand after the pieces, held by hand.
    const std::size_t back = pieces.pieceCount;
    const std::size_t base = back + 1;
    check::FoldGraph graph;
    graph.folds.resize(pieces.pieceCount + 2);
    for (std::size_t c = 0; c + 1 < pieces.firstPart.size(); ++c) {
        const std::size_t first = pieces.firstPart[c];
        const std::size_t end = pieces.firstPart[c + 1];
        if (first == end)
            continue;
        const SolidPart& top = pieces.parts[first];
        // Compares steps with the card height in steps, so a first tread at 3 on a 2.5-step card
        // gets no fold to the back.
        if (top.plane < cardHeightInSteps)
            addFold(graph, back, pieces.pieceOf[first], 0, top.plane);
        // Tread i meets riser i at the tread's front edge; riser i meets
        // tread i + 1 at its foot.
        for (std::size_t i = first; i + 1 < end; ++i) {
            const SolidPart& part = pieces.parts[i];
            const SolidPart& next = pieces.parts[i + 1];
            if (part.tread)
                addFold(graph, pieces.pieceOf[i], pieces.pieceOf[i + 1], part.to, part.plane);
            else
                addFold(graph, pieces.pieceOf[i], pieces.pieceOf[i + 1], part.plane, next.plane);
        }
        // The last part is always a riser, so its plane is a depth and it meets the base at height
        // 0.
        const SolidPart& last = pieces.parts[end - 1];
        if (last.plane < cardHeightInSteps)
            addFold(graph, pieces.pieceOf[end - 1], base, last.plane, 0);
    }

    // Only the back and the base start held. The resize drops those two nodes, which stand after
    // the pieces.
    std::vector<bool> held(graph.pieceCount(), false);
    held[back] = true;
    held[base] = true;
    held = check::heldPieces(graph, std::move(held));
    held.resize(pieces.pieceCount);
    pieces.held = std::move(held);
    return pieces;
}

} // namespace generate
