#pragma once

#include "check/DesignCheck.h"
#include "check/FoldGraph.h"

#include <vector>

class CardModel;

namespace check {

// The findings on pieces the paper does not hold, given which pieces are
// held: each group of pieces that no fold joins to a held piece falls out;
// each other group of pieces not held, joined to the held ones along a
// single line, swings on it; along more lines, it is not held in shape.
// A group that swings inside an opening of what holds it, turned through it,
// is a flap, and one that falls out being the paper of a design face's hole
// is that (check/MeantOpenings.h): notes, not faults.
// A group is the pieces not held that fold to each other; each is reported
// once, its pieces in ascending order.
std::vector<Finding> loosePieceFindings(const CardModel& model, const FoldGraph& graph, const std::vector<bool>& held);

} // namespace check
