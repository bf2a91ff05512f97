#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CardModel;

namespace check {

// A line parallel to the central fold, known by where it stands across the
// card: its depth and its height in the 90-degree pose, in whole micrometres
// so that two folds on one line compare equal however their records were cut.
struct FoldLine {
    std::int64_t depth = 0;
    std::int64_t height = 0;

    friend bool operator==(const FoldLine&, const FoldLine&) = default;
};

// One fold of a piece: the piece on its other side and the line it lies on.
struct Fold {
    std::size_t other = 0;
    FoldLine line;

    friend bool operator==(const Fold&, const Fold&) = default;
};

// Which derived pieces fold to which, along which lines: the pieces are the
// model's `derivedFaces` (by index), the folds its pattern records that join
// a vertical and a horizontal piece. Every fold is listed at both of its
// pieces, once per line however many records it took.
struct FoldGraph {
    std::vector<std::vector<Fold>> folds;

    std::size_t pieceCount() const { return folds.size(); }
};

FoldGraph buildFoldGraph(const CardModel& model);

} // namespace check
