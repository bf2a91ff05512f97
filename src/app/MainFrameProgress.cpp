// Long work of the window: every command and every call of the editing
// tools runs watched, so that a derivation, pattern or output that takes
// long shows the progress dialog, and Cancel there leaves the design as it
// was before the command or the edit.

#include "app/CMainFrame.h"

#include "app/WatchedEditingInput.h"
#include "app/WorkProgressDialog.h"
#include "designfile/DesignFile.h"
#include "editing/DesignHistory.h"
#include "editing/EditController.h"
#include "model/WorkProgress.h"
#include "view/render/CVornelView.h"
#include "structure/StructureDerivation.h"

bool CMainFrame::runWatched(const std::function<void()>& work)
{
    WorkProgressDialog progress(this);
    try {
        WatchedWork watched(progress);
        work();
        // Faces a key move, a drag or a paste left behind are derived here,
        // still watched, rather than by the next paint of the finished
        // design, which would keep the window from answering meanwhile.
        if (workspace_.model && !workspace_.state.showInternalStructure)
            bringStructureUpToDate(model());
    } catch (const WorkCancelled&) {
        // The user stopped it: a change whose pieces were not derived goes
        // back, with its undo step, so that neither the design nor a redo
        // step holds a change the user did not let finish. Opening and
        // exporting catch their own stop and change nothing.
        editor_->interruptDrags();
        ::withdrawUnderivedChange(editorState());
        afterChange();
        view_->redraw();
        return false;
    }
    return true;
}

std::vector<Command> CMainFrame::watchedCommands(std::vector<Command> table)
{
    for (Command& command : table)
        if (command.handler)
            command.handler = [this, handler = std::move(command.handler)] { runWatched(handler); };
    return table;
}

std::unique_ptr<WatchedEditingInput> CMainFrame::watchedEditing()
{
    return std::make_unique<WatchedEditingInput>(*editor_,
                                                 [this](const std::function<void()>& call) { return runWatched(call); });
}

CMainFrame::OpenResult CMainFrame::openDesign(const QString& path)
{
    std::unique_ptr<CardModel> card;
    {
        WorkProgressDialog progress(this);
        try {
            WatchedWork watched(progress);
            // The reader tells the user what went wrong.
            card = readDesign(path, workspace_.state, ui_);
        } catch (const WorkCancelled&) {
            // The design on screen stays, with its title, as if Open had
            // never been chosen.
            return OpenResult::Cancelled;
        }
    }
    if (!card)
        return OpenResult::Failed;
    workspace_.replaceModel(std::move(card));
    document_.setPath(path);
    document_.markSaved(model());
    recentFiles_.add(path);
    // The window may have painted the old card (and told its check and
    // size) while the design was read: show the new one everywhere, however
    // the opening was asked for (a command, a dropped file, the command line).
    afterChange();
    return OpenResult::Opened;
}
