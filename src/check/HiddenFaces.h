#pragma once

#include "check/DesignCheck.h"

#include <vector>

class CardModel;

namespace check {

class HiddenFaceMemo;

// The design faces whose paper the faces drawn after them took: all of it,
// or all but slivers narrower than `minimumWidth` mm that make less than a
// quarter of it. Later faces win where
// faces overlap, and a face that keeps nothing of its own is one the user
// no longer sees in the card. What a face keeps is read from the derived
// pieces of its plane, not derived again: its area on the sheet, less what
// those pieces do not cover. One finding each, naming the face. A memo
// spares deciding again for the faces unchanged, with unchanged
// surroundings, since the check it was last given to; the findings are the
// same with it or without.
std::vector<Finding> hiddenFaceFindings(const CardModel& model, double minimumWidth,
                                        HiddenFaceMemo* memo = nullptr);

} // namespace check
