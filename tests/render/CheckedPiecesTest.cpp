// The design check's marks in the frame: over the faces of the pieces, and
// hidden by what stands in front of them.

#include "render/RenderFixture.h"

#include "support/ModelBuilders.h"
#include "structure/StructureDerivation.h"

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

    // Seen from behind, the back stands in front of the square.
    view->camera().horizontalAngle = 180;
    grab();
    EXPECT_FALSE(closeColour(at(inside), rgbOf(colors::kMarkedPiece), 30));
    EXPECT_FALSE(closeColour(at(inside), rgbOf(colors::kLoosePiece), 30));
}
