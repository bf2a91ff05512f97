#include "editing/DesignHistory.h"

#include "model/WorkProgress.h"
#include "structure/StructureDerivation.h"

#include <algorithm>

namespace {

// The selection after the design was put back to a state that had
// `positions` selected. Outside Select Faces nothing stays selected.
void selectAfterHistoryStep(EditorState& editor, const FacePositions& positions)
{
    if (editor.card().app().editMode == EditMode::SelectFaces)
        editor.selectPositions(positions);
    else
        editor.clearSelection();
}

struct CardSize {
    int width;
    int height;
};

CardSize sizeOf(const CardModel& card)
{
    return {card.cardWidth, card.cardHeight};
}

// A card of another size may leave the edit plane above it.
void keepEditPlaneOnCard(EditorState& editor, CardSize before)
{
    const CardModel& card = editor.card();
    if (card.cardWidth == before.width && card.cardHeight == before.height)
        return;
    editor.editPlaneOffset = std::min(editor.editPlaneOffset, static_cast<double>(card.cardHeight));
    editor.snapEditPlaneToGrid();
}

using HistoryStep = FacePositions (CardModel::*)(const FacePositions&, const std::function<void()>&);

void stepThroughHistory(EditorState& editor, HistoryStep step)
{
    CardModel& card = editor.card();
    const FacePositions selectedNow = editor.selectedPositions();
    const CardSize before = sizeOf(card);
    // The design's faces are made anew by the step, or by its undoing when
    // stopped: the faces selected and a run of key moves would point at
    // faces that are gone.
    editor.clearSelection();
    editor.endKeyMoveRun();
    try {
        const FacePositions selected = (card.*step)(selectedNow, [&card] { rebuildStructure(card); });
        selectAfterHistoryStep(editor, selected);
    } catch (const WorkCancelled&) {
        selectAfterHistoryStep(editor, selectedNow);
        throw;
    }
    keepEditPlaneOnCard(editor, before);
}

}  // namespace

void undo(EditorState& editor)
{
    if (!editor.card().canUndo())
        return;
    stepThroughHistory(editor, &CardModel::undo);
    editor.clearInputPoints();
}

void redo(EditorState& editor)
{
    if (!editor.card().canRedo())
        return;
    stepThroughHistory(editor, &CardModel::redo);
}

void withdrawUnderivedChange(EditorState& editor)
{
    CardModel& card = editor.card();
    if (structureIsCurrent(card) || !card.canUndo())
        return;
    const CardSize before = sizeOf(card);
    editor.clearSelection();
    editor.endKeyMoveRun();
    if (const std::optional<FacePositions> selected = card.withdrawLastChange())
        selectAfterHistoryStep(editor, *selected);
    keepEditPlaneOnCard(editor, before);
}

void resizeCard(EditorState& editor, int width, int height)
{
    CardModel& card = editor.card();
    const FacePositions selected = editor.selectedPositions();
    // The base and the back are made anew: no selection may point at them.
    std::erase_if(editor.selectedFaces, [](const Face* face) { return face->isBaseSheet; });
    card.resizeCard(width, height, selected);
    rebuildStructure(card);
    editor.editPlaneKind = PlaneKind::Vertical;
    editor.editPlaneOffset = 0.0;
}
