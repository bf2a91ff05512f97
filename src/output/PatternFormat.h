#pragma once

#include <QString>

// The pattern file formats, chosen by the extension of the file name. A PDF
// is the printed page (the command-line exporter writes it); HPGL (plt) is
// for cutting machines only.
enum class PatternFormat { Svg, Eps, Dxf, Bmp, Pdf, Plt, Invalid };

// The format named by the text after the last dot of the path, compared
// without regard to case; Invalid for any other extension or none.
PatternFormat patternFormatForPath(const QString& path);
