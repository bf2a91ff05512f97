#pragma once

#include "output/PatternFormat.h"

#include <QString>

// The filter of Export Pattern's file dialog, in the string table's form:
// the types of the formats the table offers there, the pattern's own
// (string 170) before those for cutting machines (string 171), each as its
// string lists it.
QString patternExportFilter();

// The file name the dialog suggests for each of its types, in the filter's
// order: the design's name, the format's suffix and its extension
// ("house.svg", "house-cut.svg", "house.plt"). None for a design without a
// name.
QStringList patternExportFileNames(const QString& designName);

// The format of the type selected in that filter; Invalid for none.
PatternFormat patternFormatOfDialogType(int typeIndex);

// Whether the type selected is the SVG for a cutting machine, which shares
// its extension with the pattern's SVG.
bool isCuttingMachineSvgType(int typeIndex);
