#pragma once

#include "model/LineTypes.h"
#include "output/LinePens.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPaintDevice;
class QPainter;

// What a printed pattern says besides its lines, for whoever cuts it out by
// hand: the design's name and the card's size, a key to the line styles, and
// a bar of 50 mm with the scale the pattern was printed at.
struct PageLegendContent {
    QString designName;
    int cardWidth = 0;   // mm
    int cardHeight = 0;  // mm
    double scale = 1.0;  // of the sheet on the paper
    unsigned lineFilter = kAllLineTypes;  // only the printed line types get a key
};

// The bar is 50 mm of paper at every scale. Whoever checks a printout with a
// ruler then measures 50 mm or knows the printer scaled the page; the scale
// of the pattern itself is said in words beside the bar, instead of asking
// the reader to work out 50 mm times 81.3 %.
inline constexpr double kScaleBarMm = 50.0;

enum class LegendPart {
    Title,        // the design's name and the card's size
    CutKey,       // a short line in each style with its name
    MountainKey,
    ValleyKey,
    ScaleBar,
    ScaleNote,    // the scale of the pattern in words
};

struct PlacedLegendPart {
    LegendPart part;
    QRectF mm;  // from the top left corner of the printable part of the page
};

// Where the legend's parts go on a page whose printable part measures
// `printableMm`, with the sheet at `sheetMm`: below the sheet or to its
// right, whichever holds more of them, inside the page's margins and kept
// apart from the sheet. A part that finds no room is left out, so the legend
// never covers a line of the pattern. Texts are measured in the fonts they
// are printed in on `device`.
std::vector<PlacedLegendPart> placePageLegend(const PageLegendContent& content, const QPaintDevice& device,
                                              QRectF sheetMm, QSizeF printableMm, double marginMm);

// Draws the placed parts, the keys with the pens of the pattern; the
// painter's origin is the corner of the printable part, with `unitsPerMmX`
// and `unitsPerMmY` device units to the millimetre.
void drawPageLegend(QPainter& painter, const PageLegendContent& content, const std::vector<PlacedLegendPart>& parts,
                    const LinePens& pens, double unitsPerMmX, double unitsPerMmY);

// The texts printed, for the tests and for whoever reads the printout.
QString legendTitleSize(const PageLegendContent& content);
QString legendScaleNote(double scale);
QString legendKeyName(LineType type);
