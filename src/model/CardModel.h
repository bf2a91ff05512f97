#pragma once

#include "model/AppState.h"
#include "model/DerivationRecord.h"
#include "model/Face.h"
#include "model/ReferenceImage.h"
#include "model/Snapshot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct PatternEdge;

using FaceList = std::vector<std::unique_ptr<Face>>;

// One corner of a design face: the face, the loop and the point's index in
// it. It names the corner by position, so it stays valid while the point
// moves, and a copy inserted after it leaves it on the same corner.
struct VertexRef {
    Face* face = nullptr;
    std::size_t loop = 0;
    std::size_t index = 0;

    friend bool operator==(const VertexRef&, const VertexRef&) = default;
};

// Where the Change Order commands put the selected faces in the design list.
enum class OrderChange { Top, Up, Down, Bottom };

// The design being edited: the user's faces, the pop-up pieces derived from
// them, the edit history and everything the editing tools work on.
class CardModel {
public:
    // An empty model for a design file reader to fill.
    explicit CardModel(AppState& app);
    // A new card of the given size in mm (width even) with its base and back.
    CardModel(AppState& app, int width, int height);
    ~CardModel();
    CardModel(const CardModel&) = delete;
    CardModel& operator=(const CardModel&) = delete;

    AppState& app() const { return app_; }

    // --- grid and edit plane
    int snapToGrid(double v) const;
    void setGridSize(double g);

    // --- selection
    // Refills `selectedFaces` from the faces' flags, in design order, and
    // updates the selection box.
    void collectSelection();
    void updateSelectionBounds();
    Point3d selectionBottomCentre() const;
    // Unmarks every design face and empties `selectedFaces`; the selection
    // box keeps its last values.
    void clearSelection();
    // The next key move of the selection starts a run of its own.
    void endKeyMoveRun() { keyMoveRun.reset(); }

    void clearInputPoints() { inputPoints.clear(); }

    // --- structure
    // Derives the physical pieces (`derivedFaces`) from `designFaces`.
    void rebuildStructure();
    // Whether `derivedFaces` were derived from the design faces and the card
    // as they stand. Moves, drags and scaling of the selection and the shift
    // of a paste change faces without deriving, to stay quick while the user
    // works; whatever shows or writes the pieces asks first.
    bool structureIsCurrent() const;
    // Derives the pieces again when they are not current. When they stand
    // derived from the design faces but the last (one face was appended),
    // that face is inserted into them alone (it takes its area from the
    // pieces it reaches and joins those of its plane); otherwise all is
    // derived anew.
    void bringStructureUpToDate();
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
    // Every change that takes an undo step also counts as a change.
    void pushSnapshot();
    void discardLastSnapshot();
    // A history step whose derivation is stopped (WorkCancelled) leaves
    // the design, the pieces and both stacks as they were.
    void undo();
    void redo();
    // After a change whose derivation was stopped: when the design is no
    // longer what the pieces were derived from, it goes back to the last
    // snapshot, and that snapshot is withdrawn as if never taken, so no redo
    // step brings the stopped change back. The pieces stand as they were.
    void withdrawUnderivedChange();
    bool canUndo() const { return !undoStack.empty(); }
    bool canRedo() const { return !redoStack.empty(); }
    static constexpr std::size_t kHistoryLimit = 10;

    // --- card set-up
    // Replaces the base and the back with ones of the new size; the user's
    // faces stay where they are.
    void resizeCard(int width, int height);
    bool canMakeGridLarger() const;
    bool canMakeGridSmaller() const;
    void makeGridLarger();
    void makeGridSmaller();

    FaceList designFaces;
    FaceList derivedFaces;
    FaceList clipboardFaces;
    std::vector<Face*> selectedFaces;
    std::vector<InputPoint> inputPoints;
    PlaneKind editPlaneKind = PlaneKind::Vertical;
    double editPlaneOffset = 0.0;
    std::vector<std::unique_ptr<Snapshot>> undoStack;  // oldest first
    std::vector<std::unique_ptr<Snapshot>> redoStack;  // oldest first
    Point3d selectionMin;
    Point3d selectionMax;
    Point3d selectionAnchor;
    std::vector<std::unique_ptr<PatternEdge>> patternEdges;
    ReferenceImage frontImage;
    ReferenceImage topImage;
    std::int32_t cardWidth = 0;
    std::int32_t cardHeight = 0;
    std::int32_t gridLevel = 0;
    double baseGridSize = 0.0;
    double gridSize = 0.0;
    double mirrorAxisX = 0.0;
    // The design as the last key move of the selection left it, and the
    // faces it moved: a run of such moves is one undo step.
    struct KeyMoveRun {
        std::uint64_t designState = 0;
        std::vector<Face*> faces;
    };
    std::optional<KeyMoveRun> keyMoveRun;

private:
    std::unique_ptr<Snapshot> takeSnapshot() const;
    void restoreSnapshot(const Snapshot& snapshot);
    void afterHistoryStep();
    // Undo or redo: the design becomes the last state of `from`, and the
    // one it leaves goes onto `to`.
    void stepThroughHistory(std::vector<std::unique_ptr<Snapshot>>& from,
                            std::vector<std::unique_ptr<Snapshot>>& to);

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
