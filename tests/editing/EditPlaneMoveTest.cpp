// The edit plane moved to a typed depth or height: onto the grid, within the
// card, and the outline being drawn dropped as a handle move drops it.

#include "editing/EditorFixture.h"

#include <cmath>
#include <limits>

// The plane starts at offset 50 and no case expects 50, so every case expects moveEditPlaneTo to
// report a move. Worked cases: 13.7 on a 2.5 grid is 5.48 steps, which rounds to 5 steps, or 12.5.
// A card 75 high puts 80 off the card, so 75 lands on 70. Infinity clamps to the card height, 80.
TEST_F(EditorTest, ATypedDepthOrHeightMovesThePlaneToTheNearestGridStepOnTheCard)
{
    struct Case {
        const char* name;
        int cardHeight;
        double grid;
        double typed;
        double placed;
    };
    const Case cases[] = {
        {"on the grid", 80, 10, 30, 30},
        {"between steps", 80, 10, 34.9, 30},
        {"half way rounds up", 80, 10, 35, 40},
        {"fine grid", 80, 2.5, 13.7, 12.5},
        {"below the fold", 80, 10, -12, 0},
        {"above the card", 80, 10, 500, 80},
        {"card height between two steps", 75, 10, 75, 70},
        {"infinite", 80, 10, std::numeric_limits<double>::infinity(), 80},
    };
    for (const PlaneKind kind : {PlaneKind::Vertical, PlaneKind::Horizontal}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (kind == PlaneKind::Vertical ? " (vertical)" : " (horizontal)"));
            newCard(160, c.cardHeight);
            model->setGridSize(c.grid);
            editorState->editPlaneKind = kind;
            // Starting at 50 keeps the expected result (placed != 50) true for every case.
            editorState->editPlaneOffset = 50;
            // One clicked point gives an outline in progress, which a move must drop.
            click(onPlane(0, 20));
            ASSERT_EQ(editorState->inputPoints.size(), 1u);

            EXPECT_EQ(editorState->moveEditPlaneTo(c.typed), c.placed != 50);
            EXPECT_DOUBLE_EQ(editorState->editPlaneOffset, c.placed);
            EXPECT_EQ(editorState->editPlaneKind, kind);
            EXPECT_TRUE(editorState->inputPoints.empty());
        }
    }
}

// 40 is where the plane already is, 41 is expected to snap back to 40, and NaN leaves the offset
// as it was. None of these counts as a move, so the single input point survives each try.
TEST_F(EditorTest, APlaneThatStaysWhereItIsKeepsTheOutlineBeingDrawn)
{
    editorState->editPlaneOffset = 40;
    click(onPlane(0, 20));
    for (const double typed : {40.0, 41.0, std::nan("")}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(editorState->moveEditPlaneTo(typed));
        EXPECT_DOUBLE_EQ(editorState->editPlaneOffset, 40);
        EXPECT_EQ(editorState->inputPoints.size(), 1u);
    }
}
