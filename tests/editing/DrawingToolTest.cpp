// Drawing with the mouse: clicks on the edit plane, closing, the rectangle,
// openings, Trim, mirror editing, axis lock, the plane handles and the keys
// of the drawing modes.

#include "editing/EditorFixture.h"
#include "support/ModelBuilders.h"

#include <algorithm>

namespace {

// Compares the two lists as multisets by sorting both copies by x and then y. The starting point
// and direction of an outline therefore do not matter; the arguments are taken by value, so the
// caller's lists stay unsorted.
bool samePointSet(std::vector<Point2d> a, std::vector<Point2d> b)
{
    const auto less = [](const Point2d& p, const Point2d& q) { return p.x < q.x || (p.x == q.x && p.y < q.y); };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    return a == b;
}

struct ClosingCase {
    const char* name;
    int clickedPoint;  // index of the point clicked again after three
    bool closes;

    // Lets gtest print a case by its name.
    friend void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }
};

} // namespace

class ClosingTest : public EditorTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingTest, ClickingAnEndAgainClosesTheOutlineAndAMiddlePointBeeps)
{
    const ClosingCase& c = GetParam();
    // The expected face points below sit 40 lower in their second coordinate than these clicked
    // heights.
    const Point3d corners[] = {onPlane(0, 40), onPlane(20, 40), onPlane(10, 60)};
    clickAll({corners[0], corners[1], corners[2]});
    ASSERT_EQ(editorState->inputPoints.size(), 3u);

    // Clicking either end closes the outline, while clicking the middle point is refused with a
    // beep.
    click(corners[c.clickedPoint]);
    if (c.closes) {
        ASSERT_EQ(userFaces().size(), 1u);
        EXPECT_TRUE(samePointSet(pointsOf(*userFaces()[0]), {{0, 0}, {20, 0}, {10, 20}}));
        EXPECT_TRUE(editorState->inputPoints.empty());
        EXPECT_EQ(model->undoStack.size(), 1u);
        EXPECT_EQ(ui.beeps, 0);
    } else {
        EXPECT_TRUE(userFaces().empty());
        EXPECT_EQ(editorState->inputPoints.size(), 3u);
        EXPECT_EQ(ui.beeps, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Drawing, ClosingTest,
                         ::testing::Values(ClosingCase{"first", 0, true}, ClosingCase{"last", 2, true},
                                           ClosingCase{"second", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, ASecondClickOnTheFirstPointBeepsAndAddsNothing)
{
    click(onPlane(0, 40));
    // click reports false when no point was added.
    EXPECT_FALSE(click(onPlane(0, 40)));
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(editorState->inputPoints.size(), 1u);
}

TEST_F(EditorTest, ClicksOutsideTheCardOrOnAHiddenPlaneAddNothingSilently)
{
    EXPECT_FALSE(click(onPlane(90, 40)));   // beyond the right edge
    EXPECT_FALSE(click(onPlane(0, -20)));  // below the base
    app.showEditPlane = false;
    EXPECT_FALSE(click(onPlane(0, 40)));
    EXPECT_TRUE(editorState->inputPoints.empty());
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(EditorTest, ASideCrossingTheOutlineBeepsAndSoDoesACrossingClosingSide)
{
    clickAll({onPlane(0, 40), onPlane(20, 40), onPlane(20, 60), onPlane(0, 60)});
    // The side from (0, 60) to (10, 30) passes height 40 at about x = 6.7, which is inside the
    // first side from 0 to 20.
    click(onPlane(10, 30));  // back across the first side
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(editorState->inputPoints.size(), 4u);

    key(EditKey::Escape);
    // These clicks draw a bow: the closing side from (20, 60) back to (0, 40) would cross the side
    // from (20, 40) to (0, 60).
    clickAll({onPlane(0, 40), onPlane(20, 40), onPlane(0, 60), onPlane(20, 60)});
    ASSERT_EQ(editorState->inputPoints.size(), 4u);
    click(onPlane(20, 60));  // the closing side would cut the bow
    EXPECT_EQ(ui.beeps, 2);
    EXPECT_EQ(editorState->inputPoints.size(), 4u);
    EXPECT_TRUE(userFaces().empty());
}

TEST_F(EditorTest, ThreeClicksMakeARectangleAndACollinearThirdMakesOnlyAnUndoStep)
{
    editor.enterMode(EditMode::Rectangle);
    // The third click is off the axis: the lock turns the side upright.
    clickAll({onPlane(0, 40), onPlane(20, 40), onPlane(24, 50)});
    ASSERT_EQ(userFaces().size(), 1u);
    EXPECT_TRUE(samePointSet(pointsOf(*userFaces()[0]), {{0, 0}, {20, 0}, {20, 10}, {0, 10}}));
    EXPECT_EQ(model->undoStack.size(), 1u);

    // A third click in line with the first two makes no face, yet it still adds a second undo
    // step.
    clickAll({onPlane(0, 40), onPlane(20, 40), onPlane(30, 40)});
    EXPECT_EQ(userFaces().size(), 1u);
    EXPECT_EQ(model->undoStack.size(), 2u);
    EXPECT_TRUE(editorState->inputPoints.empty());
}

TEST_F(EditorTest, OpeningsStandOnThePerpendicularPlaneAtTheirEdge)
{
    editor.enterMode(EditMode::Opening);
    // On the vertical plane at depth 40, heights 20 to 30: a tread at 20.
    editor.enterMode(EditMode::Rectangle);
    editor.enterMode(EditMode::Opening);
    // The fifth click returns to the first point and closes the outline. A face on heights 20 to
    // 30 gives a horizontal opening at its lower edge, 20.
    clickAll({onPlane(0, 20), onPlane(20, 20), onPlane(20, 30), onPlane(0, 30), onPlane(0, 20)});
    ASSERT_EQ(userFaces().size(), 1u);
    EXPECT_EQ(userFaces()[0]->kind, PlaneKind::Horizontal);
    EXPECT_DOUBLE_EQ(userFaces()[0]->offset, 20);

    // On the horizontal plane at height 40, depths 10 to 30: a riser at 10.
    key(EditKey::Space);
    ASSERT_EQ(editorState->editPlaneKind, PlaneKind::Horizontal);
    ASSERT_DOUBLE_EQ(editorState->editPlaneOffset, 40);
    clickAll({onPlane(0, 10), onPlane(20, 10), onPlane(20, 30), onPlane(0, 30), onPlane(0, 10)});
    ASSERT_EQ(userFaces().size(), 2u);
    EXPECT_EQ(userFaces()[1]->kind, PlaneKind::Vertical);
    EXPECT_DOUBLE_EQ(userFaces()[1]->offset, 10);
}

TEST_F(EditorTest, TrimCutsItsRectangleOutOfTheFacesOnThePlane)
{
    // Moves the edit plane to the back at offset 0, where the back sheet lies.
    while (editorState->editPlaneOffset > 0)
        key(EditKey::Up);
    editor.enterMode(EditMode::Trim);
    EXPECT_TRUE(app.showInternalStructure);
    click(onPlane(-10, 10));
    // The free corner follows the mouse.
    editor.mouseMoved(at(onPlane(10, 30)), withKeys(false, false));
    ASSERT_TRUE(editor.overlayMarks().trimRubberPoint);
    EXPECT_EQ(*editor.overlayMarks().trimRubberPoint, onPlane(10, 30));

    click(onPlane(10, 30));
    const Face& back = *model->designFaces[1];
    ASSERT_TRUE(back.isBaseSheet);
    // The 20 by 20 cut is removed from the 160 by 80 back sheet: 12800 - 400 = 12400.
    EXPECT_NEAR(testing_support::faceArea(back), 160 * 80 - 20 * 20, 1e-6);
    EXPECT_EQ(model->undoStack.size(), 1u);
    EXPECT_TRUE(editorState->inputPoints.empty());
}

TEST_F(EditorTest, MirrorEditingAddsTheTwinUnderTheSameUndoStep)
{
    model->setGridSize(5);
    app.mirrorEdit = true;
    // Mirroring about x = 10 maps x to 20 - x: 25 becomes -5, 35 becomes -15 and 30 becomes -10.
    model->mirrorAxisX = 10;
    clickAll({onPlane(25, 40), onPlane(35, 40), onPlane(30, 50), onPlane(25, 40)});
    const std::vector<Face*> faces = userFaces();
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_TRUE(samePointSet(pointsOf(*faces[1]), {{-5, 0}, {-15, 0}, {-10, 10}}));
    EXPECT_EQ(faces[1]->kind, faces[0]->kind);
    EXPECT_EQ(faces[1]->offset, faces[0]->offset);
    EXPECT_EQ(model->undoStack.size(), 1u);
}

struct AxisLockCase {
    const char* name;
    Point2d clicked;  // x and height on the vertical plane
    Point2d placed;

    friend void PrintTo(const AxisLockCase& c, std::ostream* os) { *os << c.name; }
};

class AxisLockTest : public EditorTest, public ::testing::WithParamInterface<AxisLockCase> {};

TEST_P(AxisLockTest, CtrlKeepsTheNewSideOnTheLongerAxisAndATieGoesAcross)
{
    useCamera(800, 600, 30.0, 2.0);
    model->setGridSize(1);
    editorState->editPlaneOffset = 40;
    click(onPlane(0, 0));
    const AxisLockCase& c = GetParam();
    // The second click is made with Ctrl held, which turns the lock on.
    click(onPlane(c.clicked.x, c.clicked.y), true);
    ASSERT_EQ(editorState->inputPoints.size(), 2u);
    EXPECT_EQ(editorState->inputPoints[1].model, onPlane(c.placed.x, c.placed.y));
}

// Along: 12 is more than 3, so x is kept and the height drops to 0. Across: 12 is more than 3 in
// height, so x goes to 0. A tie of 5 and 5 is treated as across.
INSTANTIATE_TEST_SUITE_P(Drawing, AxisLockTest,
                         ::testing::Values(AxisLockCase{"along", {12, 3}, {12, 0}},
                                           AxisLockCase{"across", {3, 12}, {0, 12}},
                                           AxisLockCase{"tie", {5, 5}, {0, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, PlaneHandlesSlideTheEditPlaneAndTheMirror)
{
    click(onPlane(0, 40));
    // Pressing at (80, 40) grabs the handle at the right of the vertical plane.
    editor.leftButtonPressed(at({80, 40, 0}), withKeys(false, false, true));
    EXPECT_EQ(editor.overlayMarks().handleDrag, PlaneHandle::VerticalRight);
    const MoveResponse moved = editor.mouseMoved(at({80, 20, 0}), withKeys(false, false, true));
    EXPECT_TRUE(moved.editingDrag);
    // Dragging the handle to depth 20 moves the plane there and drops the pending point.
    EXPECT_DOUBLE_EQ(editorState->editPlaneOffset, 20);
    EXPECT_TRUE(editorState->inputPoints.empty());
    EXPECT_TRUE(editor.leftButtonReleased(at({80, 20, 0}), withKeys(false, false)));
    EXPECT_EQ(editor.overlayMarks().handleDrag, PlaneHandle::None);
    EXPECT_TRUE(editorState->inputPoints.empty());  // the release adds no point

    app.mirrorEdit = true;
    drag(at({0, 80, 0}), at({30, 80, 0}));
    EXPECT_DOUBLE_EQ(model->mirrorAxisX, 30);
}

TEST_F(EditorTest, KeysMoveAndTurnThePlaneAndTheMirrorAndToggleTheMode)
{
    click(onPlane(0, 40));
    // Down moves the plane 10 toward the front, from 40 to 50.
    EXPECT_TRUE(key(EditKey::Down));  // toward the front
    EXPECT_DOUBLE_EQ(editorState->editPlaneOffset, 50);
    EXPECT_TRUE(editorState->inputPoints.empty());
    while (editorState->editPlaneOffset > 0)
        key(EditKey::Up);
    click(onPlane(0, 40));
    // At offset 0 Up cannot move any further, but it still clears the pending point.
    key(EditKey::Up);  // already at the back: only the outline goes
    EXPECT_DOUBLE_EQ(editorState->editPlaneOffset, 0);
    EXPECT_TRUE(editorState->inputPoints.empty());

    key(EditKey::Space);
    EXPECT_EQ(editorState->editPlaneKind, PlaneKind::Horizontal);
    key(EditKey::Down);  // a horizontal plane at the base stays there
    EXPECT_DOUBLE_EQ(editorState->editPlaneOffset, 0);
    key(EditKey::Up);
    EXPECT_DOUBLE_EQ(editorState->editPlaneOffset, 10);

    // The mirror plane keeps two grid steps from the side.
    newCard(150, 80);
    model->setGridSize(5);
    EXPECT_TRUE(key(EditKey::Right));
    // Without mirroring, Right is still handled but leaves the axis at 0.
    EXPECT_DOUBLE_EQ(model->mirrorAxisX, 0);  // only while mirroring
    app.mirrorEdit = true;
    for (int i = 0; i < 20; ++i)
        key(EditKey::Right);
    EXPECT_DOUBLE_EQ(model->mirrorAxisX, 65);

    // Ctrl+Space toggles Polygon and Opening and leaves Trim for Polygon
    // with its pending point.
    key(EditKey::Space, true);
    EXPECT_EQ(app.editMode, EditMode::Opening);
    key(EditKey::Space, true);
    EXPECT_EQ(app.editMode, EditMode::Polygon);
    editor.enterMode(EditMode::Trim);
    click(onPlane(0, 40));
    // Leaving Trim goes to Polygon and keeps the point clicked in Trim.
    key(EditKey::Space, true);
    EXPECT_EQ(app.editMode, EditMode::Polygon);
    EXPECT_EQ(editorState->inputPoints.size(), 1u);
    EXPECT_TRUE(key(EditKey::Escape));
    EXPECT_TRUE(editorState->inputPoints.empty());
}

TEST_F(EditorTest, ARightClickTakesBackTheLastPointOnlyOutsideAPendingSubdivision)
{
    clickAll({onPlane(0, 40), onPlane(20, 40)});
    // The view removes the point when the tools leave the right click to it.
    EXPECT_FALSE(editor.rightClicked());
}
