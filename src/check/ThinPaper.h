#pragma once

#include "check/DesignCheck.h"
#include "geometry/Polygon.h"

#include <vector>

class CardModel;

namespace check {

class ThinPaperMemo;

// The pieces with paper narrower than `minimumWidth` mm, one finding each
// with the box around the narrow parts and the narrowest width found there.
// A strip (a corner whose side runs along another side across less paper
// than the width) or a neck between two notches gives its width; paper
// narrowing to a point or a piece too small as a whole is found by shrinking
// the piece by half the width and growing it back, and gives the smallest
// width at which that takes paper away (to a micrometre or two). A piece
// with strips or necks is not looked at further. With a memo, a piece whose
// result the memo holds is not searched again, and the memo keeps this
// check's results for the next; the findings are the same either way.
std::vector<Finding> thinPaperFindings(const CardModel& model, double minimumWidth, ThinPaperMemo* memo = nullptr);

// The places where paper with these loops (one piece, as the derivation
// makes them) is narrower than `minimumWidth` mm, one box each, as the
// search above finds them: strips and necks, or else the narrow parts.
// Lets paper be made wide enough before it becomes a piece.
std::vector<SheetBox> narrowPlaces(const geom::Polygons& loops, double minimumWidth);

} // namespace check
