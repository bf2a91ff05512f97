#pragma once

// Changing a staircase solid until every piece its faces give is held by
// the paper, by the design check's rules.
//
// A column of two or more steps is a chain that can fold on itself. Some
// columns are made braces: a box step whose tread lies on the plane of a
// tread of the pieces to hold, starting at the back, and whose riser lies on
// the plane of one of their risers, reaching the base. The brace's tread and
// riser join those pieces and are held as a box step is; pieces between held
// ones are held when no more than two lie between. Braces are chosen one at
// a time, each the one that holds the most loose paper for the least change
// of the solid, among braces of whole columns wider than the minimum width,
// their treads and risers longer, in the loose piece's columns or beside
// them (so a run one column wide keeps its shape), no taller or deeper than
// the closed card allows. Where no brace holds more, two steps of the loose
// piece's run of equal columns are merged, or, where that changes more, the
// columns become box steps of their own, which always stand. No brace and
// no merge is taken that would meet a neighbouring column on one plane
// along less than the minimum width: a neck of paper too thin to cut.

#include "generate/StaircaseSolid.h"

#include <cstddef>
#include <vector>

namespace generate {

// Columns made a box step: `columns` columns from `firstColumn`, a tread at
// `height` steps from the back to `depth` steps, a riser there down to the base.
struct Brace {
    std::size_t firstColumn = 0;
    std::size_t columns = 0;
    int height = 0;
    int depth = 0;

    friend bool operator==(const Brace&, const Brace&) = default;
};

// Equal columns whose profile lost a step: a tread lowered to the next or
// the next raised to it.
struct MergedSteps {
    std::size_t firstColumn = 0;
    std::size_t columns = 0;

    friend bool operator==(const MergedSteps&, const MergedSteps&) = default;
};

struct StandReport {
    std::vector<Brace> braces;
    std::vector<MergedSteps> merges;
    // The solid's own pieces (not the back and the base) and how many of
    // them the paper held, before and after.
    std::size_t piecesBefore = 0;
    std::size_t heldBefore = 0;
    std::size_t piecesAfter = 0;
    std::size_t heldAfter = 0;
    // In cubic mm; `volumeChanged` counts what was added and what was taken
    // away.
    double volumeBefore = 0.0;
    double volumeAfter = 0.0;
    double volumeChanged = 0.0;
};

struct StandingSolid {
    StaircaseSolid solid;
    StandReport report;
};

// `cardHeight` and `minimumWidth` in mm: nothing may reach beyond the closed
// card, and braces are whole columns wider than `minimumWidth`, their treads
// and risers longer too.
StandingSolid makeItStand(const StaircaseSolid& solid, double cardHeight, double minimumWidth);

} // namespace generate
