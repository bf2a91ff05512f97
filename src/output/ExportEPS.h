#pragma once

#include "output/PatternWriter.h"

inline constexpr double kEpsPointsPerMm = 2.8346456692913384;  // 72 / 25.4

// The cutting pattern as Encapsulated PostScript in points: each line its
// own stroked path in the default width and colour, mountain folds dashed
// and valley folds dash-dotted.
PatternBytes epsPatternFile(const PatternInput& input);
