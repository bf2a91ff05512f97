/*
 * Tests how the card model maps sheet points onto vertical and horizontal faces at an opening
 * angle. It also tests what a new or empty card holds, grid snapping and grid changes, and the
 * bounding box the editor keeps for selected faces. The model and editor share an AppState:
 * building a model clears its mirrorEdit, and the box follows its openingAngle. New cards come
 * from testing_support::NewCard.
 */
#include "support/ModelBuilders.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <vector>

using namespace testing_support;

namespace {

// Compares each axis separately to within 1e-9.
void expectPointNear(const Point3d& actual, const Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Gives an empty vector when the face has no loops, so the comparisons fail rather than index past
// the end.
std::vector<Point2d> firstLoop(const Face& face)
{
    return face.loops.empty() ? std::vector<Point2d>{} : face.loops[0].points;
}

TEST(SheetToModel, BothKindsOfFacePlaceTheSamePointAt90And180Degrees)
{
    struct Case {
        int angle;
        Point3d expected;
    };
    // Sheet point (5, 10) lies on the fold between depth 20 and height 30, since 30 - 20 = 10. At
    // 90 degrees both faces place it at (5, 20, 30).
    const Case cases[] = {{90, {5, 20, 30}}, {180, {5, -10, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        expectPointNear(sheetToModel(PlaneKind::Vertical, 20, {5, 10}, c.angle), c.expected);
        expectPointNear(sheetToModel(PlaneKind::Horizontal, 30, {5, 10}, c.angle), c.expected);
    }
}

// The fold between a vertical face at depth d and a horizontal face at
// height h is the sheet line y = h - d; both faces must keep it together
// while the card opens, or the 3-D view tears at every fold.
TEST(SheetToModel, FoldLineStaysSharedAtEveryAngle)
{
    const Point2d fold{-12, 30 - 20};
    // The angles include both ends of the opening, 1 and 180 degrees.
    for (int angle : {1, 30, 90, 135, 180}) {
        SCOPED_TRACE(angle);
        expectPointNear(sheetToModel(PlaneKind::Vertical, 20, fold, angle),
                        sheetToModel(PlaneKind::Horizontal, 30, fold, angle));
    }
}

TEST(NewCard, StartUpCardHasBaseThenBackAndAFreshState)
{
    AppState app;
    app.mirrorEdit = true;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    EditorState& editor = modelMade.editor;

    // Building the card clears mirror editing even though the app had it on.
    EXPECT_FALSE(app.mirrorEdit);
    ASSERT_EQ(model.designFaces.size(), 2u);
    const Face& base = *model.designFaces[0];
    const Face& back = *model.designFaces[1];
    EXPECT_EQ(base.kind, PlaneKind::Horizontal);
    EXPECT_EQ(back.kind, PlaneKind::Vertical);
    EXPECT_EQ(base.offset, 0.0);
    EXPECT_EQ(back.offset, 0.0);
    EXPECT_TRUE(base.isBaseSheet);
    EXPECT_TRUE(back.isBaseSheet);
    // The card is 160 wide and centred on x = 0. The base lies below sheet y = 0 and the back
    // above it, each 80 deep or high.
    EXPECT_EQ(firstLoop(base), (std::vector<Point2d>{{-80, 0}, {-80, -80}, {80, -80}, {80, 0}}));
    EXPECT_EQ(firstLoop(back), (std::vector<Point2d>{{-80, 0}, {80, 0}, {80, 80}, {-80, 80}}));
    EXPECT_NEAR(triangleArea(base), 160 * 80, 1e-6);
    EXPECT_NEAR(triangleArea(back), 160 * 80, 1e-6);

    // At 90 degrees the back stands in y = 0 up to the card height, the base
    // lies in z = 0 out to the card depth.
    expectPointNear(back.sheetToModel({80, 80}, 90), {80, 0, 80});
    // Sheet y -80 on the base becomes a depth of 80 in model space.
    expectPointNear(base.sheetToModel({-80, -80}, 90), {-80, 80, 0});

    ASSERT_EQ(model.derivedFaces.size(), 2u);
    // Each of the two derived faces covers the full 160 × 80 sheet.
    for (const auto& piece : model.derivedFaces)
        EXPECT_NEAR(faceArea(*piece), 160 * 80, 1e-9);

    EXPECT_EQ(editor.editPlaneKind, PlaneKind::Vertical);
    EXPECT_EQ(model.gridSize, 10.0);
    EXPECT_EQ(model.baseGridSize, 10.0);
    EXPECT_EQ(model.gridLevel, 0);
    EXPECT_EQ(model.mirrorAxisX, 0.0);
    EXPECT_TRUE(model.undoStack.empty());
    EXPECT_TRUE(model.redoStack.empty());
    EXPECT_EQ(editor.selectionMin, Point3d{});
    EXPECT_EQ(editor.selectionMax, Point3d{});
}

TEST(NewCard, EditPlaneStartsAtHalfTheHeightSnappedToTheTenMillimetreGrid)
{
    struct Case {
        int width, height;
        double depth;
    };
    // Half the height is snapped to the 10 mm grid. Height 50 gives 25, which becomes 30, and
    // height 150 gives 75, which becomes 80.
    const Case cases[] = {{160, 80, 40}, {100, 50, 30}, {50, 200, 100}, {200, 150, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        AppState app;
        testing_support::NewCard modelMade(app, c.width, c.height);
        EditorState& editor = modelMade.editor;
        EXPECT_EQ(editor.editPlaneKind, PlaneKind::Vertical);
        EXPECT_EQ(editor.editPlaneOffset, c.depth);
    }
}

TEST(EmptyModel, HasNoFacesNoSizeAndResetsMirrorEditing)
{
    AppState app;
    app.mirrorEdit = true;
    CardModel model(app);
    EXPECT_FALSE(app.mirrorEdit);
    EXPECT_TRUE(model.designFaces.empty());
    EXPECT_TRUE(model.derivedFaces.empty());
    EXPECT_TRUE(model.undoStack.empty());
    EXPECT_EQ(model.cardWidth, 0);
    EXPECT_EQ(model.cardHeight, 0);
    EXPECT_EQ(model.mirrorAxisX, 0.0);
    EXPECT_FALSE(model.frontImage.hasImage());
    EXPECT_FALSE(model.topImage.hasImage());
    EXPECT_TRUE(model.frontImage.path.isEmpty());
}

TEST(SnapToGrid, RoundsToTheGridThenTruncatesToWholeMillimetres)
{
    struct Case {
        double grid, value;
        int expected;
    };
    // Divides by the grid, rounds, multiplies back, then truncates. Grid 2.5 and value 7.4 give
    // 2.96, then 3, then 7.5, then 7. Value 8.8 gives 3.52, then 4, then 10. Grid 0.3125 and value
    // 1.0 give 3.2, then 3, then 0.9375, then 0.
    const Case cases[] = {
        {10, 44.9, 40}, {10, 45, 50},  {10, 0, 0},   {10, 4.99, 0},
        {2.5, 7.4, 7},  {2.5, 1.2, 0}, {2.5, 8.8, 10}, {0.3125, 1.0, 0},
    };
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grid " << c.grid << " value " << c.value);
        model.setGridSize(c.grid);
        EXPECT_EQ(model.snapToGrid(c.value), c.expected);
    }
}

TEST(SnapToGrid, ValuesBeyondIntStopAtItsEnds)
{
    struct Case {
        double grid, value;
        int expected;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // The last two take more grid steps than an int holds.
    const Case cases[] = {
        {10, 1e12, kMax}, {10, -1e12, kMin}, {1e-300, 1e10, kMax}, {1e-300, -1e10, kMin},
    };
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grid " << c.grid << " value " << c.value);
        model.setGridSize(c.grid);
        EXPECT_EQ(model.snapToGrid(c.value), c.expected);
    }
}

TEST(SetGridSize, ResetsTheLevelAndResnapsTheEditPlane)
{
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    EditorState& editor = modelMade.editor;
    // Makes the grid smaller first, so gridLevel is no longer 0 before setGridSize runs.
    model.makeGridSmaller();
    editor.editPlaneOffset = 44;
    editor.setGridSize(15);
    EXPECT_EQ(model.gridLevel, 0);
    EXPECT_EQ(model.baseGridSize, 15.0);
    EXPECT_EQ(model.gridSize, 15.0);
    // 44 / 15 ≈ 2.93 rounds to 3 steps, which gives 45.
    EXPECT_EQ(editor.editPlaneOffset, 45.0);
}

// The references are declared after modelMade, so they bind to a NewCard that is already built.
class SelectionBounds : public testing::Test {
protected:
    AppState app;
    testing_support::NewCard modelMade{app, 160, 80};
    CardModel& model = modelMade.card;
    EditorState& editor = modelMade.editor;
};

TEST_F(SelectionBounds, BoxSpansTheSelectedFacesInModelSpace)
{
    // x -10..30 at depth 20, heights 25..35.
    editor.setSelected(appendRect(model, PlaneKind::Vertical, 20, -10, 5, 30, 15), true);
    // x 0..40 at height 30, depths 40..50.
    editor.setSelected(appendRect(model, PlaneKind::Horizontal, 30, 0, -20, 40, -10), true);
    appendRect(model, PlaneKind::Vertical, 70, -70, -60, 70, 5);  // not selected
    editor.collectSelection();

    ASSERT_EQ(editor.selectedFaces.size(), 2u);
    // The base and back take indices 0 and 1, so the first appended face is at index 2.
    EXPECT_EQ(editor.selectedFaces[0], model.designFaces[2].get());
    expectPointNear(editor.selectionMin, {-10, 20, 25});
    expectPointNear(editor.selectionMax, {40, 50, 35});
    // The anchor takes the middle of x, (-10 + 40) / 2 = 15, and the largest y and z. The bottom
    // centre takes the same x with the smallest y and z.
    expectPointNear(editor.selectionAnchor, {15, 50, 35});
    expectPointNear(editor.selectionBottomCentre(), {15, 20, 25});
}

TEST_F(SelectionBounds, FollowsTheOpeningAngle)
{
    app.openingAngle = 180;
    editor.setSelected(appendRect(model, PlaneKind::Vertical, 20, -10, 5, 30, 15), true);
    editor.collectSelection();
    // At 180 degrees, sheet y 5 and 15 on the vertical face give model y -5 and -15, and z 0
    // whatever the depth.
    expectPointNear(editor.selectionMin, {-10, -15, 0});
    expectPointNear(editor.selectionMax, {30, -5, 0});
}

TEST_F(SelectionBounds, NothingSelectedLeavesTheEmptyBox)
{
    editor.updateSelectionBounds();
    // The box starts inverted, so the first selected point replaces both corners. The anchor's x
    // is the middle, (DBL_MAX + -DBL_MAX) / 2 = 0.
    EXPECT_EQ(editor.selectionMin, (Point3d{DBL_MAX, DBL_MAX, DBL_MAX}));
    EXPECT_EQ(editor.selectionMax, (Point3d{-DBL_MAX, -DBL_MAX, -DBL_MAX}));
    EXPECT_EQ(editor.selectionAnchor, (Point3d{0, -DBL_MAX, -DBL_MAX}));
}

} // namespace
