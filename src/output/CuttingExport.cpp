/*
 * Exports the pattern for a cutting machine in an order that matters: the format is checked from
 * the path, the target is opened, the options are asked, and only then is the pattern generated,
 * planned and written. Each failure shows its message and returns its own outcome.
 */
#include "output/CuttingExport.h"

#include "model/AtomicFileWrite.h"
#include "model/CardModel.h"
#include "model/UserInterface.h"
#include "output/CuttingJob.h"
#include "output/CuttingSvg.h"
#include "output/HpglText.h"
#include "output/PatternFormat.h"

ExportOutcome exportForCuttingMachine(CardModel& model, const QString& path, UserInterface& ui,
                                      const PatternOutputQuestions& ask, const PatternLines& lines)
{
    const PatternFormat format = patternFormatForPath(path);
    if (format != PatternFormat::Svg && format != PatternFormat::Plt) {
        ui.showMessage(strings::InvalidFileType);
        return ExportOutcome::Refused;
    }
    // As for EPS, the user does not choose options for a file that cannot
    // be written, and cancelling leaves an earlier file untouched.
    AtomicFileWrite file(path);
    if (!file.open()) {
        ui.showMessage(strings::text(strings::UnableToOpenFile), file.failure());
        return ExportOutcome::Refused;
    }
    CuttingOptions options;
    if (ask.cutting) {
        const std::optional<CuttingOptions> chosen = ask.cutting();
        if (!chosen)
            return ExportOutcome::Cancelled;
        options = *chosen;
    }
    // The job is planned from the model's last generated pattern, so it is generated here, after
    // the options are settled.
    model.generatePattern();
    CuttingJob job;
    try {
        job = planCutting(model, lines, options);
    } catch (const TooManyDashes& refusal) {
        // A caller's own wording is used when it supplies one; otherwise the default text names
        // the lengths and the counts.
        ui.showMessage(ask.tooManyDashes ? ask.tooManyDashes(options, refusal.dashes)
                                         : tooManyDashesText(options, refusal.dashes));
        return ExportOutcome::Unfit;
    }
    // Only Plt and Svg get this far, so any format that is not Plt is written as SVG.
    const std::string text = format == PatternFormat::Plt ? hpglText(job) : cuttingSvgText(job);
    if (!file.write(QByteArray::fromStdString(text)) || !file.commit()) {
        ui.showMessage(strings::text(strings::FailedToSave), file.failure());
        return ExportOutcome::Refused;
    }
    return ExportOutcome::Written;
}
