// The Sheet view: the flat sheet with its pattern, docked beside the 3-D view
// and kept current after every change.

#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "view/render/SheetView.h"

#include <QAction>
#include <QDockWidget>

void CMainFrame::createSheetView()
{
    sheetDock_ = new QDockWidget(tr("Sheet"), this);
    sheetDock_->setObjectName(QStringLiteral("sheetDock"));
    sheetView_ = new SheetView(workspace_, sheetDock_);
    sheetView_->setObjectName(QStringLiteral("sheetView"));
    sheetView_->setFacesPicked([this](const std::vector<Face*>& faces) { selectFacesOfSheetPiece(faces); });
    sheetDock_->setWidget(sheetView_);
    addDockWidget(Qt::RightDockWidgetArea, sheetDock_);
}

void CMainFrame::selectFacesOfSheetPiece(const std::vector<Face*>& faces)
{
    // A piece of the card sheet itself, or no piece: nothing to select.
    if (faces.empty())
        return;
    // The faces are selected as a click in Select Faces would select them.
    if (workspace_.state.editMode != EditMode::SelectFaces)
        commands_->action(cmd::ModeSelectFaces)->trigger();
    EditorState& editor = editorState();
    editor.clearSelection();
    for (Face* face : faces)
        editor.setSelected(*face, true);
    editor.collectSelection();
    afterChange();
}
