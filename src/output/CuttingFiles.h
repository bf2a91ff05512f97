#pragma once

#include "output/PatternWriter.h"

// The writers of the files for cutting machines: the pattern's lines
// planned as a cutting job (CuttingJob.h) with the folds treated as
// `answers().cutting` says, then written as the SVG with layers
// (CuttingSvg.h) or as HPGL (HpglText.h). Throw TooManyDashes, before any
// dash is made, when the perforated folds would take too many.
PatternBytes cuttingSvgPatternFile(const PatternInput& input);
PatternBytes hpglPatternFile(const PatternInput& input);
