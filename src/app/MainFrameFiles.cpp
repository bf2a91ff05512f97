// The File menu: new card, open, save, export and the recent files.

#include "app/CMainFrame.h"

#include "app/BMPSizeDialog.h"
#include "app/CardSizeDialog.h"
#include "app/FileChooser.h"
#include "app/FileTypeExtension.h"
#include "app/CuttingOptionsDialog.h"
#include "app/OutLineDialog.h"
#include "app/ProgramPaths.h"
#include "designfile/DesignFile.h"
#include "model/UserInterface.h"
#include "model/WorkProgress.h"
#include "output/PatternFileDialog.h"
#include "resources/StringTable.h"
#include "view/render/CVornelView.h"

#include <QFileInfo>

bool CMainFrame::maySaveChanges()
{
    if (!document_.isModified(model()))
        return true;
    switch (ui_.askSaveChanges(tr("Save changes to %1?").arg(document_.title()))) {
    case SaveChoice::Save:
        // A save that fails or is cancelled keeps the design on screen.
        return save();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void CMainFrame::newFile()
{
    if (!maySaveChanges())
        return;
    const CardModel& current = model();
    CCardSizeDialog dialog(current.cardWidth / 10, current.cardHeight / 10, 10, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    auto card = std::make_unique<CardModel>(workspace_.state, dialog.widthCm() * 10, dialog.heightCm() * 10);
    workspace_.startNewCard(std::move(card));
    editorState().setGridSize(dialog.gridMm());
    view_->resetView();
    document_.resetToUntitled();
    document_.markSaved(model());
    updateCaption();
}

QString CMainFrame::designFolder() const
{
    return settings_.defaultFileDir.isEmpty() ? paths::programFolder() : settings_.defaultFileDir;
}

bool CMainFrame::openDesignFile(const QString& path)
{
    return openDesign(path) == OpenResult::Opened;
}

void CMainFrame::open()
{
    if (!maySaveChanges())
        return;
    const QString path =
        fileChooser_->openFileName(this, designFolder(), strings::text(strings::DesignOpenFilter));
    if (path.isEmpty())
        return;
    if (openDesignFile(path))
        settings_.defaultFileDir = paths::folderOf(path);
}

void CMainFrame::openRecentFile(int index)
{
    if (index >= recentFiles_.files().size() || !maySaveChanges())
        return;
    // An entry that no longer opens leaves the list, so it is not offered
    // again; one whose opening the user cancelled stays.
    if (openDesign(recentFiles_.files()[index]) == OpenResult::Failed)
        recentFiles_.remove(index);
}

QString CMainFrame::saveFolder() const
{
    // Beside the design when the user may write there; a design opened from
    // the samples installed with the program may not. Else where the user
    // saved last, else the documents folder; never the program's own.
    if (const QString& path = document_.path(); !path.isEmpty() && paths::isWritableFolder(paths::folderOf(path)))
        return paths::folderOf(path);
    return lastSaveFolder_.isEmpty() ? paths::documentsFolder() : lastSaveFolder_;
}

QString CMainFrame::exportFolder() const
{
    // Patterns tend to go to one place (the cutting machine's folder), so
    // the next export starts where the last one went.
    return lastExportFolder_.isEmpty() ? saveFolder() : lastExportFolder_;
}

QString CMainFrame::chooseSavePath(const SaveDialogSetup& setup, int* typeIndex)
{
    const QString& filter = setup.filter;
    const ChosenFile chosen = fileChooser_->saveFileName(this, setup);
    if (chosen.path.isEmpty())
        return {};
    if (typeIndex)
        *typeIndex = chosen.typeIndex;
    const QString path = withTypeExtension(chosen.path, filter, chosen.typeIndex);
    // The dialog asked about replacing the file it returned; a file under the
    // name completed here has not been asked about yet.
    if (path != chosen.path && QFileInfo::exists(path) &&
        !ui_.askYesNo(tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName())))
        return {};
    return path;
}

void CMainFrame::adoptPath(const QString& path)
{
    document_.setPath(path);
    recentFiles_.add(path);
    updateCaption();
}

CMainFrame::SaveResult CMainFrame::writeDocument(const QString& path)
{
    try {
        if (!writeDesign(model(), path, ui_))
            return SaveResult::Failed;
    } catch (const WorkCancelled&) {
        // Caught here rather than by the watched command, which would take
        // back a change whose pieces are not derived yet (in the internal
        // structure view): the user stopped the save, not the change.
        return SaveResult::Cancelled;
    }
    document_.markSaved(model());
    lastSaveFolder_ = paths::folderOf(path);
    updateCaption();
    return SaveResult::Saved;
}

bool CMainFrame::save()
{
    if (!document_.path().isEmpty())
        return writeDocument(document_.path()) == SaveResult::Saved;
    const QString path =
        chooseSavePath({.folder = saveFolder(), .filter = strings::text(strings::DesignFileFilter)});
    if (path.isEmpty() || writeDocument(path) != SaveResult::Saved)
        return false;
    // A card saved the first time is that file from now on, as after Save
    // As; only a file actually written is taken, so a failed first save
    // leaves the card untitled and the next Save asks again.
    adoptPath(path);
    return true;
}

bool CMainFrame::saveAs()
{
    const QString current = document_.path();
    const QString path = chooseSavePath({.folder = saveFolder(),
                                         .fileName = current.isEmpty() ? QString() : QFileInfo(current).fileName(),
                                         .filter = strings::text(strings::DesignFileFilter)});
    if (path.isEmpty())
        return false;
    // The window takes the new name even when the write failed (the message
    // has said so); a later Save tries that file again. A save the user
    // cancelled changes nothing, not even the name.
    const SaveResult result = writeDocument(path);
    if (result == SaveResult::Cancelled)
        return false;
    adoptPath(path);
    return result == SaveResult::Saved;
}

void CMainFrame::exportPatternFile()
{
    // The design's name, for the type the dialog selects first, so that
    // accepting the suggestion writes that type; each type suggests a name
    // of its own, so that the plain and the cutting-machine SVG of one
    // design do not overwrite each other.
    const QStringList names =
        patternExportFileNames(document_.path().isEmpty() ? QString() : paths::fileTitle(document_.path()));
    int typeIndex = 0;
    const QString path = chooseSavePath({.title = tr("Export Pattern"),
                                         .folder = exportFolder(),
                                         .fileName = names.value(0),
                                         .filter = patternExportFilter(),
                                         .typeFileNames = names},
                                        &typeIndex);
    if (path.isEmpty())
        return;
    PatternOutputQuestions ask = outputQuestions();
    ask.cuttingMachineSvg = isCuttingMachineSvgType(typeIndex);
    if (exportPattern(model(), path, ui_, ask) == ExportOutcome::Written)
        lastExportFolder_ = paths::folderOf(path);
}

PatternOutputQuestions CMainFrame::outputQuestions()
{
    PatternOutputQuestions ask;
    ask.lineFilter = [this]() -> std::optional<unsigned> {
        COutLineDialog dialog(ui_, this);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return lineFilterFor(dialog.cutLine(), dialog.mountainLine(), dialog.valleyLine());
    };
    ask.bitmap = [this]() -> std::optional<BitmapChoice> {
        CBMPSizeDialog dialog(ui_, this);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return BitmapChoice{dialog.bitmapWidth(), dialog.flip()};
    };
    // Offered again as last chosen, and kept with the settings.
    ask.cutting = [this]() -> std::optional<CuttingOptions> {
        CCuttingOptionsDialog dialog(settings_.cutting, this);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        settings_.cutting = dialog.options();
        return settings_.cutting;
    };
    ask.tooManyDashes = &CCuttingOptionsDialog::tooManyDashesText;
    return ask;
}
