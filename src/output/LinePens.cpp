#include "output/LinePens.h"

#include <QList>

namespace {

// Stroke widths and dashes on paper, in millimetres. A device's own dash
// repeats every few device dots: at printer resolution that is a tenth of a
// millimetre, and the line looks solid.
constexpr double kCutWidthMm = 0.35;
constexpr double kFoldWidthMm = 0.3;
constexpr double kDashMm = 3.0;
constexpr double kDashGapMm = 1.5;      // valley: dash, gap
constexpr double kDotMm = 0.5;
constexpr double kDotGapMm = 1.0;       // mountain: dash, gap, dot, gap

// Qt measures a dash pattern in pen widths.
QPen dashedPen(const QColor& colour, double widthMm, double unitsPerMm, std::initializer_list<double> dashesMm)
{
    QPen pen(colour, widthMm * unitsPerMm, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    QList<qreal> pattern;
    for (const double mm : dashesMm)
        pattern.append(mm / widthMm);
    pen.setDashPattern(pattern);
    return pen;
}

} // namespace

const QPen& LinePens::of(LineType type) const
{
    switch (type) {
    case MountainLine:
        return mountain;
    case ValleyLine:
        return valley;
    case CutLine:
        break;
    }
    return cut;
}

LinePens bitmapLinePens()
{
    return {QPen(Qt::black, 2, Qt::SolidLine), QPen(Qt::black, 1, Qt::DashLine), QPen(Qt::black, 1, Qt::DotLine)};
}

LinePens printLinePens(double unitsPerMm)
{
    // Flat ends, so that a cut ends where the pattern says and not half a
    // stroke beyond, and dashes are as long as stated.
    const QPen cut(QColor(0, 0, 0), kCutWidthMm * unitsPerMm, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return {cut, dashedPen(QColor(255, 0, 0), kFoldWidthMm, unitsPerMm, {kDashMm, kDotGapMm, kDotMm, kDotGapMm}),
            dashedPen(QColor(0, 0, 255), kFoldWidthMm, unitsPerMm, {kDashMm, kDashGapMm})};
}
