#pragma once

// The top heights a model reaches over the card, before they become steps.

#include "generate/ModelPlacement.h"
#include "generate/StaircaseSolid.h"

#include <vector>

namespace generate {

// Heights in mm at the middle of each column and depth cell of the step's
// grid. Columns are numbered from the middle of the card (column c spans x
// from c * step to (c + 1) * step); depth cell k spans k * step to
// (k + 1) * step in front of the back.
struct TopField {
    double step = 1.0;
    int firstColumn = 0;
    int columns = 0;
    int cells = 0;
    std::vector<double> heights;  // [column * cells + cell]; below 0: nothing there

    TopField(double step, int firstColumn, int columns, int cells);
    double& at(int column, int cell)
    {
        return heights[static_cast<std::size_t>(column) * static_cast<std::size_t>(cells) +
                       static_cast<std::size_t>(cell)];
    }
    double columnMiddle(int column) const { return (firstColumn + column + 0.5) * step; }
    double cellMiddle(int cell) const { return (cell + 0.5) * step; }
};

// The columns whose whole width lies on the card and reaches into x from
// `minX` to `maxX`, and the depth cells a closed card can hold, with nothing
// in them yet.
TopField emptyField(double minX, double maxX, double step, const CardSize& card);

// The smallest staircase that holds the heights: in each column, the height
// over a depth cell is the highest of the field there and in front of it,
// rounded to the nearest step, and no higher than keeps the step inside the
// closed card (its front edge's depth and height together at most the
// card's height). Columns holding nothing at either end are left out.
StaircaseSolid staircaseOfField(const TopField& field, const CardSize& card);

} // namespace generate
