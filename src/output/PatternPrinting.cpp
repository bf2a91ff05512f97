#include "output/PatternPrinting.h"

#include "model/CardModel.h"
#include "output/PatternBitmap.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double kCmPerInch = 2.54;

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

PrintOutcome printPatternPage(QPagedPaintDevice& device, CardModel& model, const PrintSettings& settings,
                              unsigned lineFilter)
{
    model.generatePattern();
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
    const double unitsPerCmX = device.logicalDpiX() / kCmPerInch;
    const double unitsPerCmY = device.logicalDpiY() / kCmPerInch;
    const double margin = settings.printMargin;
    drawPattern(painter, model, margin, margin, unitsPerCmX, unitsPerCmY, *k, {lineFilter, settings.printFlip});
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::DeviceFailed;
}
