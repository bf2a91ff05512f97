#pragma once

#include "check/DesignCheck.h"

#include <vector>

class CardModel;

namespace check {

// The pieces that stick out of the closed card, one finding each with how
// far (mm) and the part of the piece beyond the card's edge.
//
// Closing the card moves every point parallel to its plane until it lies
// flat, where a point at depth d and height h ends up d + h from the fold;
// the closed card reaches `cardHeight`. On the sheet, a point (x, v) of a
// vertical piece at depth o stands at d + h = 2o + v, one of a horizontal
// piece at height o at 2o - v: straight lines across each piece, so its
// corners decide how far it reaches.
std::vector<Finding> protrusionFindings(const CardModel& model);

} // namespace check
