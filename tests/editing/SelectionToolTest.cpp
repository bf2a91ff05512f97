// Select Faces with the mouse and keys: picking, the rubber band, the move
// handle and keyboard moves.

#include "editing/EditorFixture.h"
#include "editing/DesignHistory.h"
#include "support/ModelBuilders.h"
#include "structure/StructureDerivation.h"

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
        rebuildStructure(*model);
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
    EXPECT_TRUE(editorState->isSelected(front));
    EXPECT_FALSE(editorState->isSelected(behind));
    ASSERT_EQ(editorState->selectedFaces.size(), 1u);

    click(at({-15, 20, 38}), false, true);  // only the face behind is there
    EXPECT_TRUE(editorState->isSelected(front) && editorState->isSelected(behind));
    click(overBoth, false, true);
    EXPECT_FALSE(editorState->isSelected(front));
    EXPECT_TRUE(editorState->isSelected(behind));

    click(at({70, 0, 75}), false, true);  // nothing there: Shift keeps it
    EXPECT_TRUE(editorState->isSelected(behind));
    click(at({70, 0, 75}));
    EXPECT_TRUE(editorState->selectedFaces.empty());
    EXPECT_FALSE(editorState->isSelected(behind));
}

TEST_F(SelectionToolTest, ARubberBandSelectsOnlyWhatLiesWhollyInside)
{
    Face& left = wall(40, 10, 30);
    Face& right = appendRect(*model, PlaneKind::Vertical, 40, 40, -30, 60, -10);
    rebuildStructure(*model);
    const ClientPoint aroundLeftFrom = at({-30, 40, 35});
    const ClientPoint aroundLeftTo = at({30, 40, 5});

    // Across the left face only: nothing.
    drag(at({-30, 40, 35}), at({0, 40, 5}));
    EXPECT_TRUE(editorState->selectedFaces.empty());

    // Around the left face: it alone, and the band was shown on the way.
    editor.leftButtonPressed(aroundLeftFrom, withKeys(false, false, true));
    const MoveResponse moved = editor.mouseMoved(aroundLeftTo, withKeys(false, false, true));
    EXPECT_TRUE(moved.editingDrag);
    EXPECT_FALSE(moved.redraw);
    ASSERT_TRUE(editor.overlayMarks().rubberBand);
    EXPECT_TRUE(editor.leftButtonReleased(aroundLeftTo, withKeys(false, false)));
    EXPECT_FALSE(editor.overlayMarks().rubberBand);
    EXPECT_TRUE(editorState->isSelected(left));
    EXPECT_FALSE(editorState->isSelected(right));

    // With Shift the faces inside join the selection.
    drag(at({30, 40, 35}), at({70, 40, 5}), false, true);
    EXPECT_TRUE(editorState->isSelected(left) && editorState->isSelected(right));
    EXPECT_EQ(editorState->selectedFaces.size(), 2u);
}

TEST_F(SelectionToolTest, TheMoveHandleDragsInWholeGridStepsFromWhereItStarted)
{
    // Seen straight from the front, 150 mm of card over 600 pixels: the x
    // arm of 15 mm is 60 pixels long.
    newCard(150, 80);
    model->setGridSize(5);
    useCamera(1200, 600, 0.0);
    Face& face = wall(40, 10, 30);
    editorState->setSelected(face, true);
    editorState->collectSelection();
    const Point3d anchor = editorState->selectionAnchor;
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
    EXPECT_DOUBLE_EQ(editorState->selectionMin.x, -10);
    editor.leftButtonReleased({tip.x + 40, tip.y}, withKeys(false, false));
    EXPECT_EQ(model->undoStack.size(), 1u);
    EXPECT_TRUE(editorState->isSelected(face));

    // The depth arm points at the viewer: it has no length on the screen and
    // dragging it moves nothing.
    const ClientPoint depthTip = at({editorState->selectionAnchor.x, editorState->selectionAnchor.y + 15, editorState->selectionAnchor.z});
    drag(depthTip, {depthTip.x + 80, depthTip.y - 80});
    EXPECT_DOUBLE_EQ(face.offset, 40);
    EXPECT_EQ(model->undoStack.size(), 1u);
}

TEST_F(SelectionToolTest, AHandlePressWithoutAMoveLeavesTheHistoryAsItWas)
{
    wall(40, 10, 30);
    // A full history with a step to redo.
    for (std::size_t i = 0; i <= CardModel::kHistoryLimit; ++i)
        editorState->pushSnapshot();
    undo(*editorState);
    editorState->setSelected(*userFaces()[0], true);
    editorState->collectSelection();
    const std::size_t undoSteps = model->undoStack.size();
    ASSERT_EQ(model->redoStack.size(), 1u);

    const Point3d a = editorState->selectionAnchor;
    const ClientPoint tip = at({a.x, a.y, a.z + model->cardWidth * 0.1 / camera.scale});
    editor.leftButtonPressed(tip, withKeys(false, false, true));
    editor.mouseMoved({tip.x + 1, tip.y}, withKeys(false, false, true));
    EXPECT_TRUE(editor.leftButtonReleased({tip.x + 1, tip.y}, withKeys(false, false)));
    EXPECT_EQ(model->undoStack.size(), undoSteps);
    EXPECT_EQ(model->redoStack.size(), 1u);
    EXPECT_TRUE(editorState->isSelected(*userFaces()[0]));  // the press was not a click
}

TEST_F(SelectionToolTest, TheHiddenHandleOfAnEmptySelectionTakesNoClicks)
{
    Face& face = wall(40, 10, 30);
    editorState->setSelected(face, true);
    editorState->collectSelection();
    const Point3d a = editorState->selectionAnchor;
    const ClientPoint tip = at({a.x, a.y, a.z + model->cardWidth * 0.1 / camera.scale});
    editorState->clearSelection();
    // A press where the handle stood is an ordinary click: no undo step.
    click(tip);
    EXPECT_EQ(model->undoStack.size(), 0u);
    EXPECT_EQ(editor.overlayMarks().rubberBand.has_value(), false);
}

TEST_F(SelectionToolTest, KeysMoveTheSelectionAGridStepAsOneUndoStepAndDeleteRemovesIt)
{
    Face& face = wall(40, 10, 30);
    editorState->setSelected(face, true);
    editorState->collectSelection();
    EXPECT_TRUE(key(EditKey::Right));
    EXPECT_TRUE(key(EditKey::Down));    // toward the front
    EXPECT_TRUE(key(EditKey::PageUp));  // up
    EXPECT_DOUBLE_EQ(face.offset, 50);
    EXPECT_DOUBLE_EQ(editorState->selectionMin.x, -10);
    EXPECT_DOUBLE_EQ(editorState->selectionMin.z, 20);
    // The whole run is one step, taken before its first move.
    EXPECT_EQ(model->undoStack.size(), 1u);
    EXPECT_FALSE(key(EditKey::Space));  // not a Select Faces key
    EXPECT_EQ(editorState->editPlaneKind, PlaneKind::Vertical);

    EXPECT_TRUE(key(EditKey::Delete));
    EXPECT_TRUE(userFaces().empty());
    EXPECT_EQ(model->undoStack.size(), 2u);
    undo(*editorState);
    undo(*editorState);
    ASSERT_EQ(userFaces().size(), 1u);
    EXPECT_DOUBLE_EQ(userFaces()[0]->offset, 40);
}

TEST_F(SelectionToolTest, AClickAnotherSelectionOrAnotherChangeEndsARunOfKeyMoves)
{
    Face& left = wall(40, 10, 30);
    Face& right = appendRect(*model, PlaneKind::Vertical, 20, 30, 0, 60, 20);
    rebuildStructure(*model);
    editorState->setSelected(left, true);
    editorState->collectSelection();

    struct Case {
        const char* between;
        std::function<void()> act;
        std::size_t stepsAfter;  // undo steps after one more key move
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, 1},
        // The click lands on the selected face itself: the selection stays.
        {"a click", [&] {
             const Point3d lo = editorState->selectionMin;
             const Point3d hi = editorState->selectionMax;
             click(at({(lo.x + hi.x) / 2, hi.y, (lo.z + hi.z) / 2}));
             ASSERT_EQ(editorState->selectedFaces, std::vector<Face*>{&left});
         }, 2},
        {"another selection", [&] {
             editorState->setSelected(right, true);
             editorState->collectSelection();
         }, 3},
        {"another change", [&] { editorState->pushSnapshot(); }, 5},
        {"an undo", [&] { undo(*editorState); }, 5},
    };
    key(EditKey::Left);
    for (const Case& c : cases) {
        c.act();
        key(EditKey::Left);
        EXPECT_EQ(model->undoStack.size(), c.stepsAfter) << "after " << c.between;
    }
    // Nothing selected: a key moves nothing and takes no step.
    editorState->clearSelection();
    const std::uint64_t before = model->designState();
    key(EditKey::Right);
    EXPECT_EQ(model->undoStack.size(), 5u);
    EXPECT_EQ(model->designState(), before);
}

TEST_F(SelectionToolTest, ThePiecesFollowAMoveOnceItsKeyComesUpOrItsDragEnds)
{
    Face& face = wall(40, 10, 30);
    editorState->setSelected(face, true);
    editorState->collectSelection();
    ASSERT_TRUE(structureIsCurrent(*model));

    key(EditKey::Right);
    key(EditKey::Right);
    // Moving is quick: held keys repeat without deriving at every step.
    EXPECT_FALSE(structureIsCurrent(*model));
    EXPECT_FALSE(editor.keyReleased(EditKey::Space, {}));
    EXPECT_FALSE(structureIsCurrent(*model));
    EXPECT_TRUE(editor.keyReleased(EditKey::Right, {}));
    EXPECT_TRUE(structureIsCurrent(*model));
    EXPECT_FALSE(editor.keyReleased(EditKey::Right, {}));  // nothing left to catch up

    const Point3d a = editorState->selectionAnchor;
    const ClientPoint tip = at({a.x, a.y, a.z + model->cardWidth * 0.1 / camera.scale});
    editor.leftButtonPressed(tip, withKeys(false, false, true));
    editor.mouseMoved({tip.x, tip.y - 60}, withKeys(false, false, true));
    ASSERT_FALSE(structureIsCurrent(*model));
    editor.leftButtonReleased({tip.x, tip.y - 60}, withKeys(false, false));
    EXPECT_TRUE(structureIsCurrent(*model));
    EXPECT_GT(editorState->selectionMin.z, 10);
}

TEST_F(SelectionToolTest, UndoAfterTrimAndKeyMovesTakesBackOnlyTheMoves)
{
    wall(40, 10, 30);
    // A window trimmed into the back.
    editorState->editPlaneKind = PlaneKind::Vertical;
    editorState->editPlaneOffset = 0;
    editor.enterMode(EditMode::Trim);
    click(onPlane(40, 50));
    click(onPlane(60, 70));
    const auto backArea = [&] { return testing_support::faceArea(*model->designFaces[1]); };
    ASSERT_NEAR(backArea(), 160 * 80 - 20 * 20, 1e-6);

    editor.enterMode(EditMode::SelectFaces);
    click(at({0, 40, 20}));
    ASSERT_EQ(editorState->selectedFaces.size(), 1u);
    key(EditKey::Right);
    key(EditKey::Right);
    ASSERT_DOUBLE_EQ(editorState->selectionMin.x, 0);

    undo(*editorState);
    EXPECT_NEAR(backArea(), 160 * 80 - 20 * 20, 1e-6);
    ASSERT_EQ(userFaces().size(), 1u);
    editorState->collectSelection();
    EXPECT_DOUBLE_EQ(editorState->selectionMin.x, -20);
    undo(*editorState);
    EXPECT_NEAR(backArea(), 160 * 80, 1e-6);
}
