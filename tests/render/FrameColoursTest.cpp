/*
 * Checks the colours the renderer puts into the frame: the background gradient with no card, the
 * back and base colours as the card opens, the face colour chosen by edit plane and selection, and
 * the marking of outline edges that lie in the edit plane. Each test sets distinctive colours,
 * changes the workspace state, grabs a frame and samples pixels at model points. The expected fade
 * of the vertical faces is recomputed by verticalFaceColour.
 */
#include "render/RenderFixture.h"

#include "support/ModelBuilders.h"
#include "structure/StructureDerivation.h"

#include <cmath>

namespace {

// Colours far apart from one another, so a sampled pixel can match only the source the test
// expects.
constexpr ColorValue kTop = makeColor(10, 200, 30);
constexpr ColorValue kBottom = makeColor(240, 20, 100);
constexpr ColorValue kVertical = makeColor(250, 230, 20);
constexpr ColorValue kHorizontal = makeColor(30, 90, 220);

// Vertical faces fade into the horizontal faces' colour away from 80..100
// degrees.
Rgb verticalFaceColour(int angle)
{
    if (angle >= 80 && angle <= 100)
        return rgbOf(kVertical);
    // Converts the angle to radians before taking the sine. The sine is symmetric around 90
    // degrees, so 101 and 79 degrees give the same weight.
    const double s = std::sin(angle * 3.14159265358979 / 180);
    const auto mix = [s](int vertical, int horizontal) {
        // The vertical colour is weighted by s and the horizontal colour by 1 - s. At 130 degrees
        // s ≈ 0.766, so red = 30·0.234 + 250·0.766 ≈ 198.5, which rounds to 199. At 180 degrees s
        // is about 0, which leaves the horizontal colour.
        return static_cast<int>(std::lround(horizontal * (1 - s) + vertical * s));
    };
    return {mix(redOf(kVertical), redOf(kHorizontal)), mix(greenOf(kVertical), greenOf(kHorizontal)),
            mix(blueOf(kVertical), blueOf(kHorizontal))};
}

} // namespace

TEST_F(RenderTest, WithoutCardOnlyTheBackgroundGradientIsDrawn)
{
    ws.colors.set(colors::BackgroundTop, kTop);
    ws.colors.set(colors::BackgroundBottom, kBottom);
    // Dropping the model leaves a frame with no card, so only the gradient remains.
    ws.model.reset();
    grab();

    for (int x : {0, kWidth / 2, kWidth - 1}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(closeColour(pixel(x, 0), rgbOf(kTop), 2));
        EXPECT_TRUE(closeColour(pixel(x, kHeight - 1), rgbOf(kBottom), 2));
        // Halfway down the colours are mixed half and half.
        const Rgb middle = {(redOf(kTop) + redOf(kBottom)) / 2, (greenOf(kTop) + greenOf(kBottom)) / 2,
                            (blueOf(kTop) + blueOf(kBottom)) / 2};
        // Red, for example, is expected to be (10 + 240) / 2 = 125 here. The tolerance of 3
        // absorbs integer halving and rounding.
        EXPECT_TRUE(closeColour(pixel(x, kHeight / 2), middle, 3));
    }
}

TEST_F(RenderTest, BackAndBaseTakeTheirColoursAndTheBackFadesAsTheCardMoves)
{
    ws.colors.set(colors::VerticalFaces, kVertical);
    ws.colors.set(colors::HorizontalFaces, kHorizontal);
    ws.state.showEditPlane = false;
    const Face* back = nullptr;
    // Keeps the last vertical face among the derived faces. The assert stops the test if there is
    // none.
    for (const auto& face : ws.model->derivedFaces) {
        if (face->kind == PlaneKind::Vertical)
            back = face.get();
    }
    ASSERT_NE(back, nullptr);

    // The angles straddle the edge of the plain range: 100 still gives the pure vertical colour,
    // 101 starts the fade, and 180 reaches the horizontal colour.
    for (int angle : {90, 100, 101, 130, 180}) {
        SCOPED_TRACE(angle);
        ws.state.openingAngle = angle;
        grab();
        // The back's point is given in sheet coordinates and mapped into the model at the current
        // angle, so it stays on the back as the back turns. The base point is fixed and must keep
        // the horizontal colour at every angle.
        EXPECT_TRUE(closeColour(at(back->sheetToModel({25, 55}, angle)), verticalFaceColour(angle), 1));
        EXPECT_TRUE(closeColour(at({-25, 45, 0}), rgbOf(kHorizontal)));
    }
}

TEST_F(RenderTest, FaceColourFollowsTheEditPlaneAndTheSelection)
{
    constexpr ColorValue kInPlane = makeColor(255, 120, 40);
    constexpr ColorValue kSelected = makeColor(60, 220, 90);
    ws.colors.set(colors::VerticalFaces, kVertical);
    ws.colors.set(colors::FacesInEditPlane, kInPlane);
    ws.colors.set(colors::SelectedFaces, kSelected);
    // A face standing at depth 40 from the base to height 40, held there by a
    // top that folds to the back (a face the card does not hold would be
    // drawn in the design check's loose-piece colour).
    Face& face = testing_support::appendRect(*ws.model, PlaneKind::Vertical, 40, -30, -40, 30, 0);
    testing_support::appendRect(*ws.model, PlaneKind::Horizontal, 40, -30, 0, 30, 40);
    rebuildStructure(*ws.model);
    setCamera(0.0);

    struct Case {
        const char* name;
        PlaneKind plane;
        double offset;
        EditMode mode;
        bool showEditPlane;
        bool selectedInStructure;
        ColorValue expected;
    };
    // Only a shown vertical plane at the face's depth 40, in a drawing mode, gives the in-plane
    // colour. Whenever the face is selected and the internal structure is shown, the selected
    // colour wins.
    const Case cases[] = {
        {"in the vertical edit plane", PlaneKind::Vertical, 40, EditMode::Polygon, true, false, kInPlane},
        {"vertical plane elsewhere", PlaneKind::Vertical, 30, EditMode::Polygon, true, false, kVertical},
        {"horizontal plane at the same offset", PlaneKind::Horizontal, 40, EditMode::Polygon, true, false,
         kVertical},
        {"edit plane hidden", PlaneKind::Vertical, 40, EditMode::Polygon, false, false, kVertical},
        {"selecting faces", PlaneKind::Vertical, 40, EditMode::SelectFaces, true, false, kVertical},
        {"selected in the internal structure", PlaneKind::Vertical, 40, EditMode::SelectFaces, true, true,
         kSelected},
        {"selection wins over the edit plane", PlaneKind::Vertical, 40, EditMode::Polygon, true, true,
         kSelected},
    };
    // Every field is set again on each pass, so no selection or plane state carries over from one
    // case into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ws.editor->editPlaneKind = c.plane;
        ws.editor->editPlaneOffset = c.offset;
        ws.state.editMode = c.mode;
        ws.state.showEditPlane = c.showEditPlane;
        ws.state.showInternalStructure = c.selectedInStructure;
        ws.editor->setSelected(face, c.selectedInStructure);
        grab();
        // This point lies on the standing face, at depth 40 and height 35.
        EXPECT_TRUE(closeColour(at({5, 40, 35}), rgbOf(c.expected)));
    }
}

TEST_F(RenderTest, OutlineEdgesLyingInTheEditPlaneAreMarked)
{
    constexpr ColorValue kMarked = makeColor(0, 250, 250);
    ws.colors.set(colors::EdgesInEditPlane, kMarked);
    // A face standing at depth 20 from height 10 to 30: its top edge lies in
    // a horizontal plane at 30, but in no vertical plane.
    testing_support::appendRect(*ws.model, PlaneKind::Vertical, 20, -30, -10, 30, 10);
    rebuildStructure(*ws.model);
    const Point3d onTopEdge = {5, 20, 30};
    const auto marked = [](Rgb p) { return closeColour(p, rgbOf(kMarked), 2); };

    struct Case {
        PlaneKind plane;
        double offset;
        bool showEditPlane;
        bool expected;
    };
    // Only a shown horizontal plane at height 30 holds the top edge. A different offset, a
    // vertical plane or a hidden plane must leave the edge unmarked.
    const Case cases[] = {
        {PlaneKind::Horizontal, 30, true, true},
        {PlaneKind::Horizontal, 20, true, false},
        {PlaneKind::Vertical, 30, true, false},
        {PlaneKind::Horizontal, 30, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.plane) << " at " << c.offset);
        ws.editor->editPlaneKind = c.plane;
        ws.editor->editPlaneOffset = c.offset;
        ws.state.showEditPlane = c.showEditPlane;
        grab();
        EXPECT_EQ(anyNear(onTopEdge, 1, marked), c.expected);
    }
}
