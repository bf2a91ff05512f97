#pragma once

#include "output/PatternWriter.h"

// The cutting pattern as an AutoCAD R11/R12 (AC1009) DXF drawing in
// millimetres, one LINE per line on the layers "CutLine", "MountainLine" and
// "ValleyLine".
PatternBytes dxfPatternFile(const PatternInput& input);
