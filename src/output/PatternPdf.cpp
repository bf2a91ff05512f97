/*
 * Makes the PDF pattern file: the chosen paper and layout go to a PDF writer drawing into a memory
 * buffer, the printing code draws the one page, and any outcome but Printed is thrown as
 * PatternNotMade.
 */
#include "output/PatternPdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMarginsF>
#include <QPdfWriter>

namespace {

QString pageFailure(PrintOutcome outcome)
{
    // Only NoRoom has its own words; DeviceFailed falls to the general text.
    if (outcome == PrintOutcome::NoRoom)
        return QCoreApplication::translate("PatternPdf", "the margins leave no room for the pattern on this paper");
    return QCoreApplication::translate("PatternPdf", "the page could not be drawn");
}

} // namespace

PatternBytes pdfPatternFile(const PatternInput& input)
{
    const PdfPage& page = input.answers().pdfPage;
    PrintSettings layout = page.layout;
    layout.printFlip = layout.printFlip || input.lines().mirror;
    // The writer does not tell when its device refuses data; drawn into
    // memory, the page goes to the file in one checked write.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setCreator(QStringLiteral("Vornel"));
        // Zero page margins make the printable part the whole paper, so the layout's printMargin
        // alone sets how far the sheet lies from the edge.
        writer.setPageLayout(QPageLayout(QPageSize(page.paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        // The pattern must already be made; this draws it and does not generate it.
        if (const PrintOutcome outcome =
                printGeneratedPatternPage(writer, input.model(), layout, page.designName, input.lines().lineFilter);
            outcome != PrintOutcome::Printed)
            throw PatternNotMade(pageFailure(outcome));
    }
    return document.data();
}
