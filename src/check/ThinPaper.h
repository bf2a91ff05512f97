#pragma once

#include "check/DesignCheck.h"

#include <vector>

class CardModel;

namespace check {

// The pieces with paper narrower than `minimumWidth` mm, one finding each:
// the box around the narrow parts and the narrowest width found there (the
// smallest width at which shrinking and growing the piece takes paper away,
// to a micrometre or two).
std::vector<Finding> thinPaperFindings(const CardModel& model, double minimumWidth);

} // namespace check
