#include "render/FakeEditing.h"
#include "render/RenderFixture.h"

TEST_F(RenderTest, GridTakesTheColourOfItsPlaneKind)
{
    constexpr ColorValue kVerticalGrid = makeColor(10, 120, 240);
    constexpr ColorValue kHorizontalGrid = makeColor(200, 100, 10);
    ws.colors.set(colors::VerticalGrid, kVerticalGrid);
    ws.colors.set(colors::HorizontalGrid, kHorizontalGrid);

    struct Case {
        PlaneKind plane;
        double offset;
        Point3d onGridLine;   // on the line x = 10
        Point3d betweenLines;
        ColorValue expected;
    };
    const Case cases[] = {
        {PlaneKind::Vertical, 40, {10, 40, 45}, {15, 40, 45}, kVerticalGrid},
        {PlaneKind::Horizontal, 20, {10, 45, 20}, {15, 45, 20}, kHorizontalGrid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.plane));
        ws.editor->editPlaneKind = c.plane;
        ws.editor->editPlaneOffset = c.offset;
        grab();
        const Rgb expected = rgbOf(c.expected);
        const auto isGrid = [&](Rgb p) { return closeColour(p, expected); };
        EXPECT_TRUE(anyNear(c.onGridLine, 1, isGrid));
        EXPECT_FALSE(anyNear(c.betweenLines, 2, isGrid));

        // No grid without the edit plane.
        ws.state.showEditPlane = false;
        grab();
        EXPECT_FALSE(anyNear(c.onGridLine, 1, isGrid));
        ws.state.showEditPlane = true;
    }
}

TEST_F(RenderTest, CardSizePreviewOutlinesTheNewSizeInRed)
{
    ws.state.showEditPlane = false;
    ws.state.sizePreviewWidth = 100;
    ws.state.sizePreviewHeight = 60;
    const auto red = [](Rgb p) { return p.r >= 250 && p.g <= 5 && p.b <= 5; };
    // The top edge of the new back and the front edge of the new base, and
    // their far corners.
    const Point3d onOutline[] = {{0, 0, 60}, {0, 60, 0}, {50, 0, 60}, {-50, 60, 0}};

    grab();
    for (const Point3d& p : onOutline)
        EXPECT_FALSE(anyNear(p, 2, red));

    ws.state.sizePreviewActive = true;
    grab();
    for (const Point3d& p : onOutline) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        EXPECT_TRUE(anyNear(p, 2, red));
    }
    EXPECT_FALSE(anyNear({0, 0, 70}, 2, red));
}

TEST_F(RenderTest, PlaneHandlesTakeTheirColoursAndTheDraggedOneIsRed)
{
    FakeEditing editing;
    view->setEditingInput(&editing);
    const Rgb blue = {0, 0, 255};
    const Rgb green = {0, 255, 0};
    const Rgb yellow = {255, 255, 0};
    const Rgb red = {255, 0, 0};
    ws.model->mirrorAxisX = 20;

    struct Case {
        const char* name;
        PlaneKind plane;
        bool mirror;
        PlaneHandle dragged;
        Point3d handle;
        Rgb expected;
    };
    // The card is 160 wide and 80 deep; the edit plane lies at 40.
    const Case cases[] = {
        {"vertical right", PlaneKind::Vertical, false, PlaneHandle::None, {80, 40, 0}, blue},
        {"vertical left", PlaneKind::Vertical, false, PlaneHandle::None, {-80, 40, 0}, blue},
        {"vertical right dragged", PlaneKind::Vertical, false, PlaneHandle::VerticalRight, {80, 40, 0}, red},
        {"the other one stays", PlaneKind::Vertical, false, PlaneHandle::VerticalRight, {-80, 40, 0}, blue},
        {"horizontal left", PlaneKind::Horizontal, false, PlaneHandle::None, {-80, 0, 40}, green},
        {"horizontal left dragged", PlaneKind::Horizontal, false, PlaneHandle::HorizontalLeft, {-80, 0, 40}, red},
        {"mirror", PlaneKind::Vertical, true, PlaneHandle::None, {20, 80, 0}, yellow},
        {"mirror dragged", PlaneKind::Vertical, true, PlaneHandle::Mirror, {20, 80, 0}, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ws.editor->editPlaneKind = c.plane;
        ws.editor->editPlaneOffset = 40;
        ws.state.mirrorEdit = c.mirror;
        editing.marks.handleDrag = c.dragged;
        grab();
        EXPECT_TRUE(anyNear(c.handle, 2, [&](Rgb p) { return closeColour(p, c.expected); }));
    }

    // Only the drawing tools show the handles.
    ws.state.editMode = EditMode::MoveVertex;
    ws.state.mirrorEdit = false;
    ws.editor->editPlaneKind = PlaneKind::Vertical;
    editing.marks.handleDrag = PlaneHandle::None;
    grab();
    EXPECT_FALSE(anyNear({80, 40, 0}, 2, [&](Rgb p) { return closeColour(p, blue); }));
    view->setEditingInput(nullptr);
}

TEST_F(RenderTest, AGridFinerThanAPixelIsLeftOutAndTheFrameStillComes)
{
    // Lines a millionth of a millimetre apart: drawing them would take the
    // frame for ever, and they would only fill the picture with the grid's
    // colour. The plane's middle line is drawn all the same.
    constexpr ColorValue kGrid = makeColor(10, 120, 240);
    ws.colors.set(colors::VerticalGrid, kGrid);
    const auto isGrid = [&](Rgb p) { return closeColour(p, rgbOf(kGrid)); };
    ws.editor->editPlaneKind = PlaneKind::Vertical;
    ws.editor->editPlaneOffset = 40;
    const Point3d betweenAnyCoarseLines[] = {{15.3, 40, 52.7}, {-33.1, 40, 61.9}, {47.6, 40, 23.4}};
    const Point3d onMiddleLine{0, 40, 50};

    ws.model->baseGridSize = 1e-6;
    ws.model->gridSize = 1e-6;
    for (const EditMode mode : {EditMode::Polygon, EditMode::SelectFaces}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ws.state.editMode = mode;
        ws.state.mirrorEdit = true;
        grab();  // fails unless a whole frame was drawn
        for (const Point3d& p : betweenAnyCoarseLines)
            EXPECT_FALSE(anyNear(p, 2, isGrid));
        // The drawing tools show the plane, with its middle line.
        if (mode == EditMode::Polygon) {
            EXPECT_TRUE(anyNear(onMiddleLine, 2, isGrid));
        }
    }
}
