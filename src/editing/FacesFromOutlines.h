#pragma once

// Turning a clicked outline into faces of a card's design, and the one way
// any tool adds a design face.

#include "editing/EditorState.h"

#include <memory>
#include <vector>

// What became of a face built from the clicked outline.
struct BuiltFace {
    Face* added = nullptr;           // now one of the design faces
    std::unique_ptr<Face> detached;  // built but not added: the caller's to use
};

// Tessellates the face and appends it to the design faces unless it is
// degenerate (then false). Outside face selection the pieces are brought up
// to date at once, the new face alone inserted into them when they were
// current before it; while selecting they wait until shown.
bool addDesignFace(CardModel& model, std::unique_ptr<Face> face);
// The same for several faces at once (a paste): each is added as above, and
// the pieces are brought up to date once, after the last.
void addDesignFaces(CardModel& model, std::vector<std::unique_ptr<Face>> faces);
// The face as an opening: turned onto the other plane kind along its edge
// (a horizontal one hangs down from its edge nearest the back, a vertical
// one reaches back from its bottom edge), appended and derived.
bool addOpeningFace(CardModel& model, std::unique_ptr<Face> face);
// The oriented face of the edit plane outlined by `inputPoints`, not added.
std::unique_ptr<Face> orientedFaceFromInput(const EditorState& editor);
// Builds the face and adds it as the edit mode says (design face or
// opening); other modes hand it back detached.
BuiltFace buildFaceFromInput(EditorState& editor);
// Makes the clicked outline a face as the edit mode says, and while mirror
// editing also its twin mirrored about `mirrorAxisX`, under one snapshot;
// then the outline starts afresh.
void closeInput(EditorState& editor);
// Cuts the rectangle spanned by the first two input points out of every
// face on the edit plane.
void trimEditPlane(EditorState& editor);
// Whether the segment a-b crosses a side of the outline being drawn.
bool crossesInput(const EditorState& editor, const Point2d& a, const Point2d& b);
