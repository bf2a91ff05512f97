#pragma once

#include "check/FoldGraph.h"

#include <vector>

class CardModel;

namespace check {

// The pieces of the back and the base that reach the card's outer edge: the
// user holds the card there, so they stay where they are.
std::vector<bool> piecesHeldByHand(const CardModel& model);

// Which pieces the paper holds in place, starting from `held` and growing it
// until nothing changes by two rules:
// - a piece folded to held pieces along two different lines cannot turn on
//   either of them, so it is held;
// - two pieces folded to each other are both held when each also folds to a
//   held piece on a line other than their shared one: the two faces of a
//   step, which with the card make a parallelogram that only opens and
//   closes with the card.
// These are sufficient conditions only: what they do not hold may still
// stand by the stiffness of the paper, but nothing forces it to.
std::vector<bool> heldPieces(const FoldGraph& graph, std::vector<bool> held);

} // namespace check
