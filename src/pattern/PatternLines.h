#pragma once

#include "model/LineTypes.h"

// Which of the pattern's lines an output draws, and whether mirrored left to
// right (for cutting from the back of the sheet). Every output takes it.
struct PatternLines {
    unsigned lineFilter = kAllLineTypes;
    bool mirror = false;
};

// One drawn line of the pattern, in sheet coordinates (mm).
struct PatternSegment {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    LineType lineType = CutLine;

    friend bool operator==(const PatternSegment&, const PatternSegment&) = default;
};
