#include "editing/EditPlaneSwitch.h"

#include "support/ModelBuilders.h"

#include <gtest/gtest.h>

using testing_support::appendRect;

namespace {

struct SwitchCase {
    const char* name;
    PlaneKind from;
    double startOffset;
    bool withPiece;
    double expectedOffset;
};

} // namespace

// A horizontal piece at height 40 reaching 12.5 mm to 40 mm in front of the
// back; a vertical piece at depth 20 whose top edge is 32.5 mm high.
TEST(EditPlaneSwitch, MovesToTheLastRaisedPieceOfTheOldKind)
{
    const SwitchCase cases[] = {
        {"horizontal to the piece's edge nearest the back, half up", PlaneKind::Horizontal, 40, true, 15},
        {"vertical to the top edge of the piece", PlaneKind::Vertical, 20, true, 35},
        {"horizontal without a raised piece keeps the place", PlaneKind::Horizontal, 37.5, false, 37.5},
        {"vertical without a raised piece keeps the place", PlaneKind::Vertical, 22.5, false, 22.5},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppState app;
        CardModel model(app, 160, 80);
        model.setGridSize(5);
        if (c.withPiece) {
            appendRect(model, PlaneKind::Horizontal, 40, -10, 0, 10, 27.5);
            appendRect(model, PlaneKind::Vertical, 20, 30, 0, 50, 12.5);
            model.rebuildStructure();
        }
        model.editPlaneKind = c.from;
        model.editPlaneOffset = c.startOffset;
        model.inputPoints.push_back(InputPoint{});

        switchEditPlane(model);

        EXPECT_NE(model.editPlaneKind, c.from);
        EXPECT_DOUBLE_EQ(model.editPlaneOffset, c.expectedOffset);
        EXPECT_TRUE(model.inputPoints.empty());
    }
}
