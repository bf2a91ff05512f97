// Undo and redo: whole copies of the designed faces and the card size.

#include "model/CardModel.h"

#include <algorithm>

std::unique_ptr<Snapshot> CardModel::takeSnapshot() const
{
    auto snapshot = std::make_unique<Snapshot>();
    snapshot->faces.reserve(designFaces.size());
    for (const auto& face : designFaces)
        snapshot->faces.push_back(std::make_unique<Face>(*face));
    snapshot->cardWidth = cardWidth;
    snapshot->cardHeight = cardHeight;
    return snapshot;
}

void CardModel::pushSnapshot()
{
    undoStack.push_back(takeSnapshot());
    if (undoStack.size() > kHistoryLimit)
        undoStack.erase(undoStack.begin());
    redoStack.clear();
}

void CardModel::discardLastSnapshot()
{
    if (!undoStack.empty())
        undoStack.pop_back();
}

void CardModel::restoreSnapshot(const Snapshot& snapshot)
{
    // The selection may point at faces that are about to go.
    selectedFaces.clear();
    designFaces.clear();
    for (const auto& face : snapshot.faces)
        designFaces.push_back(std::make_unique<Face>(*face));

    if (snapshot.cardWidth != cardWidth || snapshot.cardHeight != cardHeight) {
        cardWidth = snapshot.cardWidth;
        cardHeight = snapshot.cardHeight;
        editPlaneOffset = std::min(editPlaneOffset, static_cast<double>(cardHeight));
        editPlaneOffset = snapToGrid(editPlaneOffset);
    }
}

void CardModel::afterHistoryStep()
{
    if (app_.editMode == EditMode::SelectFaces)
        collectSelection();
    rebuildStructure();
}

void CardModel::undo()
{
    if (undoStack.empty())
        return;
    redoStack.push_back(takeSnapshot());
    clearInputPoints();
    std::unique_ptr<Snapshot> state = std::move(undoStack.back());
    undoStack.pop_back();
    restoreSnapshot(*state);
    afterHistoryStep();
}

void CardModel::redo()
{
    if (redoStack.empty())
        return;
    // No limit here: the two stacks together never hold more than the limit.
    undoStack.push_back(takeSnapshot());
    std::unique_ptr<Snapshot> state = std::move(redoStack.back());
    redoStack.pop_back();
    restoreSnapshot(*state);
    afterHistoryStep();
}
