#pragma once

#include "model/CardModel.h"

#include <cstdint>
#include <optional>
#include <vector>

// What the editor holds beside the design of one card: the selected faces
// and the box round them, the clipboard, the clicked points of the outline
// being drawn, the edit plane and the run of key moves. It lives as long as
// its card: a new or an opened card gets a new one.
class EditorState {
public:
    // The edit plane starts vertical, at the back.
    explicit EditorState(CardModel& card);
    EditorState(const EditorState&) = delete;
    EditorState& operator=(const EditorState&) = delete;

    CardModel& card() const { return *card_; }

    // --- selection
    bool isSelected(const Face& face) const;
    // Adds the face to the selection or takes it out; the selection is put
    // in order when collected.
    void setSelected(Face& face, bool selected);
    // Puts the selected faces in design order, leaves out any that is no
    // longer a design face, and updates the selection box.
    void collectSelection();
    void updateSelectionBounds();
    Point3d selectionBottomCentre() const;
    // Empties the selection; the selection box keeps its last values.
    void clearSelection();
    // Where the selected faces stand in the design list, and the selection
    // made of the faces at such places (in design order, box updated).
    FacePositions selectedPositions() const;
    void selectPositions(const FacePositions& positions);

    // An undo step of the design that brings this selection back with it.
    void pushSnapshot() { card_->pushSnapshot(selectedPositions()); }
    // The next key move of the selection starts a run of its own.
    void endKeyMoveRun() { keyMoveRun.reset(); }
    void clearInputPoints() { inputPoints.clear(); }

    // --- edit plane
    // Puts the edit plane on the card's grid.
    void snapEditPlaneToGrid();
    // The card's grid set anew or made twice as coarse, with the edit plane
    // snapped onto it (a finer grid keeps it on a line anyway).
    void setGridSize(double size);
    void makeGridLarger();
    // Where a new card's edit plane stands: vertical, half way up the card's
    // height in depth, on the grid.
    void placeEditPlaneOnNewCard();
    // Moves the plane to the grid step nearest `offset` (mm of depth or
    // height) within the card, from the fold up to the card's height, as its
    // handles would. The outline being drawn belongs to the plane it was
    // drawn on, so a move drops it. Returns whether the plane moved; a value
    // that is no number moves nothing.
    bool moveEditPlaneTo(double offset);

    std::vector<Face*> selectedFaces;  // in design order once collected
    FaceList clipboardFaces;
    std::vector<InputPoint> inputPoints;
    PlaneKind editPlaneKind = PlaneKind::Vertical;
    double editPlaneOffset = 0.0;
    Point3d selectionMin;
    Point3d selectionMax;
    Point3d selectionAnchor;
    // The design as the last key move of the selection left it, and the
    // faces it moved: a run of such moves is one undo step.
    struct KeyMoveRun {
        std::uint64_t designState = 0;
        std::vector<Face*> faces;
    };
    std::optional<KeyMoveRun> keyMoveRun;
    // The selected faces' planes and points as a drag of them began.
    struct SavedFace {
        Face* face = nullptr;
        double offset = 0.0;
        std::vector<std::vector<Point2d>> loops;
    };
    std::vector<SavedFace> dragStart;

private:
    CardModel* card_;
};
