// The design check's marks in the frame: over the faces of the pieces, and
// hidden by what stands in front of them.

#include "render/RenderFixture.h"

#include "support/ModelBuilders.h"
#include "structure/StructureDerivation.h"

#include <cmath>
#include <optional>

TEST_F(RenderTest, CheckedPiecesTakeTheirColoursAndHideBehindTheCard)
{
    ws.state.showEditPlane = false;
    // A square standing in the air at depth 20, from height 10 to 30: it
    // falls out when cut.
    testing_support::appendRect(*ws.model, PlaneKind::Vertical, 20, -10, -10, 10, 10);
    rebuildStructure(*ws.model);
    setCamera(0.0);
    const Point3d inside = {5, 20, 15};

    grab();
    ASSERT_EQ(ws.designCheck.findings().size(), 1u);
    EXPECT_TRUE(closeColour(at(inside), rgbOf(colors::kLoosePiece)));

    ws.designCheck.select(0);
    grab();
    EXPECT_TRUE(closeColour(at(inside), rgbOf(colors::kMarkedPiece)));

    // Seen from behind, the back stands in front of the square: it hides
    // the square's mark while the square is not picked...
    view->camera().horizontalAngle = 180;
    ws.designCheck.select(std::nullopt);
    grab();
    const Rgb back = at(inside);
    EXPECT_FALSE(closeColour(back, rgbOf(colors::kMarkedPiece), 30));
    EXPECT_FALSE(closeColour(back, rgbOf(colors::kLoosePiece), 30));

    // ...and is drawn see-through while it is: the mark shows through it,
    // six tenths mark, four tenths back.
    ws.designCheck.select(0);
    grab();
    const Rgb mark = rgbOf(colors::kMarkedPiece);
    const auto mixed = [](int under, int over) { return static_cast<int>(std::lround(0.4 * under + 0.6 * over)); };
    EXPECT_TRUE(closeColour(at(inside), {mixed(back.r, mark.r), mixed(back.g, mark.g), mixed(back.b, mark.b)}, 3));

    // Beside the square, the back is drawn as it was.
    const Point3d besideSquare = {30, 0, 15};
    ws.designCheck.select(std::nullopt);
    grab();
    const Rgb plain = at(besideSquare);
    ws.designCheck.select(0);
    grab();
    EXPECT_TRUE(closeColour(at(besideSquare), plain));
}
