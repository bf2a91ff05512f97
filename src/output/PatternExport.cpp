#include "pattern/PatternGeneration.h"
#include "output/PatternExport.h"

#include "model/AtomicFileWrite.h"
#include "model/CardModel.h"
#include "model/UserInterface.h"
#include "model/WorkProgress.h"
#include "output/CuttingJob.h"
#include "output/PatternBitmap.h"
#include "output/PatternFormats.h"

#include <algorithm>

namespace {

// Whoever exports can answer the format's questions: the desktop program
// asks no PDF page (it prints instead, a PDF file too) and so refuses the
// type.
bool answerable(const PatternFormatInfo& format, const PatternOutputQuestions& ask)
{
    return std::ranges::none_of(format.questions,
                                [&ask](FormatQuestion question) { return question == FormatQuestion::PdfPage && !ask.pdfPage; });
}

// The format's questions asked in turn, the answers going to `lines` and
// `answers`; the outcome when the export ends there.
std::optional<ExportOutcome> askQuestions(const PatternFormatInfo& format, const CardModel& model, UserInterface& ui,
                                          const PatternOutputQuestions& ask, PatternLines& lines,
                                          FormatAnswers& answers)
{
    for (const FormatQuestion question : format.questions) {
        switch (question) {
        case FormatQuestion::LineFilter: {
            const std::optional<unsigned> filter = ask.lineFilter();
            if (!filter)
                return ExportOutcome::Cancelled;
            lines.lineFilter &= *filter;
            break;
        }
        case FormatQuestion::BitmapSize: {
            const std::optional<BitmapChoice> choice = ask.bitmap();
            if (!choice)
                return ExportOutcome::Cancelled;
            // Refused before anything is allocated.
            if (const std::optional<QSize> size = patternBitmapSize(model, choice->width);
                size && !isMakeableBitmap(*size)) {
                ui.showMessage(bitmapTooLargeMessage(*size));
                return ExportOutcome::Refused;
            }
            answers.bitmapWidth = choice->width;
            lines.mirror = lines.mirror || choice->flip;
            break;
        }
        case FormatQuestion::PdfPage: {
            const std::optional<PdfPage> page = ask.pdfPage();
            if (!page)
                return ExportOutcome::Cancelled;
            answers.pdfPage = *page;
            break;
        }
        case FormatQuestion::Cutting:
            if (ask.cutting) {
                const std::optional<CuttingOptions> chosen = ask.cutting();
                if (!chosen)
                    return ExportOutcome::Cancelled;
                answers.cutting = *chosen;
            }
            break;
        }
    }
    return std::nullopt;
}

// A file that was not written, and why ("PATH: reason"): told as a failed
// save, or, for a format that stays silent, to the caller who asks.
ExportOutcome notWritten(const PatternFormatInfo& format, UserInterface& ui, const PatternOutputQuestions& ask,
                         const QString& failure)
{
    if (format.failureUnreported) {
        if (ask.bitmapNotWritten)
            ask.bitmapNotWritten(failure);
        return ExportOutcome::Unreported;
    }
    ui.showMessage(strings::text(strings::FailedToSave), failure);
    return ExportOutcome::Refused;
}

ExportOutcome exportFormat(CardModel& model, const QString& path, UserInterface& ui, const PatternOutputQuestions& ask,
                           PatternLines lines)
{
    const PatternFormatInfo* format = patternFormatInfo(patternFormatForPath(path, ask.cuttingMachineSvg));
    if (!format || !answerable(*format, ask)) {
        ui.showMessage(strings::InvalidFileType);
        return ExportOutcome::Refused;
    }
    AtomicFileWrite file(path);
    if (format->opening == FileOpening::BeforeQuestions && !file.open()) {
        ui.showMessage(strings::text(strings::UnableToOpenFile), file.failure());
        return ExportOutcome::Refused;
    }
    if (format->opening == FileOpening::WithTheBytes)
        generatePattern(model);
    FormatAnswers answers;
    if (const std::optional<ExportOutcome> ended = askQuestions(*format, model, ui, ask, lines, answers))
        return *ended;
    if (format->opening == FileOpening::AfterQuestions && !file.open())
        return notWritten(*format, ui, ask, file.failure());
    if (format->opening != FileOpening::WithTheBytes)
        generatePattern(model);

    PatternBytes bytes;
    try {
        bytes = format->writer(PatternInput(model, lines, answers));
    } catch (const PatternNotMade& notMade) {
        return notWritten(*format, ui, ask, fileFailure(path, notMade.reason));
    } catch (const TooManyDashes& refusal) {
        ui.showMessage(ask.tooManyDashes ? ask.tooManyDashes(answers.cutting, refusal.dashes)
                                         : tooManyDashesText(answers.cutting, refusal.dashes));
        return ExportOutcome::Unfit;
    }
    // The one write of every pattern file: made in memory, the file reaches
    // the disk in one checked step, and a stop up to its last moment keeps
    // an earlier file as it was.
    if ((format->opening == FileOpening::WithTheBytes && !file.open()) || !file.write(bytesOf(bytes)) ||
        !file.commit())
        return notWritten(*format, ui, ask, file.failure());
    return ExportOutcome::Written;
}

} // namespace

ExportOutcome exportPattern(CardModel& model, const QString& path, UserInterface& ui, const PatternOutputQuestions& ask,
                            const PatternLines& lines)
{
    try {
        return exportFormat(model, path, ui, ask, lines);
    } catch (const WorkCancelled&) {
        // Every writer makes its file in memory and the file goes out
        // through a temporary one, so a stopped export has touched nothing
        // at the path.
        return ExportOutcome::Cancelled;
    }
}
