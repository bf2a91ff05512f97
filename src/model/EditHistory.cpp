// Undo and redo: whole copies of the designed faces and the card size.

#include "model/CardModel.h"

#include "model/WorkProgress.h"

#include <algorithm>

std::unique_ptr<Snapshot> CardModel::takeSnapshot(FacePositions selected) const
{
    auto snapshot = std::make_unique<Snapshot>();
    snapshot->faces.reserve(designFaces.size());
    for (const auto& face : designFaces)
        snapshot->faces.push_back(std::make_unique<Face>(*face));
    snapshot->cardWidth = cardWidth;
    snapshot->cardHeight = cardHeight;
    snapshot->designState = designState_;
    snapshot->selectedFaces = std::move(selected);
    return snapshot;
}

void CardModel::pushSnapshot(FacePositions selected)
{
    // What the push pushes out is kept until the next push, so that a
    // snapshot taken for a change that never happened (a press on the move
    // handle without a move) can be withdrawn without a trace.
    droppedBySnapshot_ = {};
    undoStack.push_back(takeSnapshot(std::move(selected)));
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
    designFaces.clear();
    for (const auto& face : snapshot.faces)
        designFaces.push_back(std::make_unique<Face>(*face));
    designState_ = snapshot.designState;
    cardWidth = snapshot.cardWidth;
    cardHeight = snapshot.cardHeight;
}

FacePositions CardModel::stepThroughHistory(std::vector<std::unique_ptr<Snapshot>>& from,
                                            std::vector<std::unique_ptr<Snapshot>>& to,
                                            const FacePositions& selectedNow, const std::function<void()>& derive)
{
    std::unique_ptr<Snapshot> now = takeSnapshot(selectedNow);
    std::unique_ptr<Snapshot> state = std::move(from.back());
    from.pop_back();
    restoreSnapshot(*state);
    try {
        derive();
    } catch (const WorkCancelled&) {
        // The pieces were not touched: the design and the stacks go back to
        // what they derive from.
        restoreSnapshot(*now);
        from.push_back(std::move(state));
        throw;
    }
    droppedBySnapshot_ = {};
    FacePositions selected = state->selectedFaces;
    to.push_back(std::move(now));
    return selected;
}

FacePositions CardModel::undo(const FacePositions& selectedNow, const std::function<void()>& derive)
{
    if (undoStack.empty())
        return selectedNow;
    return stepThroughHistory(undoStack, redoStack, selectedNow, derive);
}

FacePositions CardModel::redo(const FacePositions& selectedNow, const std::function<void()>& derive)
{
    if (redoStack.empty())
        return selectedNow;
    // No limit here: the two stacks together never hold more than the limit.
    return stepThroughHistory(redoStack, undoStack, selectedNow, derive);
}

std::optional<FacePositions> CardModel::withdrawLastChange()
{
    if (undoStack.empty())
        return std::nullopt;
    FacePositions selected = undoStack.back()->selectedFaces;
    restoreSnapshot(*undoStack.back());
    discardLastSnapshot();
    return selected;
}
