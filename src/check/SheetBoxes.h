#pragma once

#include "check/DesignCheck.h"

#include <cstddef>
#include <vector>

class CardModel;

namespace check {

// The box on the sheet around the loops of the given derived pieces.
SheetBox boxAroundPieces(const CardModel& model, const std::vector<std::size_t>& pieces);

} // namespace check
