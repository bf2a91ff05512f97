/*
 * Exercises the undo and redo history of a 160 x 80 card: the cap of ten states, moving states
 * between the two stacks, redo being cleared by a new edit, and dropping the newest snapshot. It
 * also covers undoing a card resize and its pull on the edit plane, restoring the selection by
 * mode, and abandoning a shape being drawn. The fixture's edit() makes a change as a tool does: it
 * pushes a snapshot first and rebuilds the structure after, so each call adds one undo entry.
 * historySize sums both stacks, so the tests can check that undo and redo move entries without
 * losing any.
 */
#include "support/ModelBuilders.h"
#include "editing/DesignHistory.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class EditHistory : public testing::Test {
protected:
    // One design change the way the editing tools make it: a snapshot,
    // then a new face (the i-th edit adds a rectangle at depth i, each on
    // its own part of the sheet).
    void edit(int i)
    {
        editor.pushSnapshot();
        // Steps of 14 with 10-wide rectangles leave gaps between them. Edit 1 spans x -80..-70 and
        // edit 11 spans 60..70, all inside the 160-wide sheet. The depth i later tells which edit
        // a face came from.
        const double left = -80 + 14 * (i - 1);
        appendRect(model, PlaneKind::Vertical, i, left, 0, left + 10, 10);
        rebuildStructure(model);
    }

    std::size_t historySize() const { return model.undoStack.size() + model.redoStack.size(); }

    AppState app;
    testing_support::NewCard modelMade{app, 160, 80};
    CardModel& model = modelMade.card;
    EditorState& editor = modelMade.editor;
};

TEST_F(EditHistory, KeepsOnlyTheLastTenStates)
{
    // Eleven edits push eleven snapshots, and only the newest ten are kept.
    for (int i = 1; i <= 11; ++i)
        edit(i);
    EXPECT_EQ(model.undoStack.size(), 10u);

    for (int i = 0; i < 10; ++i)
        undo(editor);
    EXPECT_FALSE(model.canUndo());
    // The state before the first edit is gone; the oldest left has edit 1.
    ASSERT_EQ(model.designFaces.size(), 3u);
    EXPECT_EQ(model.designFaces[2]->offset, 1.0);

    undo(editor);  // disabled: nothing happens
    EXPECT_EQ(model.designFaces.size(), 3u);
    EXPECT_EQ(model.redoStack.size(), 10u);
}

TEST_F(EditHistory, UndoAndRedoRestoreFacesAndKeepTheStackTotal)
{
    // Four edits give six faces. Two undos leave four faces and split the history two and two
    // between the stacks.
    for (int i = 1; i <= 4; ++i)
        edit(i);
    undo(editor);
    undo(editor);
    ASSERT_EQ(model.designFaces.size(), 4u);
    EXPECT_EQ(historySize(), 4u);

    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        if (step % 2 == 0) {
            redo(editor);
            EXPECT_EQ(model.designFaces.size(), 5u);
        } else {
            undo(editor);
            EXPECT_EQ(model.designFaces.size(), 4u);
        }
        EXPECT_EQ(historySize(), 4u);
        // The structure follows the restored design.
        EXPECT_EQ(model.derivedFaces.size(), model.designFaces.size());
    }

    // From four faces, two redos restore edits 3 and 4, the last at depth 4.
    redo(editor);
    redo(editor);
    EXPECT_EQ(model.designFaces.size(), 6u);
    EXPECT_EQ(model.designFaces.back()->offset, 4.0);
    redo(editor);  // disabled: nothing happens
    EXPECT_EQ(model.designFaces.size(), 6u);
    EXPECT_EQ(historySize(), 4u);
}

TEST_F(EditHistory, NewEditAfterUndoDisablesRedo)
{
    edit(1);
    edit(2);
    // This leaves one state on each stack. The next edit pushes a second undo entry and empties
    // redo.
    undo(editor);
    ASSERT_TRUE(model.canRedo());
    edit(3);
    EXPECT_FALSE(model.canRedo());
    EXPECT_EQ(model.undoStack.size(), 2u);
}

TEST_F(EditHistory, DiscardLastSnapshotDropsTheNewestWithoutRestoring)
{
    edit(1);
    edit(2);
    undo(editor);
    editor.pushSnapshot();  // a drag that ends where it started...
    // Pops the snapshot just pushed without applying it, leaving the state before it.
    model.discardLastSnapshot();
    EXPECT_EQ(model.undoStack.size(), 1u);
    EXPECT_EQ(model.designFaces.size(), 3u);

    edit(3);
    undo(editor);
    // Undo moved edit 3's state to redo. Discarding now empties the undo stack, while the faces
    // stay as undo left them.
    model.discardLastSnapshot();
    EXPECT_TRUE(model.undoStack.empty());
    EXPECT_EQ(model.redoStack.size(), 1u);  // redo is left alone
    EXPECT_EQ(model.designFaces.size(), 3u);
    model.discardLastSnapshot();  // empty: nothing happens
    EXPECT_EQ(model.redoStack.size(), 1u);
}

TEST_F(EditHistory, UndoOfACardSizeChangeRestoresSizeSheetAndPullsTheEditPlaneDown)
{
    const std::vector<Point2d> oldBase = model.designFaces[0]->loops[0].points;
    resizeCard(editor, 200, 120);
    model.setGridSize(15);
    // 105 is above the height of 80 that the undo restores, so it has to come down.
    editor.editPlaneOffset = 105;

    undo(editor);
    EXPECT_EQ(model.cardWidth, 160);
    EXPECT_EQ(model.cardHeight, 80);
    ASSERT_EQ(model.designFaces.size(), 2u);
    EXPECT_EQ(model.designFaces[0]->loops[0].points, oldBase);
    EXPECT_TRUE(model.designFaces[0]->isBaseSheet);
    EXPECT_TRUE(model.designFaces[1]->isBaseSheet);
    // Pulled under the restored height (80), then onto the 15 mm grid.
    EXPECT_EQ(editor.editPlaneOffset, 75.0);

    redo(editor);
    EXPECT_EQ(model.cardWidth, 200);
    EXPECT_EQ(model.cardHeight, 120);
    // Redo rebuilds the 200-wide sheet, whose first point is at x -100.
    EXPECT_EQ(model.designFaces[0]->loops[0].points[0], (Point2d{-100, 0}));
}

TEST_F(EditHistory, UndoWithoutSizeChangeLeavesTheEditPlane)
{
    edit(1);
    editor.editPlaneOffset = 33;  // off the grid on purpose
    undo(editor);
    EXPECT_EQ(editor.editPlaneOffset, 33.0);
}

TEST_F(EditHistory, UndoBringsBackTheSelectionInSelectFacesAndLeavesNoneElsewhere)
{
    struct Case {
        EditMode mode;
        std::size_t selected;
    };
    const Case cases[] = {{EditMode::SelectFaces, 1}, {EditMode::Polygon, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        AppState state;
        state.editMode = c.mode;
        testing_support::NewCard mMade(state, 160, 80);
        CardModel& m = mMade.card;
        EditorState& mEditor = mMade.editor;
        // The face is selected and collected before the snapshot, so the snapshot holds it as
        // selected. Deselecting afterwards makes the restore visible.
        mEditor.setSelected(appendRect(m, PlaneKind::Vertical, 20, -10, 5, 30, 15), true);
        mEditor.collectSelection();
        mEditor.pushSnapshot();
        mEditor.setSelected(*m.designFaces[2], false);
        mEditor.collectSelection();

        undo(mEditor);
        ASSERT_EQ(m.designFaces.size(), 3u);
        // In SelectFaces mode undo reselects the face and recollects its bounds; in Polygon mode
        // nothing is left selected.
        EXPECT_EQ(mEditor.isSelected(*m.designFaces[2]), c.selected == 1);
        ASSERT_EQ(mEditor.selectedFaces.size(), c.selected);
        if (c.selected == 1) {
            EXPECT_EQ(mEditor.selectedFaces[0], m.designFaces[2].get());
            EXPECT_NEAR(mEditor.selectionMin.x, -10, 1e-9);
            EXPECT_NEAR(mEditor.selectionMin.z, 25, 1e-9);
            EXPECT_NEAR(mEditor.selectionMax.x, 30, 1e-9);
            EXPECT_NEAR(mEditor.selectionMax.z, 35, 1e-9);
        }
    }
}

TEST_F(EditHistory, UndoAbandonsTheShapeBeingDrawnRedoKeepsIt)
{
    edit(1);
    // Two points of a shape in progress. Undo throws them away, while redo keeps a freshly started
    // shape.
    setInputFromSheet(editor, {{0, 0}, {10, 0}});
    undo(editor);
    EXPECT_TRUE(editor.inputPoints.empty());

    setInputFromSheet(editor, {{0, 0}, {10, 0}});
    redo(editor);
    EXPECT_EQ(editor.inputPoints.size(), 2u);
}

} // namespace
