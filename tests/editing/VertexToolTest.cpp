// Move Vertex and Subdivide with the mouse.

#include "editing/EditorFixture.h"
#include "editing/DesignHistory.h"
#include "support/ModelBuilders.h"
#include "structure/StructureDerivation.h"

using testing_support::appendFace;
using testing_support::makeFace;

// Drives the editor with mouse events. squares are made at the edit plane's depth, and corner
// turns a face's sheet point into the client point the events take.
class VertexToolTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        model->setGridSize(5);
        // Matches the offset the squares are made at, so their corners lie on the edit plane.
        editorState->editPlaneOffset = 40;
    }
    // A square on the edit plane with the corners (0,0), (0,10), (10,10),
    // (10,0) on the sheet.
    Face& square(double x = 0)
    {
        // x shifts the square along the sheet, so square(30) gives a second face apart from the
        // first.
        Face& face = appendFace(*model, makeFace(PlaneKind::Vertical, 40,
                                                 {{x, 0}, {x, 10}, {x + 10, 10}, {x + 10, 0}}));
        // Rebuilt after each added face so the editor has current faces and triangles to hit.
        rebuildStructure(*model);
        return face;
    }
    ClientPoint corner(const Face& face, Point2d sheet) const { return at(face.sheetToModel(sheet, 90)); }
};

TEST_F(VertexToolTest, CtrlDragPullsANewCornerOutOfTheOutline)
{
    editor.enterMode(EditMode::MoveVertex);
    Face& face = square();
    // Pressing on (10,10) grabs outline point 2, with the keys that ask for a copy of the corner.
    EXPECT_TRUE(editor.leftButtonPressed(corner(face, {10, 10}), withKeys(true, false, true)));
    EXPECT_EQ(editor.overlayMarks().grabbedVertex, &face.loops[0].points[2]);
    const MoveResponse moved = editor.mouseMoved(corner(face, {15, 15}), withKeys(true, false, true));
    EXPECT_TRUE(moved.editingDrag && moved.redraw);
    EXPECT_TRUE(editor.leftButtonReleased(corner(face, {15, 15}), withKeys(false, false)));

    // The moved corner sits at (15,15) with its copy at (10,10) after it. Press, move and release
    // made a single undo step.
    EXPECT_EQ(pointsOf(face), (std::vector<Point2d>{{0, 0}, {0, 10}, {15, 15}, {10, 10}, {10, 0}}));
    EXPECT_EQ(model->undoStack.size(), 1u);
    EXPECT_EQ(editor.overlayMarks().grabbedVertex, nullptr);
    EXPECT_FALSE(face.triangles.empty());
}

TEST_F(VertexToolTest, ACornerDroppedOnItsNeighbourMergesWithIt)
{
    editor.enterMode(EditMode::MoveVertex);
    Face& face = square();
    // (10,10) lands on (10,0), its next outline point, so the two merge and one corner disappears.
    drag(corner(face, {10, 10}), corner(face, {10, 0}));
    EXPECT_EQ(pointsOf(face), (std::vector<Point2d>{{0, 0}, {0, 10}, {10, 0}}));
    EXPECT_EQ(model->undoStack.size(), 1u);
}

TEST_F(VertexToolTest, OnlyCornersOfFacesOnTheEditPlaneCanBeTaken)
{
    editor.enterMode(EditMode::MoveVertex);
    Face& face = square();
    // 45 no longer matches the square's 40, so its corner cannot be taken.
    editorState->editPlaneOffset = 45;
    EXPECT_FALSE(editor.leftButtonPressed(corner(face, {10, 10}), withKeys(false, false, true)));
    // The back is on the plane at depth 0, but the card sheet is not edited.
    editorState->editPlaneOffset = 0;
    EXPECT_FALSE(editor.leftButtonPressed(at({80, 0, 80}), withKeys(false, false, true)));
    EXPECT_FALSE(editor.leftButtonReleased(at({80, 0, 80}), withKeys(false, false)));
    // Neither refused press left an undo step.
    EXPECT_TRUE(model->undoStack.empty());
}

TEST_F(VertexToolTest, TwoCornersOfOneFaceRoundOffTheCornersBetween)
{
    editor.enterMode(EditMode::Subdivide);
    Face& face = square();
    Face& other = square(30);

    // The first click only marks the face and its vertex; the outline is unchanged.
    EXPECT_TRUE(click(corner(face, {0, 0})));
    EXPECT_EQ(editor.overlayMarks().vertexFace, &face);
    // A corner of another face is not a second pick; the first one stays.
    EXPECT_FALSE(click(corner(other, {30, 10})));
    EXPECT_EQ(editor.overlayMarks().firstVertex, &face.loops[0].points[0]);
    // Between (0,0) and (10,10) lies (0,10), cut a quarter along each 10 mm edge into (0,7.5) and
    // (2.5,10).
    EXPECT_TRUE(click(corner(face, {10, 10})));

    EXPECT_EQ(pointsOf(face), (std::vector<Point2d>{{0, 0}, {0, 7.5}, {2.5, 10}, {10, 10}, {10, 0}}));
    EXPECT_EQ(model->undoStack.size(), 1u);
    EXPECT_EQ(editor.overlayMarks().firstVertex, nullptr);
    EXPECT_EQ(editor.overlayMarks().vertexFace, nullptr);
}

TEST_F(VertexToolTest, ARightClickOrTheModeCommandForgetsTheFirstPick)
{
    editor.enterMode(EditMode::Subdivide);
    Face& face = square();
    click(corner(face, {0, 0}));
    // true means the right click was spent forgetting the pending pick.
    EXPECT_TRUE(editor.rightClicked());
    EXPECT_EQ(editor.overlayMarks().firstVertex, nullptr);
    EXPECT_FALSE(editor.rightClicked());  // now the view takes back a point

    click(corner(face, {0, 0}));
    // Entering the mode again, even the one already on, clears a pending pick.
    editor.enterMode(EditMode::Subdivide);
    EXPECT_EQ(editor.overlayMarks().firstVertex, nullptr);
    EXPECT_EQ(editor.overlayMarks().vertexFace, nullptr);
}

TEST_F(VertexToolTest, UndoDuringADragLetsGoOfTheCorner)
{
    editor.enterMode(EditMode::MoveVertex);
    Face& face = square();
    editor.leftButtonPressed(corner(face, {10, 10}), withKeys(false, false, true));
    undo(*editorState);
    // Undo replaces the faces the grab pointed into. interruptDrags must follow it, before any
    // further mouse event reaches the editor.
    editor.interruptDrags();
    // The faces were replaced: nothing may follow the mouse any more.
    const MoveResponse moved = editor.mouseMoved(at({20, 40, 60}), withKeys(false, false, true));
    EXPECT_FALSE(moved.editingDrag);
    EXPECT_FALSE(editor.leftButtonReleased(at({20, 40, 60}), withKeys(false, false)));
    EXPECT_EQ(editor.overlayMarks().grabbedVertex, nullptr);
}
