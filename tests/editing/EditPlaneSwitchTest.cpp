/*
 * Checks that switchEditPlane always flips the plane kind and empties the input points. When
 * structure has been derived, the new offset comes from the last raised piece of the old kind,
 * rounded half up to the 5 mm grid: the horizontal piece's edge at 12.5 goes to 15, and the
 * vertical piece's top at 32.5 goes to 35. Without derived pieces the offset stays as it was.
 */
#include "editing/EditPlaneSwitch.h"

#include "support/ModelBuilders.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

using testing_support::appendRect;

namespace {

// startOffset is the offset before the switch, and expectedOffset is the offset after it.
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
        testing_support::NewCard modelMade(app, 160, 80);
        CardModel& model = modelMade.card;
        EditorState& editor = modelMade.editor;
        model.setGridSize(5);
        if (c.withPiece) {
            // appendRect takes the kind, the offset, then two corners x0, y0, x1, y1 in sheet
            // coordinates.
            appendRect(model, PlaneKind::Horizontal, 40, -10, 0, 10, 27.5);
            appendRect(model, PlaneKind::Vertical, 20, 30, 0, 50, 12.5);
            // Raised pieces exist only after rebuildStructure, so the cases without a piece skip
            // it.
            rebuildStructure(model);
        }
        editor.editPlaneKind = c.from;
        editor.editPlaneOffset = c.startOffset;
        // A placeholder point stands for a half-drawn outline that the switch must discard.
        editor.inputPoints.push_back(InputPoint{});

        switchEditPlane(editor);

        EXPECT_NE(editor.editPlaneKind, c.from);
        EXPECT_DOUBLE_EQ(editor.editPlaneOffset, c.expectedOffset);
        EXPECT_TRUE(editor.inputPoints.empty());
    }
}
