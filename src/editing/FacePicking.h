#pragma once

#include "editing/EditorState.h"
#include "view/PointerInput.h"
#include "view/ViewTransform.h"

// Picking faces in the 3-D view. Faces of every plane count, the card sheet
// never does; points are placed at the current opening angle.

// The design face nearest the viewer whose triangles cover the client
// position; among equally near faces the one drawn later.
Face* findFaceAt(const CardModel& model, const ViewTransform& view, ClientPoint p);

// A click in Select Faces: the face under it becomes the selection, or with
// Shift joins or leaves it; a click on nothing clears the selection unless
// Shift is held.
void pickFaceAt(EditorState& editor, const ViewTransform& view, ClientPoint p, bool shift);

// Selects the faces lying wholly inside the rectangle between two client
// positions (borders included); without Shift they replace the selection.
void selectInRectangle(EditorState& editor, const ViewTransform& view, ClientPoint a, ClientPoint b, bool shift);
