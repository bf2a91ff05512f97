#pragma once

// What the user does to the selected faces of a card as a whole: moving
// them, the clipboard, their place in the stacking order and their size.

#include "editing/EditorState.h"

// Where the Change Order commands put the selected faces in the design list.
enum class OrderChange { Top, Up, Down, Bottom };

// Moves the selected faces by whole millimetres in model space (depth moves
// vertical faces' planes, height horizontal ones'). No snapshot and no
// rebuild: the next rebuilding operation catches up.
void moveSelection(EditorState& editor, double dx, double dy, double dz);
// A move by an arrow or Page key. A run of such moves of one selection is
// one undo step, taken before its first move; any other change, a click or
// another selection ends the run (CardModel::endKeyMoveRun). Nothing
// selected: nothing happens.
void moveSelectionByKey(EditorState& editor, double dx, double dy, double dz);
// Remembers the selected faces' planes and points so a drag can move them
// from where it started; `restoreSelectionState` puts them back.
void saveSelectionState(EditorState& editor);
void restoreSelectionState(EditorState& editor);
void copySelection(EditorState& editor);
void cutSelection(EditorState& editor);
void deleteSelection(EditorState& editor);
// Adds copies of the clipboard faces one grid step to +x, selected.
void pasteClipboard(EditorState& editor);
void reorderSelection(EditorState& editor, OrderChange change);
// Scales the selected faces about the bottom centre of the selection box;
// no rebuild.
void scaleSelection(EditorState& editor, double factor);
