/*
 * Maps the text after a path's last dot to a format through a fixed list of six extensions, with
 * case ignored.
 */
#include "output/PatternFormat.h"

PatternFormat patternFormatForPath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return PatternFormat::Invalid;
    const QString extension = path.mid(dot + 1);
    struct Known {
        const char* extension;
        PatternFormat format;
    };
    static constexpr Known known[] = {
        {"svg", PatternFormat::Svg},
        {"eps", PatternFormat::Eps},
        {"dxf", PatternFormat::Dxf},
        {"bmp", PatternFormat::Bmp},
        {"pdf", PatternFormat::Pdf},
        {"plt", PatternFormat::Plt},
    };
    // Case is ignored, so "House.SVG" gives Svg; the list has no CuttingSvg, so svg always gives
    // the pattern's SVG here.
    for (const Known& k : known)
        if (extension.compare(QLatin1String(k.extension), Qt::CaseInsensitive) == 0)
            return k.format;
    return PatternFormat::Invalid;
}
