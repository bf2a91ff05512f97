/*
 * Checks the card setup commands on a fresh card from NewCard, which hands back a CardModel and
 * its EditorState together. The commands covered are resizing the card and undoing it, stepping
 * the grid larger and smaller, choosing a grid for a new card, and showing a single-precision grid
 * in the status line. Editor-level calls such as resizeCard, makeGridLarger and setGridSize are
 * checked for how they move the edit plane. model.makeGridSmaller is checked to leave the plane
 * where it was.
 */
#include "support/ModelBuilders.h"
#include "editing/DesignHistory.h"

#include "resources/StringTable.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace testing_support;

namespace {

using Points = std::vector<Point2d>;

TEST(ResizeCard, ReplacesTheSheetAtTheFrontAndKeepsTheUserFaces)
{
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    EditorState& editor = modelMade.editor;
    // Kept so the sheets can be compared after the undo at the end.
    const Points oldBase = model.designFaces[0]->loops[0].points;
    const Points oldBack = model.designFaces[1]->loops[0].points;
    // Raw pointers to the user's faces: after the resize these same objects must sit at positions
    // 2 and 3, so they are kept rather than rebuilt.
    const Face* first = &appendRect(model, PlaneKind::Vertical, 20, -10, 5, 30, 15);
    const Face* second = &appendRect(model, PlaneKind::Horizontal, 30, 0, -20, 40, -10);
    const Points firstPoints = first->loops[0].points;
    rebuildStructure(model);
    // Moved off the starting plane so that resizeCard's reset to a vertical plane at 0 can be
    // seen.
    editor.editPlaneKind = PlaneKind::Horizontal;
    editor.editPlaneOffset = 30;

    // Same height, wider card: the sheets are rebuilt at 200 while the user's faces and their
    // points stay.
    resizeCard(editor, 200, 80);

    EXPECT_EQ(model.cardWidth, 200);
    EXPECT_EQ(model.cardHeight, 80);
    ASSERT_EQ(model.designFaces.size(), 4u);
    const Face& base = *model.designFaces[0];
    const Face& back = *model.designFaces[1];
    EXPECT_EQ(base.kind, PlaneKind::Horizontal);
    EXPECT_EQ(back.kind, PlaneKind::Vertical);
    EXPECT_TRUE(base.isBaseSheet && back.isBaseSheet);
    // Width 200 gives x from -100 to 100. The horizontal sheet runs 80 towards negative y and the
    // vertical back sheet 80 up, each with area 200 * 80 = 16000.
    EXPECT_EQ(base.loops[0].points, (Points{{-100, 0}, {-100, -80}, {100, -80}, {100, 0}}));
    EXPECT_EQ(back.loops[0].points, (Points{{-100, 0}, {100, 0}, {100, 80}, {-100, 80}}));
    EXPECT_NEAR(triangleArea(base), 200 * 80, 1e-6);
    EXPECT_EQ(model.designFaces[2].get(), first);
    EXPECT_EQ(model.designFaces[3].get(), second);
    EXPECT_EQ(first->loops[0].points, firstPoints);
    EXPECT_EQ(editor.editPlaneKind, PlaneKind::Vertical);
    EXPECT_EQ(editor.editPlaneOffset, 0.0);
    // The resize leaves exactly one undo entry, so the single undo below empties the stack.
    EXPECT_EQ(model.undoStack.size(), 1u);
    // The structure is rebuilt on the new sheet: its pieces tile both halves.
    double derivedArea = 0;
    for (const auto& piece : model.derivedFaces)
        derivedArea += faceArea(*piece);
    // Two sheets of 16000 each give 32000.
    EXPECT_NEAR(derivedArea, 2 * 200 * 80, 1e-6);

    undo(editor);
    EXPECT_EQ(model.cardWidth, 160);
    // Still four faces: undo brings back the user's rectangles along with the old 160-wide sheets.
    ASSERT_EQ(model.designFaces.size(), 4u);
    EXPECT_EQ(model.designFaces[0]->loops[0].points, oldBase);
    EXPECT_EQ(model.designFaces[1]->loops[0].points, oldBack);
    EXPECT_FALSE(model.canUndo());
}

// The sheet faces go to the front even when the user had moved them back
// in the stacking order.
TEST(ResizeCard, SheetFacesReturnToTheFrontOfTheOrder)
{
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    EditorState& editor = modelMade.editor;
    appendRect(model, PlaneKind::Vertical, 20, -10, 5, 30, 15);
    // Rotating by two moves both sheet faces behind the rectangle, so the order becomes rectangle,
    // horizontal sheet, vertical sheet.
    std::rotate(model.designFaces.begin(), model.designFaces.begin() + 2, model.designFaces.end());
    // Only the height changes, yet both sheets are put back first, horizontal before vertical.
    resizeCard(editor, 160, 100);
    ASSERT_EQ(model.designFaces.size(), 3u);
    EXPECT_TRUE(model.designFaces[0]->isBaseSheet);
    EXPECT_EQ(model.designFaces[0]->kind, PlaneKind::Horizontal);
    EXPECT_TRUE(model.designFaces[1]->isBaseSheet);
    EXPECT_FALSE(model.designFaces[2]->isBaseSheet);
}

TEST(GridCommands, MakeGridLargerDoublesWhileTwiceTheGridFitsTheCard)
{
    AppState app;
    testing_support::NewCard modelMade(app, 50, 50);
    CardModel& model = modelMade.card;
    EditorState& editor = modelMade.editor;  // edit plane at 30
    struct Step {
        double grid;
        int level;
        double plane;  // re-snapped to the new grid
    };
    // Starting from 10 on a 50 x 50 card: 20 is level -1, and the plane at 30, halfway between 20
    // and 40, lands on 40. Then 40 is level -2 and the plane stays. A further 80 would not fit 50.
    const Step steps[] = {{20, -1, 40}, {40, -2, 40}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.grid);
        EXPECT_TRUE(model.canMakeGridLarger());
        editor.makeGridLarger();
        EXPECT_EQ(model.gridSize, s.grid);
        EXPECT_EQ(model.gridLevel, s.level);
        EXPECT_EQ(editor.editPlaneOffset, s.plane);
    }
    EXPECT_FALSE(model.canMakeGridLarger());
    // Refused: the grid, its level and the base of 10 are unchanged. The level counts halvings of
    // the base, so 10 * 2 * 2 = 40 sits at -2.
    model.makeGridLarger();
    EXPECT_EQ(model.gridSize, 40.0);
    EXPECT_EQ(model.gridLevel, -2);
    EXPECT_EQ(model.baseGridSize, 10.0);
}

TEST(GridCommands, MakeGridLargerNeedsRoomInBothDirections)
{
    AppState app;
    testing_support::NewCard modelMade(app, 200, 50);
    CardModel& model = modelMade.card;
    model.setGridSize(20);
    // From 20 the next size is 40, which fits both 200 and 50.
    EXPECT_TRUE(model.canMakeGridLarger());
    model.makeGridLarger();
    EXPECT_FALSE(model.canMakeGridLarger());  // 80 fits the width, not the height
}

TEST(GridCommands, MakeGridSmallerHalvesDownToTheLastStepAboveTheLimit)
{
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    EditorState& editor = modelMade.editor;
    // 37 lies off every grid used here, so any snap would move it.
    editor.editPlaneOffset = 37;
    // Each halving of 10 raises the level by one: 10 / 32 = 0.3125 is level 5, and a sixth halving
    // is refused.
    for (double expected : {5.0, 2.5, 1.25, 0.625, 0.3125}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(model.canMakeGridSmaller());
        model.makeGridSmaller();
        EXPECT_EQ(model.gridSize, expected);
    }
    EXPECT_EQ(model.gridLevel, 5);
    EXPECT_FALSE(model.canMakeGridSmaller());
    model.makeGridSmaller();
    EXPECT_EQ(model.gridSize, 0.3125);
    EXPECT_EQ(model.gridLevel, 5);
    EXPECT_EQ(editor.editPlaneOffset, 37.0);  // a finer grid does not move the plane
}

TEST(NewFile, ChosenGridResnapsTheEditPlane)
{
    struct Case {
        int width, height;
        double grid;
        double planeBefore, planeAfter;
    };
    // The 200 mm tall card starts its plane at 100, already a multiple of 20, so it stays.
    const Case cases[] = {
        {50, 200, 20, 100, 100},
        {50, 50, 20, 30, 40},  // 25 -> 30 on the 10 mm grid -> 40 on the 20 mm grid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " grid " << c.grid);
        AppState app;
        testing_support::NewCard modelMade(app, c.width, c.height);
        CardModel& model = modelMade.card;
        EditorState& editor = modelMade.editor;
        EXPECT_EQ(editor.editPlaneOffset, c.planeBefore);
        editor.setGridSize(c.grid);
        EXPECT_EQ(model.cardWidth, c.width);
        EXPECT_EQ(model.cardHeight, c.height);
        EXPECT_EQ(model.gridSize, c.grid);
        EXPECT_EQ(editor.editPlaneOffset, c.planeAfter);
    }
}

TEST(GridSizeDialogValue, SinglePrecisionGridIsKeptAndShownWithTwoDecimals)
{
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    const float entered = 0.3f;
    // The float is widened to double without rounding back to 0.3, and both the grid and its base
    // keep that exact value.
    model.setGridSize(entered);
    EXPECT_EQ(model.gridSize, 0.30000001192092896);
    EXPECT_EQ(model.baseGridSize, 0.30000001192092896);

    const QString status = QString::asprintf(strings::text(strings::StatusCardAndGrid).toUtf8().constData(),
                                              model.cardWidth, model.cardHeight, model.gridSize);
    // The status line shows the grid with two decimals, so the widened value still reads 0.30.
    EXPECT_EQ(status.toStdString(), "w160 h80 grid0.30    ");
}

} // namespace
