/*
 * Lays out and draws a printed page's legend: the design name and sheet size, a key line for each
 * line type the filter lets through, a scale bar and a note of the print scale. legendBoxes
 * measures each part in millimetres with the fonts of the device to be printed on. flow fills rows
 * with these parts, trying both the space below the sheet and the space to its right, and
 * placePageLegend keeps whichever holds more parts. drawPageLegend then draws the placed parts,
 * converting millimetres to device units on each axis. The drawer recomputes the same strings and
 * elision as the measurer, so text widths match the boxes.
 */
#include "output/PageLegend.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Lengths are in millimetres on paper; only the text size is in points.
constexpr double kTextPoints = 8.0;
constexpr double kGapToSheetMm = 5.0;  // between the sheet's outline and the legend
constexpr double kPartGapMm = 6.0;     // between parts on one row
constexpr double kRowGapMm = 2.0;
constexpr double kKeyLineMm = 15.0;    // long enough for two rounds of the dash-dot
constexpr double kKeyTextGapMm = 2.0;
constexpr double kBarWidthMm = 0.3;
constexpr double kTickMm = 2.5;        // the bar's end marks stand this far above it
constexpr double kLongestNameMm = 120.0;

QFont legendFont(bool bold = false)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kTextPoints);
    font.setBold(bold);
    return font;
}

// Text measured in millimetres on the device it is printed on.
class TextMeasure {
public:
    // Horizontal and vertical resolution are kept apart because a device may differ between them.
    // At 600 dpi, for example, each is 600 / 25.4 ≈ 23.6 units to the millimetre.
    TextMeasure(const QFont& font, const QPaintDevice& device)
        : metrics_(font, &device), unitsPerMm_(device.logicalDpiX() / 25.4), unitsPerMmDown_(device.logicalDpiY() / 25.4)
    {
    }
    double width(const QString& text) const { return metrics_.horizontalAdvance(text) / unitsPerMm_; }
    double height() const { return metrics_.height() / unitsPerMmDown_; }
    QString elided(const QString& text, double widthMm) const
    {
        return metrics_.elidedText(text, Qt::ElideMiddle, widthMm * unitsPerMm_);
    }

private:
    QFontMetricsF metrics_;
    double unitsPerMm_;
    double unitsPerMmDown_;
};

// The test is symmetric, so 100.04 % also counts as actual size.
bool isActualSize(double scale)
{
    // As the note writes it: 99.96 % reads 100.0 %.
    return std::abs(scale - 1.0) < 0.0005;
}

// Only the three key parts map to their own types; every other part falls to CutLine through the
// default.
LineType keyType(LegendPart part)
{
    switch (part) {
    case LegendPart::MountainKey:
        return MountainLine;
    case LegendPart::ValleyKey:
        return ValleyLine;
    default:
        return CutLine;
    }
}

// A part as the layout sees it: its size and whether it starts a row.
struct LegendBox {
    LegendPart part;
    QSizeF mm;
    bool newRow;
};

// The boxes come out in drawing order: the title on its own row, the keys together on the next
// row, then the scale bar with the note beside it. A box's newRow flag only asks flow to begin a
// new row.
std::vector<LegendBox> legendBoxes(const PageLegendContent& content, const QPaintDevice& device)
{
    const TextMeasure text(legendFont(), device);
    const TextMeasure bold(legendFont(true), device);
    const double line = text.height();
    std::vector<LegendBox> boxes;
    const QString name = bold.elided(content.designName, kLongestNameMm);
    // The title's width covers the bold, elided name, two spaces and the plain size text, which
    // are the same pieces drawPageLegend draws.
    boxes.push_back({LegendPart::Title, {bold.width(name + QStringLiteral("  ")) + text.width(legendTitleSize(content)), line}, true});
    bool firstKey = true;
    for (const LegendPart key : {LegendPart::CutKey, LegendPart::MountainKey, LegendPart::ValleyKey}) {
        if ((content.lineFilter & lineFilterBit(keyType(key))) == 0)
            continue;
        // Only the first key shown starts a row, so the later keys follow it on the same row. If
        // the filter hides all three keys, no key row appears.
        boxes.push_back({key, {kKeyLineMm + kKeyTextGapMm + text.width(legendKeyName(keyType(key))), line}, firstKey});
        firstKey = false;
    }
    // The bar box is one bar width wider than the 50 mm span, so the outer halves of both end
    // marks fit. It is taller by the mark height.
    boxes.push_back({LegendPart::ScaleBar, {kScaleBarMm + kBarWidthMm, line + kTickMm}, true});
    boxes.push_back({LegendPart::ScaleNote, {text.width(legendScaleNote(content.scale)), line + kTickMm}, false});
    return boxes;
}

// Lays the boxes out in rows inside `area`, left to right and top down. A box
// wider than the area, or one that would reach below it, is left out.
std::vector<PlacedLegendPart> flow(const std::vector<LegendBox>& boxes, QRectF area)
{
    std::vector<PlacedLegendPart> placed;
    if (area.width() <= 0 || area.height() <= 0)
        return placed;
    double x = area.left();
    double rowTop = area.top();
    // A row height of zero means nothing is on the row yet, so the very first box never moves to a
    // new row, even when it asks for one.
    double rowHeight = 0;  // nothing on the row yet
    for (const LegendBox& box : boxes) {
        // A box that could never fit is skipped without affecting the others, and later boxes are
        // still tried.
        if (box.mm.width() > area.width())
            continue;
        double left = x;
        double top = rowTop;
        const bool rowStarted = rowHeight > 0;
        // For example, in an area 100 mm wide, a 60 mm title leaves x at left + 66. A 40 mm box
        // would reach left + 106, so it starts a new row 2 mm below the tallest box of the current
        // row.
        if (rowStarted && (box.newRow || x + box.mm.width() > area.right())) {
            left = area.left();
            top = rowTop + rowHeight + kRowGapMm;
        }
        // A box that would reach below the area is dropped, and x and the row stay as they were,
        // so a later, shorter box may still fit.
        if (top + box.mm.height() > area.bottom())
            continue;
        // The new row's height starts over from this box alone.
        if (top != rowTop) {
            rowTop = top;
            rowHeight = 0;
        }
        placed.push_back({box.part, QRectF(QPointF(left, top), box.mm)});
        x = left + box.mm.width() + kPartGapMm;
        rowHeight = std::max(rowHeight, box.mm.height());
    }
    return placed;
}

QPointF toDevice(QPointF mm, double unitsPerMmX, double unitsPerMmY)
{
    return {mm.x() * unitsPerMmX, mm.y() * unitsPerMmY};
}

} // namespace

// Numbers are formatted by QString::arg's default for doubles.
QString legendTitleSize(const PageLegendContent& content)
{
    return QStringLiteral("%1 x %2 mm").arg(content.cardWidth).arg(content.cardHeight);
}

QString legendScaleNote(double scale)
{
    if (isActualSize(scale))
        return QCoreApplication::translate("PageLegend", "Pattern at actual size");
    // One decimal, enough to set a copier; none where it is zero.
    QString percent = QString::number(scale * 100.0, 'f', 1);
    if (percent.endsWith(QStringLiteral(".0")))
        percent.chop(2);
    return QCoreApplication::translate("PageLegend", "Pattern at %1 % of actual size").arg(percent);
}

QString legendKeyName(LineType type)
{
    switch (type) {
    case MountainLine:
        return QCoreApplication::translate("PageLegend", "Mountain fold");
    case ValleyLine:
        return QCoreApplication::translate("PageLegend", "Valley fold");
    case CutLine:
        break;
    }
    // Every type that is not a fold is named as a cut.
    return QCoreApplication::translate("PageLegend", "Cut");
}

std::vector<PlacedLegendPart> placePageLegend(const PageLegendContent& content, const QPaintDevice& device,
                                              QRectF sheetMm, QSizeF printableMm, double marginMm)
{
    const std::vector<LegendBox> boxes = legendBoxes(content, device);
    // Inside the margins the sheet keeps from the printable part's edges.
    const QRectF inside(QPointF(marginMm, marginMm), QPointF(printableMm.width() - marginMm, printableMm.height() - marginMm));
    // Both areas reach down to the bottom right of the inside rectangle, starting 5 mm past the
    // sheet's bottom or right edge.
    const QRectF below(QPointF(inside.left(), sheetMm.bottom() + kGapToSheetMm), inside.bottomRight());
    const QRectF right(QPointF(sheetMm.right() + kGapToSheetMm, inside.top()), inside.bottomRight());
    std::vector<PlacedLegendPart> underneath = flow(boxes, below);
    std::vector<PlacedLegendPart> beside = flow(boxes, right);
    // When both areas hold the same number of parts, the legend goes below the sheet.
    return beside.size() > underneath.size() ? beside : underneath;
}

// The parts must come from placePageLegend with the same content and device, because their boxes
// assume the widths measured there.
void drawPageLegend(QPainter& painter, const PageLegendContent& content, const std::vector<PlacedLegendPart>& parts,
                    const LinePens& pens, double unitsPerMmX, double unitsPerMmY)
{
    const auto at = [&](double xMm, double yMm) { return toDevice({xMm, yMm}, unitsPerMmX, unitsPerMmY); };
    const QFont font = legendFont();
    const QFont bold = legendFont(true);
    const QFontMetricsF metrics(font, painter.device());
    // Text is placed by its baseline, so each part's top plus the ascent puts the text's top at
    // the box's top.
    const double ascentMm = metrics.ascent() / unitsPerMmY;
    const double lineMm = metrics.height() / unitsPerMmY;
    // The bar is horizontal, so its thickness runs along y and is measured in y units. The end
    // marks below switch the width to x units.
    QPen barPen(QColor(0, 0, 0), kBarWidthMm * unitsPerMmY, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);

    // Saving and restoring returns the caller's pen, font and antialiasing as they were once the
    // legend is drawn.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QColor(0, 0, 0));
    for (const PlacedLegendPart& placed : parts) {
        const QRectF& r = placed.mm;
        switch (placed.part) {
        case LegendPart::Title: {
            // The name is elided again with the same bold font and 120 mm limit used in measuring,
            // so the drawn title fills the box that was measured for it.
            const QString name = TextMeasure(bold, *painter.device()).elided(content.designName, kLongestNameMm);
            const QString spacedName = name + QStringLiteral("  ");
            painter.setFont(bold);
            painter.drawText(at(r.left(), r.top() + ascentMm), spacedName);
            const double nameMm = QFontMetricsF(bold, painter.device()).horizontalAdvance(spacedName) / unitsPerMmX;
            painter.setFont(font);
            painter.drawText(at(r.left() + nameMm, r.top() + ascentMm), legendTitleSize(content));
            break;
        }
        case LegendPart::CutKey:
        case LegendPart::MountainKey:
        case LegendPart::ValleyKey: {
            const LineType type = keyType(placed.part);
            // The key's line runs through the middle of its text line, next to the name.
            const double middle = r.top() + lineMm / 2;
            painter.setPen(pens.of(type));
            painter.drawLine(at(r.left(), middle), at(r.left() + kKeyLineMm, middle));
            painter.setPen(QColor(0, 0, 0));
            painter.setFont(font);
            painter.drawText(at(r.left() + kKeyLineMm + kKeyTextGapMm, r.top() + ascentMm), legendKeyName(type));
            break;
        }
        case LegendPart::ScaleBar: {
            // The marks at the ends are what a ruler is laid against: their
            // middles lie 50 mm apart. The number stands between them.
            const double start = r.left() + kBarWidthMm / 2;
            const double end = start + kScaleBarMm;
            const double bar = r.bottom() - kBarWidthMm / 2;
            painter.setPen(barPen);
            // The bar reaches half a width past each mark's middle, so it covers the outer edges
            // of the marks.
            painter.drawLine(at(start - kBarWidthMm / 2, bar), at(end + kBarWidthMm / 2, bar));
            barPen.setWidthF(kBarWidthMm * unitsPerMmX);
            painter.setPen(barPen);
            painter.drawLine(at(start, bar - kTickMm), at(start, bar));
            painter.drawLine(at(end, bar - kTickMm), at(end, bar));
            // The width goes back to y units so the pen is as it was built for any further bar
            // part.
            barPen.setWidthF(kBarWidthMm * unitsPerMmY);
            painter.setPen(QColor(0, 0, 0));
            painter.setFont(font);
            const QString label = QStringLiteral("%1 mm").arg(kScaleBarMm);
            const double labelMm = metrics.horizontalAdvance(label) / unitsPerMmX;
            // The label is centred between the marks' middles on the box's top text line, above
            // the bar.
            painter.drawText(at((start + end - labelMm) / 2, r.top() + ascentMm), label);
            break;
        }
        case LegendPart::ScaleNote:
            painter.setFont(font);
            // On the line of the bar's number.
            painter.drawText(at(r.left(), r.top() + ascentMm), legendScaleNote(content.scale));
            break;
        }
    }
    painter.restore();
}
