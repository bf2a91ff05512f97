#pragma once

#include "output/CutPaths.h"

#include <vector>

// A fold cut as a row of dashes: the fold's length is split into equal
// stretches, about `cut` + `gap` long, and each stretch gets one dash in its
// middle, `cut` / (`cut` + `gap`) of it long. The dashes then cut that share
// of the fold exactly, keep half a gap of paper at either end (so the fold
// never runs into the cut it meets), and stay within the fold's ends. A fold
// shorter than one stretch gets one shorter dash. The dashes are cut lines.
std::vector<CutPath> perforate(const PatternSegment& fold, double cut, double gap);

// How many dashes perforate() cuts the fold into, counted without making
// them. A double, since a fold may ask for more than any count type holds.
double perforationDashCount(const PatternSegment& fold, double cut, double gap);
