// Select Faces with the mouse and keys: picking, the rubber band, the move
// handle and keyboard moves.

#include "editing/EditorFixture.h"
#include "support/ModelBuilders.h"

#include <functional>

using testing_support::appendRect;

class SelectionToolTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        editor.enterMode(EditMode::SelectFaces);
    }
    // A vertical face at a depth, x from -20 to 20 and heights from z0 to z1.
    Face& wall(double depth, double z0, double z1)
    {
        Face& face = appendRect(*model, PlaneKind::Vertical, depth, -20, z0 - depth, 20, z1 - depth);
        model->rebuildStructure();
        return face;
    }
};

TEST_F(SelectionToolTest, AClickPicksTheNearerFaceAndShiftTogglesIt)
{
    // Drawn first but standing in front: depth decides, not the order.
    Face& front = wall(40, 10, 30);
    Face& behind = wall(20, 0, 40);
    const ClientPoint overBoth = at({-12, 40, 15});  // clear of the move handle

    EXPECT_TRUE(click(overBoth));
    EXPECT_TRUE(front.isSelected);
    EXPECT_FALSE(behind.isSelected);
    ASSERT_EQ(model->selectedFaces.size(), 1u);

    click(at({-15, 20, 38}), false, true);  // only the face behind is there
    EXPECT_TRUE(front.isSelected && behind.isSelected);
    click(overBoth, false, true);
    EXPECT_FALSE(front.isSelected);
    EXPECT_TRUE(behind.isSelected);

    click(at({70, 0, 75}), false, true);  // nothing there: Shift keeps it
    EXPECT_TRUE(behind.isSelected);
    click(at({70, 0, 75}));
    EXPECT_TRUE(model->selectedFaces.empty());
    EXPECT_FALSE(behind.isSelected);
}

TEST_F(SelectionToolTest, ARubberBandSelectsOnlyWhatLiesWhollyInside)
{
    Face& left = wall(40, 10, 30);
    Face& right = appendRect(*model, PlaneKind::Vertical, 40, 40, -30, 60, -10);
    model->rebuildStructure();
    const ClientPoint aroundLeftFrom = at({-30, 40, 35});
    const ClientPoint aroundLeftTo = at({30, 40, 5});

    // Across the left face only: nothing.
    drag(at({-30, 40, 35}), at({0, 40, 5}));
    EXPECT_TRUE(model->selectedFaces.empty());

    // Around the left face: it alone, and the band was shown on the way.
    editor.leftButtonPressed(aroundLeftFrom, withKeys(false, false, true));
    const MoveResponse moved = editor.mouseMoved(aroundLeftTo, withKeys(false, false, true));
    EXPECT_TRUE(moved.editingDrag);
    EXPECT_FALSE(moved.redraw);
    ASSERT_TRUE(editor.overlayMarks().rubberBand);
    EXPECT_TRUE(editor.leftButtonReleased(aroundLeftTo, withKeys(false, false)));
    EXPECT_FALSE(editor.overlayMarks().rubberBand);
    EXPECT_TRUE(left.isSelected);
    EXPECT_FALSE(right.isSelected);

    // With Shift the faces inside join the selection.
    drag(at({30, 40, 35}), at({70, 40, 5}), false, true);
    EXPECT_TRUE(left.isSelected && right.isSelected);
    EXPECT_EQ(model->selectedFaces.size(), 2u);
}

TEST_F(SelectionToolTest, TheMoveHandleDragsInWholeGridStepsFromWhereItStarted)
{
    // Seen straight from the front, 150 mm of card over 600 pixels: the x
    // arm of 15 mm is 60 pixels long.
    newCard(150, 80);
    model->setGridSize(5);
    useCamera(1200, 600, 0.0);
    Face& face = wall(40, 10, 30);
    face.isSelected = true;
    model->collectSelection();
    const Point3d anchor = model->selectionAnchor;
    const ClientPoint tip = at({anchor.x + 15, anchor.y, anchor.z});
    ASSERT_NEAR(view.project({anchor.x + 15, anchor.y, anchor.z}).x - view.project(anchor).x, 60, 1e-6);

    editor.leftButtonPressed(tip, withKeys(false, false, true));
    EXPECT_EQ(model->undoStack.size(), 1u);
    // 50 pixels along the arm are 12.5 mm: two whole steps.
    MoveResponse moved = editor.mouseMoved({tip.x + 50, tip.y}, withKeys(false, false, true));
    EXPECT_TRUE(moved.editingDrag && moved.redraw);
    EXPECT_DOUBLE_EQ(face.loops[0].points[0].x - (-20), 10);
    // Back 10 pixels: still 10 mm, measured from the start, not added up.
    editor.mouseMoved({tip.x + 40, tip.y}, withKeys(false, false, true));
    EXPECT_DOUBLE_EQ(model->selectionMin.x, -10);
    editor.leftButtonReleased({tip.x + 40, tip.y}, withKeys(false, false));
    EXPECT_EQ(model->undoStack.size(), 1u);
    EXPECT_TRUE(face.isSelected);

    // The depth arm points at the viewer: it has no length on the screen and
    // dragging it moves nothing.
    const ClientPoint depthTip = at({model->selectionAnchor.x, model->selectionAnchor.y + 15, model->selectionAnchor.z});
    drag(depthTip, {depthTip.x + 80, depthTip.y - 80});
    EXPECT_DOUBLE_EQ(face.offset, 40);
    EXPECT_EQ(model->undoStack.size(), 1u);
}

TEST_F(SelectionToolTest, AHandlePressWithoutAMoveLeavesTheHistoryAsItWas)
{
    wall(40, 10, 30);
    // A full history with a step to redo.
    for (std::size_t i = 0; i <= CardModel::kHistoryLimit; ++i)
        model->pushSnapshot();
    model->undo();
    userFaces()[0]->isSelected = true;
    model->collectSelection();
    const std::size_t undoSteps = model->undoStack.size();
    ASSERT_EQ(model->redoStack.size(), 1u);

    const Point3d a = model->selectionAnchor;
    const ClientPoint tip = at({a.x, a.y, a.z + model->cardWidth * 0.1 / camera.scale});
    editor.leftButtonPressed(tip, withKeys(false, false, true));
    editor.mouseMoved({tip.x + 1, tip.y}, withKeys(false, false, true));
    EXPECT_TRUE(editor.leftButtonReleased({tip.x + 1, tip.y}, withKeys(false, false)));
    EXPECT_EQ(model->undoStack.size(), undoSteps);
    EXPECT_EQ(model->redoStack.size(), 1u);
    EXPECT_TRUE(userFaces()[0]->isSelected);  // the press was not a click
}

TEST_F(SelectionToolTest, TheHiddenHandleOfAnEmptySelectionTakesNoClicks)
{
    Face& face = wall(40, 10, 30);
    face.isSelected = true;
    model->collectSelection();
    const Point3d a = model->selectionAnchor;
    const ClientPoint tip = at({a.x, a.y, a.z + model->cardWidth * 0.1 / camera.scale});
    model->clearSelection();
    // A press where the handle stood is an ordinary click: no undo step.
    click(tip);
    EXPECT_EQ(model->undoStack.size(), 0u);
    EXPECT_EQ(editor.overlayMarks().rubberBand.has_value(), false);
}

TEST_F(SelectionToolTest, KeysMoveTheSelectionAGridStepAsOneUndoStepAndDeleteRemovesIt)
{
    Face& face = wall(40, 10, 30);
    face.isSelected = true;
    model->collectSelection();
    EXPECT_TRUE(key(EditKey::Right));
    EXPECT_TRUE(key(EditKey::Down));    // toward the front
    EXPECT_TRUE(key(EditKey::PageUp));  // up
    EXPECT_DOUBLE_EQ(face.offset, 50);
    EXPECT_DOUBLE_EQ(model->selectionMin.x, -10);
    EXPECT_DOUBLE_EQ(model->selectionMin.z, 20);
    // The whole run is one step, taken before its first move.
    EXPECT_EQ(model->undoStack.size(), 1u);
    EXPECT_FALSE(key(EditKey::Space));  // not a Select Faces key
    EXPECT_EQ(model->editPlaneKind, PlaneKind::Vertical);

    EXPECT_TRUE(key(EditKey::Delete));
    EXPECT_TRUE(userFaces().empty());
    EXPECT_EQ(model->undoStack.size(), 2u);
    model->undo();
    model->undo();
    ASSERT_EQ(userFaces().size(), 1u);
    EXPECT_DOUBLE_EQ(userFaces()[0]->offset, 40);
}

TEST_F(SelectionToolTest, AClickAnotherSelectionOrAnotherChangeEndsARunOfKeyMoves)
{
    Face& left = wall(40, 10, 30);
    Face& right = appendRect(*model, PlaneKind::Vertical, 20, 30, 0, 60, 20);
    model->rebuildStructure();
    left.isSelected = true;
    model->collectSelection();

    struct Case {
        const char* between;
        std::function<void()> act;
        std::size_t stepsAfter;  // undo steps after one more key move
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, 1},
        // The click lands on the selected face itself: the selection stays.
        {"a click", [&] {
             const Point3d lo = model->selectionMin;
             const Point3d hi = model->selectionMax;
             click(at({(lo.x + hi.x) / 2, hi.y, (lo.z + hi.z) / 2}));
             ASSERT_EQ(model->selectedFaces, std::vector<Face*>{&left});
         }, 2},
        {"another selection", [&] {
             right.isSelected = true;
             model->collectSelection();
         }, 3},
        {"another change", [&] { model->pushSnapshot(); }, 5},
        {"an undo", [&] { model->undo(); }, 5},
    };
    key(EditKey::Left);
    for (const Case& c : cases) {
        c.act();
        key(EditKey::Left);
        EXPECT_EQ(model->undoStack.size(), c.stepsAfter) << "after " << c.between;
    }
    // Nothing selected: a key moves nothing and takes no step.
    model->clearSelection();
    const std::uint64_t before = model->designState();
    key(EditKey::Right);
    EXPECT_EQ(model->undoStack.size(), 5u);
    EXPECT_EQ(model->designState(), before);
}

TEST_F(SelectionToolTest, ThePiecesFollowAMoveOnceItsKeyComesUpOrItsDragEnds)
{
    Face& face = wall(40, 10, 30);
    face.isSelected = true;
    model->collectSelection();
    ASSERT_TRUE(model->structureIsCurrent());

    key(EditKey::Right);
    key(EditKey::Right);
    // Moving is quick: held keys repeat without deriving at every step.
    EXPECT_FALSE(model->structureIsCurrent());
    EXPECT_FALSE(editor.keyReleased(EditKey::Space, {}));
    EXPECT_FALSE(model->structureIsCurrent());
    EXPECT_TRUE(editor.keyReleased(EditKey::Right, {}));
    EXPECT_TRUE(model->structureIsCurrent());
    EXPECT_FALSE(editor.keyReleased(EditKey::Right, {}));  // nothing left to catch up

    const Point3d a = model->selectionAnchor;
    const ClientPoint tip = at({a.x, a.y, a.z + model->cardWidth * 0.1 / camera.scale});
    editor.leftButtonPressed(tip, withKeys(false, false, true));
    editor.mouseMoved({tip.x, tip.y - 60}, withKeys(false, false, true));
    ASSERT_FALSE(model->structureIsCurrent());
    editor.leftButtonReleased({tip.x, tip.y - 60}, withKeys(false, false));
    EXPECT_TRUE(model->structureIsCurrent());
    EXPECT_GT(model->selectionMin.z, 10);
}

TEST_F(SelectionToolTest, UndoAfterTrimAndKeyMovesTakesBackOnlyTheMoves)
{
    wall(40, 10, 30);
    // A window trimmed into the back.
    model->editPlaneKind = PlaneKind::Vertical;
    model->editPlaneOffset = 0;
    editor.enterMode(EditMode::Trim);
    click(onPlane(40, 50));
    click(onPlane(60, 70));
    const auto backArea = [&] { return testing_support::faceArea(*model->designFaces[1]); };
    ASSERT_NEAR(backArea(), 160 * 80 - 20 * 20, 1e-6);

    editor.enterMode(EditMode::SelectFaces);
    click(at({0, 40, 20}));
    ASSERT_EQ(model->selectedFaces.size(), 1u);
    key(EditKey::Right);
    key(EditKey::Right);
    ASSERT_DOUBLE_EQ(model->selectionMin.x, 0);

    model->undo();
    EXPECT_NEAR(backArea(), 160 * 80 - 20 * 20, 1e-6);
    ASSERT_EQ(userFaces().size(), 1u);
    model->collectSelection();
    EXPECT_DOUBLE_EQ(model->selectionMin.x, -20);
    model->undo();
    EXPECT_NEAR(backArea(), 160 * 80, 1e-6);
}
