// The grid point under the mouse: what the status bar reads out and the
// view marks, and that a click there places exactly that point.

#include "editing/EditorFixture.h"
#include "editing/PointUnderMouse.h"

#include <optional>
#include <vector>

namespace {

struct ReadoutCase {
    const char* name;
    EditMode mode;
    PlaneKind plane;
    double offset;
    double grid;
    bool mirror;
    // For a vertical plane the test reads the across value from z, and for a horizontal plane from
    // y.
    std::vector<Point3d> clickedBefore;  // in plane coordinates: x, across
    Point2d mouse;                       // x and across, not on a grid point
    bool ctrl;
    std::optional<const char*> expected;  // none: nothing to read out

    friend void PrintTo(const ReadoutCase& c, std::ostream* os) { *os << c.name; }
};

// Snapping to the grid: (21.5, 33) becomes (20, 30); on a 2.5 mm grid (-11.9, 7) becomes (-12.5,
// 7.5). With the mirror axis at 10, x 30 has its twin at 2 * 10 - 30 = -10. The lengths are traced
// from the last click: (0, 30) to (30, 70) gives 50; (10, 10) to (20, 20) gives the square root of
// 200, shown as 14.1; on the horizontal plane the Ctrl case's first click is (0, 0), and locking
// (10, 50) to x 0 gives 50.
const ReadoutCase kReadoutCases[] = {
    {"vertical", EditMode::Polygon, PlaneKind::Vertical, 30, 10, false, {}, {21.5, 33}, false,
     "x 20  height 30   (vertical plane at depth 30 mm)"},
    {"horizontal", EditMode::Opening, PlaneKind::Horizontal, 20, 10, false, {}, {-12, 47.5}, false,
     "x -10  depth 50   (horizontal plane at height 20 mm)"},
    {"fine grid", EditMode::Polygon, PlaneKind::Vertical, 40, 2.5, false, {}, {-11.9, 7}, false,
     "x -12.5  height 7.5   (vertical plane at depth 40 mm)"},
    {"trim at the fold's middle", EditMode::Trim, PlaneKind::Horizontal, 0, 10, false, {}, {-3, 3}, false,
     "x 0  depth 0   (horizontal plane at height 0 mm)"},
    {"mirror", EditMode::Polygon, PlaneKind::Vertical, 40, 10, true, {}, {28, 18}, false,
     "x 30  height 20   (vertical plane at depth 40 mm)   mirrored at x -10"},
    {"trim cuts no mirrored twin", EditMode::Trim, PlaneKind::Vertical, 40, 10, true, {}, {28, 18}, false,
     "x 30  height 20   (vertical plane at depth 40 mm)"},
    {"rectangle keeps the side on an axis", EditMode::Rectangle, PlaneKind::Vertical, 40, 10, false,
     {{0, 0, 40}}, {22, 44}, false, "x 20  height 40   (vertical plane at depth 40 mm)   length 20 mm"},
    {"ctrl keeps the side on an axis", EditMode::Polygon, PlaneKind::Horizontal, 40, 10, false,
     {{0, 0, 20}}, {8, 52}, true, "x 0  depth 50   (horizontal plane at height 40 mm)   length 50 mm"},
    // While an outline is drawn, the side a click would add is measured in
    // space from the last clicked point, to a tenth of a millimetre.
    {"length of a slanting side", EditMode::Polygon, PlaneKind::Vertical, 30, 10, false, {{-10, 0, 30}, {0, 0, 30}},
     {29, 71}, false, "x 30  height 70   (vertical plane at depth 30 mm)   length 50 mm"},
    {"length in tenths", EditMode::Opening, PlaneKind::Horizontal, 20, 10, false, {{10, 10, 0}}, {21, 19}, false,
     "x 20  depth 20   (horizontal plane at height 20 mm)   length 14.1 mm"},
    {"length with the mirrored twin", EditMode::Polygon, PlaneKind::Vertical, 40, 10, true, {{0, 0, 10}}, {28, 48},
     false, "x 30  height 50   (vertical plane at depth 40 mm)   mirrored at x -10   length 50 mm"},
    {"beyond the right edge", EditMode::Polygon, PlaneKind::Vertical, 40, 10, false, {}, {92, 40}, false,
     std::nullopt},
    {"below the base", EditMode::Opening, PlaneKind::Vertical, 40, 10, false, {}, {0, -18}, false, std::nullopt},
    {"in front of the base", EditMode::Trim, PlaneKind::Horizontal, 10, 10, false, {}, {0, 92}, false,
     std::nullopt},
    {"select faces picks faces", EditMode::SelectFaces, PlaneKind::Vertical, 40, 10, false, {}, {20, 30}, false,
     std::nullopt},
    {"move vertex picks corners", EditMode::MoveVertex, PlaneKind::Vertical, 40, 10, false, {}, {20, 30}, false,
     std::nullopt},
};

// Only these modes add an input point when clicked, so only their cases go on to check that a
// click places the point the readout named.
bool placesPointsWithAClick(EditMode mode)
{
    return mode == EditMode::Polygon || mode == EditMode::Rectangle || mode == EditMode::Opening
           || mode == EditMode::Trim;
}

} // namespace

class ReadoutTest : public EditorTest, public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(ReadoutTest, TheStatusTextNamesThePointAClickThereWouldPlace)
{
    const ReadoutCase& c = GetParam();
    app.editMode = c.mode;
    app.mirrorEdit = c.mirror;
    // The axis is set before the earlier clicks, so the "mirrored at x -10" in the text follows
    // from 2 * 10 - 30.
    model->mirrorAxisX = 10;
    model->gridSize = c.grid;
    editorState->editPlaneKind = c.plane;
    editorState->editPlaneOffset = c.offset;
    for (const Point3d& p : c.clickedBefore)
        click(onPlane(p.x, c.plane == PlaneKind::Vertical ? p.z : p.y));
    // Every earlier click must have added a point, or the lengths in the expected texts would be
    // measured from the wrong place.
    ASSERT_EQ(editorState->inputPoints.size(), c.clickedBefore.size());

    const ClientPoint mouse = at(onPlane(c.mouse.x, c.mouse.y));
    const std::optional<PointUnderMouse> under = pointUnderMouse(app, *editorState, view, mouse, c.ctrl);
    // A case with no expected text must also get no point back, and a case with text must get one.
    ASSERT_EQ(under.has_value(), c.expected.has_value());
    if (!under)
        return;
    EXPECT_EQ(pointUnderMouseText(*under).toStdString(), *c.expected);

    if (placesPointsWithAClick(c.mode)) {
        // The click goes to the same pixel with the same Ctrl state as the readout, so the point
        // it adds must equal the point the readout named.
        click(mouse, c.ctrl);
        ASSERT_EQ(editorState->inputPoints.size(), c.clickedBefore.size() + 1);
        EXPECT_EQ(editorState->inputPoints.back().model, under->point);
    }
}

INSTANTIATE_TEST_SUITE_P(PointUnderMouse, ReadoutTest, ::testing::ValuesIn(kReadoutCases),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "fine
                             // grid" becomes "fine_grid"; the cast to unsigned char keeps
                             // std::isalnum defined for bytes above 127.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(EditorTest, NoPointIsReadOutWhereAClickWouldPlaceNone)
{
    const ClientPoint mouse = at(onPlane(20, 30));
    ASSERT_TRUE(pointUnderMouse(app, *editorState, view, mouse, false));

    // The plane hidden: clicks add nothing.
    app.showEditPlane = false;
    EXPECT_FALSE(pointUnderMouse(app, *editorState, view, mouse, false));
    EXPECT_FALSE(click(mouse));
    app.showEditPlane = true;

    // Seen exactly from above, a vertical plane is only a line.
    useCamera(800, 600, 90.0);
    // 400, 300 is the middle of the 800 x 600 view, where the plane, seen edge on, stands as a
    // line.
    EXPECT_FALSE(pointUnderMouse(app, *editorState, view, {400, 300}, false));
    EXPECT_FALSE(click(ClientPoint{400, 300}));
    EXPECT_TRUE(editorState->inputPoints.empty());
}

TEST_F(EditorTest, TheMarkFollowsTheMouseAGridStepAtATimeAndGoesWhenItLeaves)
{
    ASSERT_FALSE(editor.overlayMarks().pointUnderMouse);

    // The mouse at (19, 41) marks the grid point (20, 40). (21, 39) still marks it, so no redraw
    // is asked for; (29, 39) moves the mark to (30, 40).
    EXPECT_TRUE(editor.mouseMoved(at(onPlane(19, 41)), {}).redraw);
    EXPECT_EQ(editor.overlayMarks().pointUnderMouse, onPlane(20, 40));
    // Within the same grid point's reach nothing needs drawing again.
    EXPECT_FALSE(editor.mouseMoved(at(onPlane(21, 39)), {}).redraw);
    EXPECT_TRUE(editor.mouseMoved(at(onPlane(29, 39)), {}).redraw);
    EXPECT_EQ(editor.overlayMarks().pointUnderMouse, onPlane(30, 40));

    // Off the card and back.
    EXPECT_TRUE(editor.mouseMoved(at(onPlane(95, 40)), {}).redraw);
    EXPECT_FALSE(editor.overlayMarks().pointUnderMouse);
    // Already off the card, a further move changes nothing and asks for no redraw.
    EXPECT_FALSE(editor.mouseMoved(at(onPlane(96, 40)), {}).redraw);
    EXPECT_TRUE(editor.mouseMoved(at(onPlane(30, 40)), {}).redraw);

    EXPECT_TRUE(editor.mouseLeft());
    EXPECT_FALSE(editor.overlayMarks().pointUnderMouse);
    EXPECT_FALSE(editor.pointUnderMouse());
    // A second leave finds no mark to remove and reports nothing to redraw.
    EXPECT_FALSE(editor.mouseLeft());
}

TEST_F(EditorTest, TheMarkStaysOnThePlaneAsKeysMoveItUnderAStillMouse)
{
    editor.mouseMoved(at(onPlane(20, 40)), {});
    const ClientPoint still = at(onPlane(20, 40));
    ASSERT_EQ(editor.pointUnderMouse()->point, (Point3d{20, 40, 40}));

    // The plane starts at depth 40, as the point (20, 40, 40) shows; the key moves it to 50 while
    // the mouse stays still.
    key(EditKey::Down);  // the plane comes forward to depth 50
    ASSERT_DOUBLE_EQ(editorState->editPlaneOffset, 50);
    const std::optional<PointUnderMouse> moved = editor.pointUnderMouse();
    ASSERT_TRUE(moved);
    EXPECT_DOUBLE_EQ(moved->point.y, 50);
    // Working the point out again from the unmoved mouse position must give the point the editor
    // already holds.
    EXPECT_EQ(pointUnderMouse(app, *editorState, view, still, false)->point, moved->point);

    key(EditKey::Space);
    ASSERT_EQ(editorState->editPlaneKind, PlaneKind::Horizontal);
    EXPECT_EQ(editor.pointUnderMouse()->plane, PlaneKind::Horizontal);

    // Ctrl pressed without a move locks the point to the last side's axis.
    click(onPlane(0, 20));
    editor.mouseMoved(at(onPlane(10, 52)), {});
    EXPECT_EQ(editor.pointUnderMouse()->point, onPlane(10, 50));
    key(EditKey::Other, true);
    EXPECT_EQ(editor.pointUnderMouse()->point, onPlane(0, 50));
    // Letting go of Ctrl frees it again at once.
    EXPECT_TRUE(editor.keyReleased(EditKey::Other, withKeys(false, false)));
    EXPECT_EQ(editor.pointUnderMouse()->point, onPlane(10, 50));
    // With Ctrl already released, a second release changes nothing and reports false.
    EXPECT_FALSE(editor.keyReleased(EditKey::Other, withKeys(false, false)));
}

TEST_F(EditorTest, NothingIsMarkedWhileAPlaneHandleIsDragged)
{
    // This point is taken to be the plane's handle: the drag below moves the plane's offset from
    // its start to 60, and no mark is shown until the button comes up.
    const ClientPoint handle = at({80, 40, 0});
    editor.mouseMoved(handle, {});
    editor.leftButtonPressed(handle, withKeys(false, false, true));
    editor.mouseMoved(at({80, 60, 0}), withKeys(false, false, true));
    ASSERT_DOUBLE_EQ(editorState->editPlaneOffset, 60);
    EXPECT_FALSE(editor.pointUnderMouse());
    EXPECT_FALSE(editor.overlayMarks().pointUnderMouse);
    editor.leftButtonReleased(at({80, 60, 0}), {});
    EXPECT_TRUE(editor.pointUnderMouse());
}
