#pragma once

class EditorState;

// Turns the edit plane to the other kind. It moves to where the user most
// likely wants to go on: from a horizontal plane to the depth of the nearest
// edge to the back of the last raised horizontal piece, from a vertical plane
// to the height of the top edge of the last vertical piece in front of the
// back. Without such a piece only the kind changes. The outline being drawn
// is dropped.
void switchEditPlane(EditorState& editor);
