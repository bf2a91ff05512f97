// The File menu: new card, open, save, export and the recent files.

#include "app/CMainFrame.h"

#include "app/BMPSizeDialog.h"
#include "app/CardSizeDialog.h"
#include "app/FileChooser.h"
#include "app/OutLineDialog.h"
#include "app/ProgramPaths.h"
#include "designfile/DesignFile.h"
#include "model/UserInterface.h"
#include "output/ExportEPS.h"
#include "resources/StringTable.h"
#include "view/render/CVornelView.h"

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
    card->setGridSize(dialog.gridMm());
    workspace_.replaceModel(std::move(card));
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
    // The reader tells the user what went wrong.
    std::unique_ptr<CardModel> card = readDesign(path, workspace_.state, ui_);
    if (!card)
        return false;
    workspace_.replaceModel(std::move(card));
    document_.setPath(path);
    document_.markSaved(model());
    recentFiles_.add(path);
    updateCaption();
    return true;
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
    // again.
    if (!openDesignFile(recentFiles_.files()[index]))
        recentFiles_.remove(index);
}

bool CMainFrame::writeDocument(const QString& path)
{
    if (!writeDesign(model(), path, ui_))
        return false;
    document_.markSaved(model());
    updateCaption();
    return true;
}

bool CMainFrame::save()
{
    if (!document_.path().isEmpty())
        return writeDocument(document_.path());
    // A card never saved is written where the user says, but stays untitled:
    // the next Save asks again.
    const QString path =
        fileChooser_->saveFileName(this, designFolder(), QString(), strings::text(strings::DesignFileFilter));
    return !path.isEmpty() && writeDocument(path);
}

bool CMainFrame::saveAs()
{
    const QString path =
        fileChooser_->saveFileName(this, designFolder(), QString(), strings::text(strings::DesignFileFilter));
    if (path.isEmpty())
        return false;
    // The window takes the new name even when the write failed (the message
    // has said so); a later Save tries that file again.
    const bool written = writeDocument(path);
    document_.setPath(path);
    recentFiles_.add(path);
    updateCaption();
    return written;
}

void CMainFrame::exportPatternFile()
{
    const QString name = document_.path().isEmpty() ? QString() : paths::fileTitle(document_.path());
    const QString path =
        fileChooser_->saveFileName(this, designFolder(), name, strings::text(strings::PatternFileFilter));
    if (path.isEmpty())
        return;
    exportPattern(model(), path, ui_, outputQuestions());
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
    return ask;
}
