// Edit modes, display modes, the grid and the help page.

#include "app/CMainFrame.h"

#include "app/GridSizeDialog.h"
#include "app/dialogs/AngleDialog.h"
#include "resources/StringTable.h"

#include <QDesktopServices>
#include <QUrl>

void CMainFrame::clearSelection()
{
    for (const auto& face : model().designFaces)
        face->isSelected = false;
    model().collectSelection();
}

void CMainFrame::setEditMode(EditMode mode)
{
    AppState& state = workspace_.state;
    state.editMode = mode;
    switch (mode) {
    case EditMode::Polygon:
    case EditMode::Opening:
        // The outline being drawn stays: it may be finished in the other mode.
        clearSelection();
        break;
    case EditMode::Rectangle:
        model().clearInputPoints();
        clearSelection();
        break;
    case EditMode::Trim:
        model().clearInputPoints();
        state.showInternalStructure = true;
        break;
    default:
        break;
    }
}

void CMainFrame::returnToDesignPosition(EditMode mode)
{
    // Selecting and vertex editing work on the faces as drawn, with the card
    // standing at 90 degrees.
    workspace_.state.editMode = mode;
    angleDialog_->leaveForDesignPosition();
    workspace_.state.showInternalStructure = true;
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
        model().rebuildStructure();
    if (state.editMode == EditMode::SelectFaces || state.editMode == EditMode::MoveVertex)
        state.editMode = EditMode::Polygon;
    state.showInternalStructure = false;
    clearSelection();
}

void CMainFrame::chooseGridSize()
{
    CGridSizeDialog dialog(static_cast<float>(model().baseGridSize), ui_, this);
    if (dialog.exec() == QDialog::Accepted)
        model().setGridSize(static_cast<double>(dialog.gridSize()));
}

void CMainFrame::openHelpPage()
{
    const QUrl address(strings::text(strings::HelpPageAddress));
    // Only web pages are handed to the browser.
    if (address.scheme() == "http" || address.scheme() == "https")
        QDesktopServices::openUrl(address);
}
