#pragma once

#include <QString>

// The pattern file formats (output/PatternFormats.h has what each one is).
// A PDF is the printed page (the command-line exporter writes it); HPGL
// (plt) and the SVG with layers are for cutting machines.
enum class PatternFormat { Svg, Eps, Dxf, Bmp, Pdf, Plt, CuttingSvg, Invalid };

// The format named by the text after the last dot of the path, compared
// without regard to case; Invalid for any other extension or none. Where
// two formats share the extension (svg), `cuttingMachine` picks the one
// for cutting machines.
PatternFormat patternFormatForPath(const QString& path, bool cuttingMachine = false);
