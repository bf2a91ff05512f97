#pragma once

#include "output/PatternWriter.h"

// The writer of PDF files: the pattern as a one-page PDF on
// `answers().pdfPage`, drawn exactly as it is printed, mirrored when the
// lines or the page's layout say. Throws PatternNotMade when fitting leaves
// no room on the paper or the page cannot be drawn.
PatternBytes pdfPatternFile(const PatternInput& input);
