#pragma once

#include <QString>

// The pattern file formats, chosen by the extension of the file name.
enum class PatternFormat { Svg, Eps, Dxf, Bmp, Invalid };

// The format named by the text after the last dot of the path, compared
// without regard to case; Invalid for any other extension or none.
PatternFormat patternFormatForPath(const QString& path);
