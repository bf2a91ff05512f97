#include "app/PatternOutput.h"

#include "model/CardModel.h"
#include "model/UserInterface.h"
#include "output/ExportEPS.h"
#include "output/ExporterDXF.h"
#include "output/ExporterSVG.h"
#include "output/PatternBitmap.h"
#include "output/PatternFormat.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSaveFile>

namespace {

void exportEps(CardModel& model, const QString& path, UserInterface& ui, const PatternOutputQuestions& ask)
{
    // The file is checked before asking for the line types, so the user does
    // not choose them for a file that cannot be written. Cancelling then
    // leaves any earlier file at the path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ui.showMessage(strings::UnableToOpenFile);
        return;
    }
    const std::optional<unsigned> filter = ask.lineFilter();
    if (!filter) {
        file.cancelWriting();
        return;
    }
    model.generatePattern();
    CExportEPS().write(file, model, *filter);
    if (!file.commit())
        ui.showMessage(strings::FailedToSave);
}

void exportBmp(CardModel& model, const QString& path, const PatternOutputQuestions& ask)
{
    model.generatePattern();
    const std::optional<BitmapChoice> choice = ask.bitmap();
    if (!choice)
        return;
    // Like the bitmap on the clipboard, a bitmap file that cannot be written
    // is not reported.
    writeBmpFile(makePatternBitmap(model, choice->width, choice->flip), path);
}

} // namespace

void exportPattern(CardModel& model, const QString& path, UserInterface& ui, const PatternOutputQuestions& ask)
{
    switch (patternFormatForPath(path)) {
    case PatternFormat::Svg:
        model.generatePattern();
        if (CExporterSVG(path).write(model) != 0)
            ui.showMessage(strings::FailedToSave);
        return;
    case PatternFormat::Eps:
        exportEps(model, path, ui, ask);
        return;
    case PatternFormat::Dxf:
        model.generatePattern();
        if (CExporterDXF(path).write(model) != 0)
            ui.showMessage(strings::FailedToSave);
        return;
    case PatternFormat::Bmp:
        exportBmp(model, path, ask);
        return;
    case PatternFormat::Invalid:
        ui.showMessage(strings::InvalidFileType);
        return;
    }
}

void copyPatternToClipboard(CardModel& model, UserInterface& ui, const PatternOutputQuestions& ask)
{
    model.generatePattern();
    const std::optional<BitmapChoice> choice = ask.bitmap();
    if (!choice)
        return;
    const QImage bitmap = makePatternBitmap(model, choice->width, choice->flip);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        ui.showMessage(strings::UnableToOpenClipboard);
        return;
    }
    if (bitmap.isNull()) {
        ui.showMessage(strings::UnableToSetClipboard);
        return;
    }
    clipboard->setImage(bitmap);
}
