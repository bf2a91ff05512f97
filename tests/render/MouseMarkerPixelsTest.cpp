/*
 * Checks the ring drawn around the grid point under the mouse. A FakeEditing is plugged into the
 * view, so each case hands over overlay marks directly instead of sending pointer events. For each
 * tool and plane kind, the frame is grabbed first with empty marks, when the ring's ends must not
 * show the expected colour, and then with the point set, when they must. The opening tool's ring
 * takes the opening colour, the other tools' rings take the outline colour, and a mirrored twin
 * point gets a yellow ring.
 */
#include "render/FakeEditing.h"
#include "render/RenderFixture.h"

#include <optional>

TEST_F(RenderTest, TheGridPointUnderTheMouseIsRingedInTheColourOfTheOutline)
{
    FakeEditing editing;
    view->setEditingInput(&editing);
    constexpr ColorValue kOutline = makeColor(230, 20, 200);
    constexpr ColorValue kOpening = makeColor(20, 200, 210);
    ws.colors.set(colors::DrawnOutline, kOutline);
    ws.colors.set(colors::DrawnOpening, kOpening);
    const Rgb yellow = {255, 255, 0};

    struct Case {
        const char* name;
        EditMode mode;
        PlaneKind plane;
        Point3d point;  // on the plane at 40
        std::optional<Point3d> twin;
        Rgb expected;
    };
    const Case cases[] = {
        {"polygon, vertical plane", EditMode::Polygon, PlaneKind::Vertical, {20, 40, 30}, std::nullopt, rgbOf(kOutline)},
        {"opening, horizontal plane", EditMode::Opening, PlaneKind::Horizontal, {-20, 50, 40}, std::nullopt,
         rgbOf(kOpening)},
        {"trim", EditMode::Trim, PlaneKind::Vertical, {-40, 40, 10}, std::nullopt, rgbOf(kOutline)},
        {"rectangle with its mirrored twin", EditMode::Rectangle, PlaneKind::Horizontal, {30, 20, 40},
         Point3d{-30, 20, 40}, rgbOf(kOutline)},
    };
    // The ring's radius is a third of the 10 mm grid step; its left and
    // right ends lie on the line along the fold through the point.
    const double r = 3.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ws.state.editMode = c.mode;
        ws.editor->editPlaneKind = c.plane;
        ws.editor->editPlaneOffset = 40;
        const auto ringColour = [&](Rgb p) { return closeColour(p, c.expected); };
        const auto isYellow = [&](Rgb p) { return closeColour(p, yellow, 1); };
        // The ring's ends lie r away along x, on either side of the point.
        const Point3d left{c.point.x - r, c.point.y, c.point.z};
        const Point3d right{c.point.x + r, c.point.y, c.point.z};

        // Clearing the marks first proves that the colour found near the ends afterwards comes
        // from the ring and not from the scene.
        editing.marks = {};
        grab();
        EXPECT_FALSE(anyNear(left, 2, ringColour));
        EXPECT_FALSE(anyNear(right, 2, ringColour));

        editing.marks.pointUnderMouse = c.point;
        editing.marks.mirroredPointUnderMouse = c.twin;
        grab();
        EXPECT_TRUE(anyNear(left, 1, ringColour));
        EXPECT_TRUE(anyNear(right, 1, ringColour));
        // The grid point itself stays in sight inside the ring.
        EXPECT_FALSE(closeColour(at(c.point), c.expected));
        // Only the rectangle case sets a twin; its ring is checked at both ends in yellow.
        if (c.twin) {
            EXPECT_TRUE(anyNear({c.twin->x - r, c.twin->y, c.twin->z}, 1, isYellow));
            EXPECT_TRUE(anyNear({c.twin->x + r, c.twin->y, c.twin->z}, 1, isYellow));
        }
    }
    // Detached before editing goes out of scope, so the view holds no pointer to it.
    view->setEditingInput(nullptr);
}
