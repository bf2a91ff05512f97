#pragma once

#include "model/AppState.h"
#include "model/Face.h"
#include "model/ReferenceImage.h"
#include "model/Snapshot.h"

#include <cstdint>
#include <memory>
#include <vector>

struct PatternEdge;

using FaceList = std::vector<std::unique_ptr<Face>>;

// What became of a face built from the clicked outline.
struct BuiltFace {
    Face* added = nullptr;           // now one of the design faces
    std::unique_ptr<Face> detached;  // built but not added: the caller's to use
};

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

    void clearInputPoints() { inputPoints.clear(); }

    // --- structure
    // Derives the physical pieces (`derivedFaces`) from `designFaces`.
    void rebuildStructure();

    // --- pattern
    // Rebuilds `patternEdges` and the derived faces' `edges` from the derived
    // faces as they stand, always in the 90-degree pose.
    void generatePattern();

    // --- edit history
    void pushSnapshot();
    void discardLastSnapshot();
    void undo();
    void redo();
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

    // --- faces from outlines
    // The oriented face of the edit plane outlined by `inputPoints`, not added.
    std::unique_ptr<Face> orientedFaceFromInput() const;
    // Builds the face and adds it as the edit mode says (design face or
    // opening); other modes hand it back detached.
    BuiltFace buildFaceFromInput();
    bool addDesignFace(std::unique_ptr<Face> face);
    bool addOpeningFace(std::unique_ptr<Face> face);
    // Cuts the rectangle spanned by the first two input points out of every
    // face on the edit plane.
    void trimEditPlane();
    // Whether the segment a-b crosses a side of the outline being drawn.
    bool crossesInput(const Point2d& a, const Point2d& b) const;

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

private:
    std::unique_ptr<Snapshot> takeSnapshot() const;
    void restoreSnapshot(const Snapshot& snapshot);
    void afterHistoryStep();

    AppState& app_;
};

// The base (horizontal, height 0) and the back (vertical, depth 0) of a card
// of the given size, marked as the card sheet.
std::unique_ptr<Face> makeBaseFace(double halfWidth, double height);
std::unique_ptr<Face> makeBackFace(double halfWidth, double height);
