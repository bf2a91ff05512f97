#include "cli/ExportCommand.h"

#include "designfile/DesignFile.h"
#include "model/AppState.h"
#include "model/CardModel.h"
#include "model/UserInterface.h"
#include "output/ExportEPS.h"
#include "output/ExporterDXF.h"
#include "output/ExporterSVG.h"
#include "output/PatternBitmap.h"
#include "output/PatternFormat.h"

#include <QSaveFile>

namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

int writeEps(const CardModel& model, const ExportOptions& options, UserInterface& ui)
{
    QSaveFile file(options.outputPath);
    if (!file.open(QIODevice::WriteOnly)) {
        ui.showMessage(strings::UnableToOpenFile);
        return kFailure;
    }
    CExportEPS().write(file, model, options.lineFilter);
    if (!file.commit()) {
        ui.showMessage(strings::FailedToSave);
        return kFailure;
    }
    return 0;
}

} // namespace

int runExport(const ExportOptions& options, UserInterface& ui)
{
    const PatternFormat format = patternFormatForPath(options.outputPath);
    if (format == PatternFormat::Invalid) {
        ui.showMessage(strings::InvalidFileType);
        return kUsageError;
    }
    if (format == PatternFormat::Eps && options.lineFilter == 0) {
        ui.showMessage(strings::SelectLineType);
        return kUsageError;
    }

    AppState app;
    const std::unique_ptr<CardModel> model = readDesign(options.designPath, app, ui);
    if (!model)
        return kFailure;
    // The reader has derived the structure; the pattern comes from it.
    model->generatePattern();

    switch (format) {
    case PatternFormat::Svg:
        if (CExporterSVG(options.outputPath).write(*model) != 0) {
            ui.showMessage(strings::FailedToSave);
            return kFailure;
        }
        return 0;
    case PatternFormat::Dxf:
        if (CExporterDXF(options.outputPath).write(*model) != 0) {
            ui.showMessage(strings::FailedToSave);
            return kFailure;
        }
        return 0;
    case PatternFormat::Eps:
        return writeEps(*model, options, ui);
    case PatternFormat::Bmp:
        if (!writeBmpFile(makePatternBitmap(*model, options.bitmapWidth, options.flip), options.outputPath)) {
            ui.showMessage(strings::FailedToSave);
            return kFailure;
        }
        return 0;
    case PatternFormat::Invalid:
        break;
    }
    return kUsageError;
}
