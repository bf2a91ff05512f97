#pragma once

#include "model/AppState.h"
#include "model/DerivationRecord.h"
#include "model/Face.h"
#include "model/ReferenceImage.h"
#include "model/Snapshot.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct PatternEdge;

using FaceList = std::vector<std::unique_ptr<Face>>;

// Positions in `designFaces`: which faces the editor had selected when a
// state of the history was taken, brought back with that state.
using FacePositions = std::vector<std::size_t>;

// The design of one card: its size and grid, the user's faces, the pop-up
// pieces derived from them (by the structure layer), the pattern last made
// of them, the reference pictures and the history of the design.
class CardModel {
public:
    // An empty card for a design file reader to fill.
    explicit CardModel(AppState& app);
    // A new card of the given size in mm (width even) with its base and back;
    // its pieces are not derived yet.
    CardModel(AppState& app, int width, int height);
    ~CardModel();
    CardModel(const CardModel&) = delete;
    CardModel& operator=(const CardModel&) = delete;

    AppState& app() const { return app_; }

    // --- grid
    int snapToGrid(double v) const;
    void setGridSize(double g);

    // --- structure
    // What `derivedFaces` were derived from, kept by the structure layer
    // (structure/StructureDerivation.h); none before the first derivation.
    DerivationRecord* derivationRecord() const { return derivedFrom_.get(); }
    void keepDerivationRecord(std::unique_ptr<DerivationRecord> record);
    // A number for the derived pieces as they stand: every derivation, whole
    // or of one appended face, gives a new one (0 before the first).
    std::uint64_t structureGeneration() const;

    // --- changes
    // A number for the design as it stands. Every change gives it a new one;
    // undo and redo bring back the number each state had, so the document
    // can tell whether the design differs from what was last saved.
    std::uint64_t designState() const { return designState_; }
    // For changes that take no undo step: the grid, a picture, a keyboard
    // move of the selection.
    void markChanged() { designState_ = ++lastDesignState_; }

    // --- edit history
    // Every change that takes an undo step also counts as a change. The
    // step keeps the positions of the faces selected before the change.
    void pushSnapshot(FacePositions selected = {});
    void discardLastSnapshot();
    // Undo or redo: the design becomes the last state of that stack and
    // `derive` makes its pieces; returned is the selection that state had.
    // `selectedNow` goes with the state left behind. When `derive` is
    // stopped (WorkCancelled), the design and both stacks stay as they were
    // and the stop passes on.
    FacePositions undo(const FacePositions& selectedNow, const std::function<void()>& derive);
    FacePositions redo(const FacePositions& selectedNow, const std::function<void()>& derive);
    // After a change whose derivation was stopped: the design goes back to
    // the last snapshot, and that snapshot is withdrawn as if never taken,
    // so no redo step brings the stopped change back. Returned is the
    // selection the snapshot had; none when there was no snapshot.
    std::optional<FacePositions> withdrawLastChange();
    bool canUndo() const { return !undoStack.empty(); }
    bool canRedo() const { return !redoStack.empty(); }
    static constexpr std::size_t kHistoryLimit = 10;

    // --- card set-up
    // Takes an undo step and replaces the base and the back with ones of the
    // new size; the user's faces stay where they are. The pieces are left to
    // be derived.
    void resizeCard(int width, int height, FacePositions selected = {});
    bool canMakeGridLarger() const;
    bool canMakeGridSmaller() const;
    void makeGridLarger();
    void makeGridSmaller();

    FaceList designFaces;
    FaceList derivedFaces;
    std::vector<std::unique_ptr<Snapshot>> undoStack;  // oldest first
    std::vector<std::unique_ptr<Snapshot>> redoStack;  // oldest first
    std::vector<std::unique_ptr<PatternEdge>> patternEdges;
    ReferenceImage frontImage;
    ReferenceImage topImage;
    std::int32_t cardWidth = 0;
    std::int32_t cardHeight = 0;
    std::int32_t gridLevel = 0;
    double baseGridSize = 0.0;
    double gridSize = 0.0;
    double mirrorAxisX = 0.0;

private:
    std::unique_ptr<Snapshot> takeSnapshot(FacePositions selected) const;
    void restoreSnapshot(const Snapshot& snapshot);
    // Undo or redo: the design becomes the last state of `from`, and the
    // one it leaves goes onto `to`.
    FacePositions stepThroughHistory(std::vector<std::unique_ptr<Snapshot>>& from,
                                     std::vector<std::unique_ptr<Snapshot>>& to, const FacePositions& selectedNow,
                                     const std::function<void()>& derive);

    // The history the last snapshot pushed out: its oldest entry beyond the
    // limit and the redo steps.
    struct DroppedHistory {
        std::unique_ptr<Snapshot> oldest;
        std::vector<std::unique_ptr<Snapshot>> redo;
        bool withdrawable = false;
    };
    DroppedHistory droppedBySnapshot_;
    // What `derivedFaces` were derived from, kept by the structure layer.
    std::unique_ptr<DerivationRecord> derivedFrom_;
    std::uint64_t designState_ = 0;
    std::uint64_t lastDesignState_ = 0;

    AppState& app_;
};

// The base (horizontal, height 0) and the back (vertical, depth 0) of a card
// of the given size, marked as the card sheet.
std::unique_ptr<Face> makeBaseFace(double halfWidth, double height);
std::unique_ptr<Face> makeBackFace(double halfWidth, double height);
