// Edit > Input Text Shape: a line of text made into faces of the design.

#include "app/CMainFrame.h"

#include "app/dialogs/InputStringDialog.h"
#include "editing/FontOutlineGenerator.h"
#include "editing/FreeTypeGlyphSource.h"
#include "model/UserInterface.h"

#include <QCheckBox>

void CMainFrame::inputTextShape()
{
    EditorState& editor = editorState();
    CInputString dialog(textShape_.lastTextFont, textShape_.lastTextSize, ui_, this);
    // A strip and a top need room in front of the back, on an upright plane
    // (a flat one is turned upright at its height, as below).
    dialog.offerStanding(textShape_.standOnStrip, textShape_.fillInsides,
                         editor.editPlaneKind == PlaneKind::Vertical && editor.editPlaneOffset > 0.0);
    if (dialog.exec() != QDialog::Accepted || dialog.text().isEmpty())
        return;

    // Letters stand upright; the plane stays where it was.
    if (editor.editPlaneKind == PlaneKind::Horizontal)
        editor.editPlaneKind = PlaneKind::Vertical;
    editor.clearSelection();
    editor.clearInputPoints();
    textShape_.lastTextFont = dialog.fontName();
    textShape_.lastTextSize = dialog.size();
    // An unticked box that could not be ticked says nothing of the choice.
    if (dialog.standField()->isEnabled())
        textShape_.standOnStrip = dialog.standOnStrip();
    textShape_.fillInsides = dialog.fillInsides();

    // Without a usable font every character fails and says so; the text
    // still takes its undo step, as the command has begun.
    FreeTypeGlyphSource glyphs(dialog.fontName(), dialog.size());
    if (glyphs.status() == FreeTypeGlyphSource::Status::FontNotCreated)
        ui_.showMessage(tr("Error: Create Font Failed"));
    else if (glyphs.status() == FreeTypeGlyphSource::Status::SizeNotSet)
        ui_.showMessage(tr("Error: Set Font Failed"));

    // One undo step takes back the whole text.
    editor.pushSnapshot();
    CFontOutlineGenerator generator(dialog.text(), glyphs, editor, dialog.segmentLength(),
                                    {dialog.standOnStrip(), dialog.fillInsides(), workspace_.designCheck.minimumWidth()});
    if (generator.generate() == CFontOutlineGenerator::Outcome::GlyphMissing)
        ui_.showMessage(tr("Error: GetGlyphOutline Failed"));

    // The text is selected, ready to be moved into place. Unlike the Select
    // Faces command this leaves the opening angle and the animation alone.
    workspace_.state.editMode = EditMode::SelectFaces;
    workspace_.state.showInternalStructure = true;
}
