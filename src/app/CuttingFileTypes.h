#pragma once

#include <QString>

// The filter of Export Pattern: the pattern's own file types, then the
// files for cutting machines (the SVG with layers, HPGL).
QString patternExportFilter();

// Whether the type selected in that filter is the SVG for a cutting
// machine, which shares its extension with the pattern's SVG.
bool isCuttingMachineSvgType(int typeIndex);
