#include "support/ModelBuilders.h"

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
        model.pushSnapshot();
        const double left = -80 + 14 * (i - 1);
        appendRect(model, PlaneKind::Vertical, i, left, 0, left + 10, 10);
        model.rebuildStructure();
    }

    std::size_t historySize() const { return model.undoStack.size() + model.redoStack.size(); }

    AppState app;
    CardModel model{app, 160, 80};
};

TEST_F(EditHistory, KeepsOnlyTheLastTenStates)
{
    for (int i = 1; i <= 11; ++i)
        edit(i);
    EXPECT_EQ(model.undoStack.size(), 10u);

    for (int i = 0; i < 10; ++i)
        model.undo();
    EXPECT_FALSE(model.canUndo());
    // The state before the first edit is gone; the oldest left has edit 1.
    ASSERT_EQ(model.designFaces.size(), 3u);
    EXPECT_EQ(model.designFaces[2]->offset, 1.0);

    model.undo();  // disabled: nothing happens
    EXPECT_EQ(model.designFaces.size(), 3u);
    EXPECT_EQ(model.redoStack.size(), 10u);
}

TEST_F(EditHistory, UndoAndRedoRestoreFacesAndKeepTheStackTotal)
{
    for (int i = 1; i <= 4; ++i)
        edit(i);
    model.undo();
    model.undo();
    ASSERT_EQ(model.designFaces.size(), 4u);
    EXPECT_EQ(historySize(), 4u);

    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        if (step % 2 == 0) {
            model.redo();
            EXPECT_EQ(model.designFaces.size(), 5u);
        } else {
            model.undo();
            EXPECT_EQ(model.designFaces.size(), 4u);
        }
        EXPECT_EQ(historySize(), 4u);
        // The structure follows the restored design.
        EXPECT_EQ(model.derivedFaces.size(), model.designFaces.size());
    }

    model.redo();
    model.redo();
    EXPECT_EQ(model.designFaces.size(), 6u);
    EXPECT_EQ(model.designFaces.back()->offset, 4.0);
    model.redo();  // disabled: nothing happens
    EXPECT_EQ(model.designFaces.size(), 6u);
    EXPECT_EQ(historySize(), 4u);
}

TEST_F(EditHistory, NewEditAfterUndoDisablesRedo)
{
    edit(1);
    edit(2);
    model.undo();
    ASSERT_TRUE(model.canRedo());
    edit(3);
    EXPECT_FALSE(model.canRedo());
    EXPECT_EQ(model.undoStack.size(), 2u);
}

TEST_F(EditHistory, DiscardLastSnapshotDropsTheNewestWithoutRestoring)
{
    edit(1);
    edit(2);
    model.undo();
    model.pushSnapshot();  // a drag that ends where it started...
    model.discardLastSnapshot();
    EXPECT_EQ(model.undoStack.size(), 1u);
    EXPECT_EQ(model.designFaces.size(), 3u);

    edit(3);
    model.undo();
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
    model.resizeCard(200, 120);
    model.setGridSize(15);
    model.editPlaneOffset = 105;

    model.undo();
    EXPECT_EQ(model.cardWidth, 160);
    EXPECT_EQ(model.cardHeight, 80);
    ASSERT_EQ(model.designFaces.size(), 2u);
    EXPECT_EQ(model.designFaces[0]->loops[0].points, oldBase);
    EXPECT_TRUE(model.designFaces[0]->isBaseSheet);
    EXPECT_TRUE(model.designFaces[1]->isBaseSheet);
    // Pulled under the restored height (80), then onto the 15 mm grid.
    EXPECT_EQ(model.editPlaneOffset, 75.0);

    model.redo();
    EXPECT_EQ(model.cardWidth, 200);
    EXPECT_EQ(model.cardHeight, 120);
    EXPECT_EQ(model.designFaces[0]->loops[0].points[0], (Point2d{-100, 0}));
}

TEST_F(EditHistory, UndoWithoutSizeChangeLeavesTheEditPlane)
{
    edit(1);
    model.editPlaneOffset = 33;  // off the grid on purpose
    model.undo();
    EXPECT_EQ(model.editPlaneOffset, 33.0);
}

TEST_F(EditHistory, UndoRestoresSelectionFlagsAndRefillsTheSelectionInSelectFaces)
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
        CardModel m(state, 160, 80);
        appendRect(m, PlaneKind::Vertical, 20, -10, 5, 30, 15).isSelected = true;
        m.collectSelection();
        m.pushSnapshot();
        m.designFaces[2]->isSelected = false;
        m.collectSelection();

        m.undo();
        ASSERT_EQ(m.designFaces.size(), 3u);
        EXPECT_TRUE(m.designFaces[2]->isSelected);
        ASSERT_EQ(m.selectedFaces.size(), c.selected);
        if (c.selected == 1) {
            EXPECT_EQ(m.selectedFaces[0], m.designFaces[2].get());
            EXPECT_NEAR(m.selectionMin.x, -10, 1e-9);
            EXPECT_NEAR(m.selectionMin.z, 25, 1e-9);
            EXPECT_NEAR(m.selectionMax.x, 30, 1e-9);
            EXPECT_NEAR(m.selectionMax.z, 35, 1e-9);
        }
    }
}

TEST_F(EditHistory, UndoAbandonsTheShapeBeingDrawnRedoKeepsIt)
{
    edit(1);
    setInputFromSheet(model, {{0, 0}, {10, 0}});
    model.undo();
    EXPECT_TRUE(model.inputPoints.empty());

    setInputFromSheet(model, {{0, 0}, {10, 0}});
    model.redo();
    EXPECT_EQ(model.inputPoints.size(), 2u);
}

} // namespace
