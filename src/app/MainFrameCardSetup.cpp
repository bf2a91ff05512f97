// Edit modes, display modes, scaling the selection, the grid and the user guide.

#include "editing/FaceOperations.h"
#include "app/CMainFrame.h"

#include "app/GridSizeDialog.h"
#include "app/UserGuide.h"
#include "app/dialogs/ScaleDialog.h"
#include "view/render/CVornelView.h"
#include "view/render/SheetView.h"
#include "editing/EditController.h"
#include "app/dialogs/AngleDialog.h"
#include "resources/StringTable.h"
#include "structure/StructureDerivation.h"


void CMainFrame::setEditMode(EditMode mode)
{
    editor_->enterMode(mode);
    // Selecting and vertex editing work on the faces as drawn, with the card
    // standing at 90 degrees: a sweep of the animation must not swing it.
    if (mode == EditMode::SelectFaces || mode == EditMode::MoveVertex || mode == EditMode::Subdivide)
        angleDialog_->leaveForDesignPosition();
}

void CMainFrame::showInternalStructure()
{
    workspace_.state.showInternalStructure = true;
    angleDialog_->leaveForDesignPosition();
}

void CMainFrame::showFinishedDesign()
{
    AppState& state = workspace_.state;
    // Some edits leave the pieces to be derived later; the preview must show
    // them up to date.
    if (state.showInternalStructure)
        rebuildStructure(model());
    if (state.editMode == EditMode::SelectFaces || state.editMode == EditMode::MoveVertex)
        state.editMode = EditMode::Polygon;
    state.showInternalStructure = false;
    editorState().clearSelection();
}

void CMainFrame::scaleSelection()
{
    CScaleDialog dialog(ui_, this);
    if (dialog.exec() == QDialog::Accepted)
        ::scaleSelection(editorState(), dialog.percent() * 0.01);
}

void CMainFrame::chooseGridSize()
{
    CGridSizeDialog dialog(static_cast<float>(model().baseGridSize), ui_, this);
    if (dialog.exec() == QDialog::Accepted)
        editorState().setGridSize(static_cast<double>(dialog.gridSize()));
}

void CMainFrame::zoomToFit()
{
    // The view the user works in: the sheet once it has been clicked (it
    // keeps the focus until the 3-D view takes it back), else the 3-D view.
    if (sheetView_->isVisible() && focusWidget() == sheetView_)
        sheetView_->zoomToFit();
    else
        view_->zoomToFit();
}

void CMainFrame::openHelpPage()
{
    showUserGuide(userGuidePage(), urlOpener_, ui_);
}
