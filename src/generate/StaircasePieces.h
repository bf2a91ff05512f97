#pragma once

// The pieces a staircase solid's faces become once derived, and which of
// them the paper holds, read straight from the solid's grid: fast enough to
// be asked again for every change tried while making a solid stand.
//
// The faces of a staircase solid never overlap on the sheet (each column is
// one strip from the back down to the base), so the derivation only cuts
// them out of the back and the base and unites what one plane holds: two
// parts of neighbouring columns on one plane are one piece when they share
// a side of some length; parts that meet at a corner only stay apart. Each
// column folds from the back to its first tread, from each tread to the
// riser below it and on to the next tread, and from its last riser to the
// base. Which pieces are held is then the design check's own rule
// (check/HeldPieces.h), with the back and the base held by hand.

#include "generate/StaircaseSolid.h"

#include <cstddef>
#include <vector>

namespace generate {

// One tread or riser of one column; planes and ranges in whole steps.
struct SolidPart {
    std::size_t column = 0;
    bool tread = true;
    int plane = 0;  // a tread's height, a riser's depth
    int from = 0;   // a tread's depths, a riser's heights: from < to
    int to = 0;

    int length() const { return to - from; }
};

// The top of a column at a depth cell; 0 beyond its cells.
int topAt(const std::vector<int>& tops, std::size_t k);

// A column's parts from the back to the base: tread, riser, tread, ... riser.
void appendColumnParts(const std::vector<int>& tops, std::size_t column, std::vector<SolidPart>& parts);

// Whether two neighbouring columns, `left` beside `right`, have parts on
// one plane that meet along less than `width` steps: a neck of paper that
// narrow between them.
bool meetAlongLessThan(const std::vector<int>& left, const std::vector<int>& right, int width);

struct SolidPieces {
    std::vector<SolidPart> parts;        // column by column, each from the back to the base
    std::vector<std::size_t> firstPart;  // per column looked at, and one past the last: where its parts start
    std::vector<std::size_t> pieceOf;    // per part
    std::size_t pieceCount = 0;
    std::vector<bool> held;              // per piece

    std::size_t heldCount() const;
    // The area of the parts not held, in square steps: how much paper is
    // still loose.
    long looseArea() const;
};

// `cardHeight` in steps: a first tread that high, or a last riser that deep,
// has no back or base left to fold to.
SolidPieces solidPieces(const StaircaseSolid& solid, double cardHeightInSteps);
// The same for the columns from `first` up to `end` alone, as if the solid
// had no others: a look at one neighbourhood.
SolidPieces solidPieces(const StaircaseSolid& solid, double cardHeightInSteps, std::size_t first, std::size_t end);

} // namespace generate
