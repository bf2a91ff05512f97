#pragma once

// A staircase solid with no paper narrower than the design check's minimum
// width. At a step finer than that width the plain staircase of a rounded
// model has columns of their own one or two steps wide, treads one step
// deep and risers one step high: each a strip too thin to cut.
//
// The columns are grouped into stretches at least the width wide, runs of
// equal columns kept whole, and each stretch is given one profile whose
// treads and risers are all at least the width long; the grouping and the
// profiles are those that change the fewest cells of the solid among those
// where no two neighbouring stretches meet on one plane along less than the
// width (a neck of paper). Where every choice leaves such a neck, the
// stretch on its right is fitted again beside its left neighbour, and
// should that leave one too, the two become one stretch.

#include "generate/StaircaseSolid.h"

namespace generate {

struct WideSolid {
    StaircaseSolid solid;
    long cellsChanged = 0;  // cells added and cells taken away
};

// `cardHeight` and `minimumWidth` in mm: no step reaches beyond the closed
// card, and every column run, tread and riser is at least `minimumWidth`
// long (in whole steps, rounded up). At a step as wide as the width or wider
// the solid is returned as it is.
WideSolid withWideSteps(const StaircaseSolid& solid, double cardHeight, double minimumWidth);

} // namespace generate
