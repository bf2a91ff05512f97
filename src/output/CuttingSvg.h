#pragma once

#include "output/CuttingJob.h"

#include <string>

// The cutting job as an SVG drawing for cutting-machine and laser software
// and Inkscape: the page in millimetres as the pattern's SVG has it, one
// Inkscape layer each for "Cut", "Mountain" and "Valley" (all three always
// there, so that software assigning tools by layer finds them), strokes 0.1
// mm wide in the pattern's colours and no fill, every joined path one
// element in cutting order. The folds' layers come first when the job scores
// them first.
std::string cuttingSvgText(const CuttingJob& job);
