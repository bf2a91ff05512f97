#include "cli/ExportCommand.h"

#include "cli/InputDesign.h"
#include "designfile/DesignFile.h"
#include "model/AppState.h"
#include "model/CardModel.h"
#include "model/UserInterface.h"
#include "output/PatternExport.h"
#include "output/PatternFormat.h"

#include <QFileInfo>

namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

// A design as output: what a model or a picture made, to open in the
// program and edit like any other.
bool writesDesign(const QString& outputPath)
{
    return QFileInfo(outputPath).suffix().compare(u"vnl", Qt::CaseInsensitive) == 0;
}

} // namespace

int runExport(const ExportOptions& options, UserInterface& ui)
{
    // What can be refused from the command line alone is refused before the
    // design is read.
    if (const QString refusal = outputIsDesignRefusal(options); !refusal.isEmpty()) {
        ui.showMessage(refusal);
        return kUsageError;
    }
    const bool designOutput = writesDesign(options.outputPath);
    if (!designOutput && patternFormatForPath(options.outputPath) == PatternFormat::Invalid) {
        ui.showMessage(strings::InvalidFileType);
        return kUsageError;
    }
    if (const QString refusal = machineOptionsRefusal(options.machine, options.outputPath); !refusal.isEmpty()) {
        ui.showMessage(refusal);
        return kUsageError;
    }
    // The line set and the mirror image hold for every format.
    if (options.lineFilter == 0) {
        ui.showMessage(strings::SelectLineType);
        return kUsageError;
    }

    AppState app;
    InputDesign input = loadInputDesign(options.designPath, options.generate, app, ui);
    if (!input.model)
        return input.exitStatus;
    const std::unique_ptr<CardModel> model = std::move(input.model);
    if (designOutput)
        return writeDesign(*model, options.outputPath, ui) ? 0 : kFailure;

    // The command line answers the questions the program's dialogs ask.
    PatternOutputQuestions answers;
    answers.lineFilter = [&] { return std::optional<unsigned>(options.lineFilter); };
    answers.bitmap = [&] { return std::optional<BitmapChoice>({options.bitmapWidth, false}); };
    QString bitmapFailure;
    answers.bitmapNotWritten = [&](const QString& failure) { bitmapFailure = failure; };
    answers.cutting = [&] { return std::optional<CuttingOptions>(options.machine.cutting); };
    answers.tooManyDashes = tooManyDashesRefusal;
    answers.cuttingMachineSvg = options.machine.machineSvg;
    // The mirror image comes with the lines below, as for every format.
    answers.pdfPage = [&] {
        const PrintSettings layout{.printFitToSheet = options.fitToSheet, .printMargin = options.printMargin};
        // The page names the design as the program's title bar does.
        return std::optional<PdfPage>(PdfPage{options.paper, layout, QFileInfo(options.designPath).completeBaseName()});
    };

    switch (exportPattern(*model, options.outputPath, ui, answers, {options.lineFilter, options.flip})) {
    case ExportOutcome::Written:
        return 0;
    case ExportOutcome::Unreported:
        // Nobody watches a command line for a missing file: say it.
        ui.showMessage(strings::text(strings::FailedToSave), bitmapFailure);
        return kFailure;
    case ExportOutcome::Unfit:
        return kUsageError;
    case ExportOutcome::Cancelled:
    case ExportOutcome::Refused:
        break;
    }
    return kFailure;
}
