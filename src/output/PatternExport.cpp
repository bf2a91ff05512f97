#include "output/PatternExport.h"

#include "model/AtomicFileWrite.h"
#include "model/CardModel.h"
#include "model/UserInterface.h"
#include "model/WorkProgress.h"
#include "output/CuttingExport.h"
#include "output/ExportEPS.h"
#include "output/ExporterDXF.h"
#include "output/ExporterSVG.h"
#include "output/PatternBitmap.h"
#include "output/PatternFormat.h"

#include <QBuffer>

namespace {

ExportOutcome exportEps(CardModel& model, const QString& path, UserInterface& ui, const PatternOutputQuestions& ask,
                        const PatternLines& lines)
{
    // The file is checked before asking for the line types, so the user does
    // not choose them for a file that cannot be written. Cancelling then
    // leaves any earlier file at the path untouched.
    AtomicFileWrite file(path);
    if (!file.open()) {
        ui.showMessage(strings::text(strings::UnableToOpenFile), file.failure());
        return ExportOutcome::Refused;
    }
    const std::optional<unsigned> filter = ask.lineFilter();
    if (!filter)
        return ExportOutcome::Cancelled;
    model.generatePattern();
    // Made in memory, the text reaches the file in one checked write.
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    if (CExportEPS().write(text, model, {*filter & lines.lineFilter, lines.mirror}) != 0) {
        ui.showMessage(strings::text(strings::FailedToSave),
                       fileFailure(path, text.errorString()));
        return ExportOutcome::Refused;
    }
    if (!file.write(text.data()) || !file.commit()) {
        ui.showMessage(strings::text(strings::FailedToSave), file.failure());
        return ExportOutcome::Refused;
    }
    return ExportOutcome::Written;
}

ExportOutcome exportBmp(CardModel& model, const QString& path, UserInterface& ui, const PatternOutputQuestions& ask,
                        const PatternLines& lines)
{
    model.generatePattern();
    const std::optional<BitmapChoice> choice = ask.bitmap();
    if (!choice)
        return ExportOutcome::Cancelled;
    // Refused before anything is allocated.
    if (const std::optional<QSize> size = patternBitmapSize(model, choice->width); size && !isMakeableBitmap(*size)) {
        ui.showMessage(bitmapTooLargeMessage(*size));
        return ExportOutcome::Refused;
    }
    const PatternLines drawn{lines.lineFilter, lines.mirror || choice->flip};
    // Like the bitmap on the clipboard, a bitmap file that cannot be written
    // is not reported to the user of the program; a caller that asks is told
    // why.
    QString failure;
    if (writeBmpFile(makePatternBitmap(model, choice->width, drawn), path, &failure))
        return ExportOutcome::Written;
    if (ask.bitmapNotWritten)
        ask.bitmapNotWritten(failure);
    return ExportOutcome::Unreported;
}

ExportOutcome exportPdf(CardModel& model, const QString& path, UserInterface& ui, const PatternOutputQuestions& ask,
                        const PatternLines& lines)
{
    if (!ask.pdfPage) {
        ui.showMessage(strings::InvalidFileType);
        return ExportOutcome::Refused;
    }
    std::optional<PdfPage> page = ask.pdfPage();
    if (!page)
        return ExportOutcome::Cancelled;
    page->layout.printFlip = page->layout.printFlip || lines.mirror;
    QString failure;
    if (!writePatternPdf(model, path, *page, lines.lineFilter, &failure)) {
        ui.showMessage(strings::text(strings::FailedToSave), failure);
        return ExportOutcome::Refused;
    }
    return ExportOutcome::Written;
}

template <typename Exporter>
ExportOutcome exportVector(CardModel& model, const QString& path, UserInterface& ui, const PatternLines& lines)
{
    model.generatePattern();
    Exporter exporter(path);
    if (exporter.write(model, lines) != 0) {
        ui.showMessage(strings::text(strings::FailedToSave), exporter.failure());
        return ExportOutcome::Refused;
    }
    return ExportOutcome::Written;
}

ExportOutcome exportFormat(CardModel& model, const QString& path, UserInterface& ui, const PatternOutputQuestions& ask,
                           const PatternLines& lines)
{
    switch (patternFormatForPath(path)) {
    case PatternFormat::Svg:
        if (ask.cuttingMachineSvg)
            return exportForCuttingMachine(model, path, ui, ask, lines);
        return exportVector<CExporterSVG>(model, path, ui, lines);
    case PatternFormat::Eps:
        return exportEps(model, path, ui, ask, lines);
    case PatternFormat::Dxf:
        return exportVector<CExporterDXF>(model, path, ui, lines);
    case PatternFormat::Bmp:
        return exportBmp(model, path, ui, ask, lines);
    case PatternFormat::Pdf:
        return exportPdf(model, path, ui, ask, lines);
    case PatternFormat::Plt:
        return exportForCuttingMachine(model, path, ui, ask, lines);
    case PatternFormat::Invalid:
        break;
    }
    ui.showMessage(strings::InvalidFileType);
    return ExportOutcome::Refused;
}

} // namespace

ExportOutcome exportPattern(CardModel& model, const QString& path, UserInterface& ui, const PatternOutputQuestions& ask,
                            const PatternLines& lines)
{
    try {
        return exportFormat(model, path, ui, ask, lines);
    } catch (const WorkCancelled&) {
        // Every writer makes its file in memory or in a temporary file first,
        // so a stopped export has touched nothing at the path.
        return ExportOutcome::Cancelled;
    }
}
