#pragma once

#include "output/PatternWriter.h"

// The cutting pattern as an SVG drawing in millimetres: one path per line,
// cuts black, mountain folds red, valley folds blue, on a page with a 5 mm
// border around the sheet.
PatternBytes svgPatternFile(const PatternInput& input);
