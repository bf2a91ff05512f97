// Undo and redo: whole copies of the designed faces and the card size.

#include "model/CardModel.h"

#include "model/WorkProgress.h"

#include <algorithm>

std::unique_ptr<Snapshot> CardModel::takeSnapshot() const
{
    auto snapshot = std::make_unique<Snapshot>();
    snapshot->faces.reserve(designFaces.size());
    for (const auto& face : designFaces)
        snapshot->faces.push_back(std::make_unique<Face>(*face));
    snapshot->cardWidth = cardWidth;
    snapshot->cardHeight = cardHeight;
    snapshot->designState = designState_;
    return snapshot;
}

void CardModel::pushSnapshot()
{
    // What the push pushes out is kept until the next push, so that a
    // snapshot taken for a change that never happened (a press on the move
    // handle without a move) can be withdrawn without a trace.
    droppedBySnapshot_ = {};
    undoStack.push_back(takeSnapshot());
    if (undoStack.size() > kHistoryLimit) {
        droppedBySnapshot_.oldest = std::move(undoStack.front());
        undoStack.erase(undoStack.begin());
    }
    droppedBySnapshot_.redo = std::move(redoStack);
    redoStack.clear();
    droppedBySnapshot_.withdrawable = true;
    markChanged();
}

void CardModel::discardLastSnapshot()
{
    if (undoStack.empty())
        return;
    // The change the snapshot was taken for never happened.
    designState_ = undoStack.back()->designState;
    undoStack.pop_back();
    if (!droppedBySnapshot_.withdrawable)
        return;
    if (droppedBySnapshot_.oldest)
        undoStack.insert(undoStack.begin(), std::move(droppedBySnapshot_.oldest));
    redoStack = std::move(droppedBySnapshot_.redo);
    droppedBySnapshot_ = {};
}

void CardModel::restoreSnapshot(const Snapshot& snapshot)
{
    // The selection may point at faces that are about to go.
    selectedFaces.clear();
    designFaces.clear();
    for (const auto& face : snapshot.faces)
        designFaces.push_back(std::make_unique<Face>(*face));
    designState_ = snapshot.designState;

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

void CardModel::stepThroughHistory(std::vector<std::unique_ptr<Snapshot>>& from,
                                   std::vector<std::unique_ptr<Snapshot>>& to)
{
    std::unique_ptr<Snapshot> now = takeSnapshot();
    std::unique_ptr<Snapshot> state = std::move(from.back());
    from.pop_back();
    restoreSnapshot(*state);
    try {
        afterHistoryStep();
    } catch (const WorkCancelled&) {
        // The pieces were not touched: the design and the stacks go back to
        // what they derive from.
        restoreSnapshot(*now);
        from.push_back(std::move(state));
        if (app_.editMode == EditMode::SelectFaces)
            collectSelection();
        throw;
    }
    droppedBySnapshot_ = {};
    to.push_back(std::move(now));
}

void CardModel::undo()
{
    if (undoStack.empty())
        return;
    stepThroughHistory(undoStack, redoStack);
    clearInputPoints();
}

void CardModel::redo()
{
    if (redoStack.empty())
        return;
    // No limit here: the two stacks together never hold more than the limit.
    stepThroughHistory(redoStack, undoStack);
}

void CardModel::withdrawUnderivedChange()
{
    if (structureIsCurrent() || undoStack.empty())
        return;
    restoreSnapshot(*undoStack.back());
    discardLastSnapshot();
    if (app_.editMode == EditMode::SelectFaces)
        collectSelection();
}
