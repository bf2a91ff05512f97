#pragma once

#include "pattern/PatternLines.h"

#include <vector>

class CardModel;

// The collection of pattern lines exactly as it is defined: every new piece
// is compared with every line of its type in list order, and the scan starts
// over after each join. Slow, but plain; CEdgeDataHolder must give the same
// lines in the same order.
namespace reference {

void addSegment(std::vector<PatternSegment>& segments, PatternSegment added);

// The lines of the model's last generated pattern, as
// CEdgeDataHolder::collectFromModel gathers them.
std::vector<PatternSegment> collectLines(const CardModel& model, const PatternLines& lines = {});

} // namespace reference
