#pragma once

// The steps of the design's history as the editor takes them: the design
// changes, its pieces are derived, and the editor's selection and edit plane
// follow.

#include "editing/EditorState.h"

// Undo and redo bring back the selection the state had (in Select Faces;
// elsewhere nothing stays selected). A stop while the pieces are derived
// (WorkCancelled) leaves the design, the pieces, both stacks and the
// selection as they were, and passes on.
void undo(EditorState& editor);
void redo(EditorState& editor);
// After a change whose derivation was stopped: when the design is no longer
// what the pieces were derived from, it goes back to the last snapshot, and
// that snapshot is withdrawn as if never taken. The pieces stand as they were.
void withdrawUnderivedChange(EditorState& editor);
// A new card size: an undo step, the base and the back replaced, the pieces
// derived, and the edit plane back at the back.
void resizeCard(EditorState& editor, int width, int height);
