#include "pattern/PatternGeneration.h"
#include "output/PatternPrinting.h"

#include "model/CardModel.h"
#include "model/WorkProgress.h"
#include "output/LinePens.h"
#include "output/PageLegend.h"
#include "output/PatternBitmap.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

constexpr double kCmPerInch = 2.54;
constexpr double kMmPerInch = 25.4;

} // namespace

std::optional<double> printScale(const CardModel& model, const PrintSettings& settings, QSizeF printableMm)
{
    if (!settings.printFitToSheet)
        return 1.0;
    const double margins = 2.0 * settings.printMargin;
    const double roomAcross = printableMm.width() - margins;
    const double roomDown = printableMm.height() - margins;
    // A negative scale would turn the sheet about the page's corner and
    // print it off the paper; a zero one would print nothing.
    if (model.cardWidth <= 0 || model.cardHeight <= 0 || roomAcross <= 0 || roomDown <= 0)
        return std::nullopt;
    // The sheet is both halves of the card, back above base.
    return std::min(roomAcross / model.cardWidth, roomDown / (2.0 * model.cardHeight));
}

QRectF printedSheetMm(const CardModel& model, const PrintSettings& settings, double k)
{
    // As drawPattern places it: the middle of the sheet lies at the half
    // card width in whole millimetres.
    const double margin = settings.printMargin;
    const double left = margin + (model.cardWidth / 2 - model.cardWidth / 2.0) * k;
    return {left, margin, model.cardWidth * k, 2.0 * model.cardHeight * k};
}

PrintOutcome printPatternPage(QPagedPaintDevice& device, CardModel& model, const PrintSettings& settings,
                              const QString& designName, unsigned lineFilter, PageDevice kind)
{
    generatePattern(model);
    return printGeneratedPatternPage(device, model, settings, designName, lineFilter, kind);
}

PrintOutcome printGeneratedPatternPage(QPagedPaintDevice& device, const CardModel& model,
                                       const PrintSettings& settings, const QString& designName,
                                       unsigned lineFilter, PageDevice kind)
{
    // The painter's origin is the corner of the printable part, and the
    // margins are measured from there.
    const QSizeF printableMm = device.pageLayout().paintRect(QPageLayout::Millimeter).size();
    const std::optional<double> k = printScale(model, settings, printableMm);
    // Refused before the painter starts a page, so no blank sheet comes out.
    if (!k)
        return PrintOutcome::NoRoom;

    QPainter painter;
    if (!painter.begin(&device))
        return PrintOutcome::DeviceFailed;
    // A painter that goes away with a stop ends the page, and a printer
    // prints what it has: half a pattern.
    std::optional<UnstoppableWork> wholePage;
    if (kind == PageDevice::Printer)
        wholePage.emplace();
    const double unitsPerCmX = device.logicalDpiX() / kCmPerInch;
    const double unitsPerCmY = device.logicalDpiY() / kCmPerInch;
    const double margin = settings.printMargin;
    // One stroke width serves both directions; printers and PDF writers
    // have square dots.
    const double unitsPerMm = (device.logicalDpiX() + device.logicalDpiY()) / 2.0 / kMmPerInch;
    const LinePens pens = printLinePens(unitsPerMm);
    drawPattern(painter, model, margin, margin, unitsPerCmX, unitsPerCmY, *k, {lineFilter, settings.printFlip}, pens);

    const PageLegendContent legend{designName, model.cardWidth, model.cardHeight, *k, lineFilter};
    const std::vector<PlacedLegendPart> parts =
        placePageLegend(legend, device, printedSheetMm(model, settings, *k), printableMm, margin);
    drawPageLegend(painter, legend, parts, pens, unitsPerCmX / 10, unitsPerCmY / 10);
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::DeviceFailed;
}
