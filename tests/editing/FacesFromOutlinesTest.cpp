/*
 * Covers buildFaceFromInput and the helpers it relies on, turning edit-plane input points into
 * faces. It checks that outlines are stored clockwise from one fixed corner, and that the edit
 * mode decides whether a face is added to the design or handed back detached. It also checks that
 * openings are placed on the perpendicular plane and cut a window in the face they were drawn on,
 * and that outlines without area change nothing. Trim and the crossing check close the file. The
 * fixture card starts with the two sheet faces, so both the design and derived counts begin at 2.
 */
#include "editing/FacesFromOutlines.h"
#include "editing/DesignHistory.h"
#include "support/ModelBuilders.h"

#include "geometry/Clipping.h"

#include <gtest/gtest.h>

#include <vector>

using namespace testing_support;

namespace {

using Points = std::vector<Point2d>;

class FacesFromOutlines : public testing::Test {
protected:
    // setInputFromSheet fills the input points from sheet coordinates on the plane set just before
    // it, so the plane must be set first.
    void drawOn(PlaneKind kind, double offset, const Points& sheetPoints)
    {
        editor.editPlaneKind = kind;
        editor.editPlaneOffset = offset;
        setInputFromSheet(editor, sheetPoints);
    }

    // The derived piece on the given plane, if there is exactly one.
    const Face* pieceOn(PlaneKind kind, double offset) const
    {
        // Returns null both when no piece matches and when a second one does. Offsets are compared
        // exactly.
        const Face* found = nullptr;
        for (const auto& piece : model.derivedFaces)
            if (piece->kind == kind && piece->offset == offset) {
                if (found)
                    return nullptr;
                found = piece.get();
            }
        return found;
    }

    AppState app;
    testing_support::NewCard modelMade{app, 160, 80};
    CardModel& model = modelMade.card;
    EditorState& editor = modelMade.editor;
};

TEST_F(FacesFromOutlines, OutlinesAreStoredClockwiseWhicheverWayTheyWereDrawn)
{
    struct Case {
        const char* name;
        Points drawn;
        Points stored;
    };
    // In every case the stored loop starts at the leftmost of the topmost corners and runs
    // clockwise. A drawn outline and its reverse therefore store the same list, and the signed
    // area comes out negative.
    const Case cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 10}, {10, 10}, {10, 0}, {0, 0}}},
        {"square reversed", {{0, 10}, {10, 10}, {10, 0}, {0, 0}}, {{0, 10}, {10, 10}, {10, 0}, {0, 0}}},
        {"triangle", {{0, 0}, {20, 0}, {10, 15}}, {{10, 15}, {20, 0}, {0, 0}}},
        {"triangle reversed", {{10, 15}, {20, 0}, {0, 0}}, {{10, 15}, {20, 0}, {0, 0}}},
        // A notch at the top: the lower neighbour of the first topmost
        // corner lies in the notch.
        {"concave", {{0, 0}, {30, 0}, {30, 20}, {20, 20}, {15, 5}, {10, 20}, {0, 20}},
         {{0, 20}, {10, 20}, {15, 5}, {20, 20}, {30, 20}, {30, 0}, {0, 0}}},
        {"concave reversed", {{0, 20}, {10, 20}, {15, 5}, {20, 20}, {30, 20}, {30, 0}, {0, 0}},
         {{0, 20}, {10, 20}, {15, 5}, {20, 20}, {30, 20}, {30, 0}, {0, 0}}},
    };
    app.editMode = EditMode::Trim;  // hands the face back without adding it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawOn(PlaneKind::Vertical, 30, c.drawn);
        BuiltFace built = buildFaceFromInput(editor);
        // detached owns the face, which is not in the design.
        ASSERT_TRUE(built.detached);
        ASSERT_EQ(built.detached->loops.size(), 1u);
        EXPECT_EQ(built.detached->loops[0].points, c.stored);
        EXPECT_FALSE(built.detached->loops[0].isHole);
        EXPECT_LT(geom::signedArea(built.detached->loops[0].points), 0);
    }
}

TEST_F(FacesFromOutlines, EditModeDecidesWhatBecomesOfTheFace)
{
    struct Case {
        EditMode mode;
        bool added;
        PlaneKind kind;
        double offset;
    };
    // Only Opening changes the plane: an outline at depth 30 with v from 5 to 15 becomes a
    // horizontal face at height 30 + 5 = 35.
    const Case cases[] = {
        {EditMode::Polygon, true, PlaneKind::Vertical, 30},
        {EditMode::Rectangle, true, PlaneKind::Vertical, 30},
        {EditMode::Opening, true, PlaneKind::Horizontal, 35},
        {EditMode::SelectFaces, false, PlaneKind::Vertical, 30},
        {EditMode::Trim, false, PlaneKind::Vertical, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        AppState state;
        state.editMode = c.mode;
        testing_support::NewCard mMade(state, 160, 80);
        CardModel& m = mMade.card;
        EditorState& mEditor = mMade.editor;
        mEditor.editPlaneOffset = 30;
        setInputFromSheet(mEditor, {{0, 5}, {10, 5}, {10, 15}, {0, 15}});

        BuiltFace built = buildFaceFromInput(mEditor);
        // buildFaceFromInput leaves the input points in place, so the caller must clear them.
        EXPECT_EQ(mEditor.inputPoints.size(), 4u);  // left for the caller to clear
        const Face* face = c.added ? built.added : built.detached.get();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(built.added != nullptr, c.added);
        EXPECT_EQ(built.detached != nullptr, !c.added);
        EXPECT_EQ(face->kind, c.kind);
        EXPECT_EQ(face->offset, c.offset);
        EXPECT_FALSE(editor.isSelected(*face));
        if (c.added) {
            ASSERT_EQ(m.designFaces.size(), 3u);
            EXPECT_EQ(m.designFaces.back().get(), face);
            // The derived list holds the 2 sheet pieces plus the new face.
            EXPECT_EQ(m.derivedFaces.size(), 3u);  // rebuilt with the new face
        } else {
            EXPECT_EQ(m.designFaces.size(), 2u);
        }
    }
}

TEST_F(FacesFromOutlines, OpeningTurnsOntoThePerpendicularPlaneAtTheNearEdge)
{
    app.editMode = EditMode::Opening;
    struct Case {
        const char* name;
        PlaneKind drawnKind;
        double drawnOffset;
        double vLow, vHigh;
        PlaneKind kind;
        double offset;
    };
    // On the fold, v is height minus depth. From the horizontal plane at height 40, the edge with
    // v = 30 lies at depth 40 − 30 = 10. From the vertical plane at depth 30, the edge with v =
    // −10 lies at height 30 + (−10) = 20. The sheet points stay the same and are stored clockwise
    // from the top-left.
    const Case cases[] = {
        {"from a horizontal plane", PlaneKind::Horizontal, 40, 20, 30, PlaneKind::Vertical, 10},
        {"from a vertical plane", PlaneKind::Vertical, 30, -10, 5, PlaneKind::Horizontal, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawOn(c.drawnKind, c.drawnOffset, {{-10, c.vLow}, {10, c.vLow}, {10, c.vHigh}, {-10, c.vHigh}});
        const Face* opening = buildFaceFromInput(editor).added;
        ASSERT_NE(opening, nullptr);
        EXPECT_EQ(opening->kind, c.kind);
        EXPECT_EQ(opening->offset, c.offset);
        EXPECT_EQ(opening->loops[0].points,
                  (Points{{-10, c.vHigh}, {10, c.vHigh}, {10, c.vLow}, {-10, c.vLow}}));
    }
}

// An opening drawn on a face takes its area from that face: the face is
// left with a window where the opening was cut.
TEST_F(FacesFromOutlines, OpeningLeavesAWindowInTheFaceItWasDrawnOn)
{
    app.editMode = EditMode::Polygon;
    // A 60 by 40 wall at depth 20. The opening drawn next is 20 by 10 and lies inside it.
    drawOn(PlaneKind::Vertical, 20, {{-30, 0}, {30, 0}, {30, 40}, {-30, 40}});
    ASSERT_NE(buildFaceFromInput(editor).added, nullptr);

    app.editMode = EditMode::Opening;
    drawOn(PlaneKind::Vertical, 20, {{-10, 10}, {10, 10}, {10, 20}, {-10, 20}});
    ASSERT_NE(buildFaceFromInput(editor).added, nullptr);

    const Face* wall = pieceOn(PlaneKind::Vertical, 20);
    ASSERT_NE(wall, nullptr);
    // 2400 − 200 = 2200 is left in the wall, both by outline and by triangles.
    EXPECT_NEAR(faceArea(*wall), 60 * 40 - 20 * 10, 1e-6);
    EXPECT_NEAR(triangleArea(*wall), 60 * 40 - 20 * 10, 1e-6);
    EXPECT_EQ(wall->loops.outlineCount(), 1);
    EXPECT_EQ(wall->loops.size(), 2u);  // the outline and the window

    // The flap lies at height 30, which is the wall's depth of 20 plus the opening's lower v of
    // 10.
    const Face* flap = pieceOn(PlaneKind::Horizontal, 30);
    ASSERT_NE(flap, nullptr);
    EXPECT_NEAR(faceArea(*flap), 20 * 10, 1e-6);
}

TEST_F(FacesFromOutlines, DegenerateOutlinesAreRefusedWithoutAChange)
{
    for (EditMode mode : {EditMode::Polygon, EditMode::Opening}) {
        SCOPED_TRACE(static_cast<int>(mode));
        app.editMode = mode;
        drawOn(PlaneKind::Vertical, 30, {{0, 0}, {10, 0}, {20, 0}});  // third click on the line
        BuiltFace built = buildFaceFromInput(editor);
        EXPECT_EQ(built.added, nullptr);
        EXPECT_EQ(built.detached, nullptr);
        EXPECT_EQ(model.designFaces.size(), 2u);
        // The derived pieces stay at the 2 sheet pieces, so a refused outline triggers no rebuild.
        EXPECT_EQ(model.derivedFaces.size(), 2u);
    }
    // Both adders return false for a face without area, add nothing, and record no undo step.
    EXPECT_FALSE(addDesignFace(model, makeFace(PlaneKind::Vertical, 10, {{0, 0}, {5, 5}, {10, 10}})));
    EXPECT_FALSE(addOpeningFace(model, makeFace(PlaneKind::Horizontal, 10, {{0, 0}, {5, 5}, {10, 10}})));
    EXPECT_EQ(model.designFaces.size(), 2u);
    EXPECT_TRUE(model.undoStack.empty());
}

// Pasting in the Select Faces mode adds faces without deriving the
// structure again (the next rebuilding operation does that).
TEST_F(FacesFromOutlines, AddDesignFaceInSelectFacesDoesNotRebuild)
{
    app.editMode = EditMode::SelectFaces;
    auto face = makeRect(PlaneKind::Vertical, 20, -10, 0, 10, 10);
    ASSERT_TRUE(addDesignFace(model, std::move(face)));
    EXPECT_EQ(model.designFaces.size(), 3u);
    // The derived list still holds only the 2 sheet pieces.
    EXPECT_EQ(model.derivedFaces.size(), 2u);
}

class Trim : public FacesFromOutlines {
protected:
    // The two points are opposite corners of the rectangle to cut from the vertical plane at the
    // given depth.
    void trim(double depth, Point2d a, Point2d b)
    {
        app.editMode = EditMode::Trim;
        drawOn(PlaneKind::Vertical, depth, {a, b});
        trimEditPlane(editor);
    }
};

TEST_F(Trim, CutsTheSheetFaceOnItsPlane)
{
    // Cuts 40 × 20 = 800 out of the 160 by 80 back sheet at depth 0. The back is design face 1,
    // and the base at index 0 stays whole.
    trim(0, {-20, 10}, {20, 30});
    EXPECT_TRUE(editor.inputPoints.empty());
    EXPECT_EQ(model.undoStack.size(), 1u);
    ASSERT_EQ(model.designFaces.size(), 2u);
    const Face& back = *model.designFaces[1];
    EXPECT_TRUE(back.isBaseSheet);
    EXPECT_NEAR(faceArea(back), 160 * 80 - 40 * 20, 1e-6);
    EXPECT_NEAR(triangleArea(back), 160 * 80 - 40 * 20, 1e-6);
    EXPECT_NEAR(faceArea(*model.designFaces[0]), 160 * 80, 1e-6);  // the base is on another plane

    const Face* piece = pieceOn(PlaneKind::Vertical, 0);
    ASSERT_NE(piece, nullptr);
    EXPECT_NEAR(faceArea(*piece), 160 * 80 - 40 * 20, 1e-6);

    undo(editor);
    EXPECT_NEAR(faceArea(*model.designFaces[1]), 160 * 80, 1e-6);
}

TEST_F(Trim, RemovesFacesItCoversAndSparesOtherPlanes)
{
    // Two faces at depth 20 and one at depth 30. The selected face, index 2, is the one the cut
    // covers completely.
    appendRect(model, PlaneKind::Vertical, 20, -10, 0, 10, 10);
    appendRect(model, PlaneKind::Vertical, 20, 30, 0, 50, 10);
    appendRect(model, PlaneKind::Vertical, 30, -10, 0, 10, 10);
    editor.setSelected(*model.designFaces[2], true);
    editor.collectSelection();

    trim(20, {-20, -5}, {20, 15});
    ASSERT_EQ(model.designFaces.size(), 4u);
    // After the covered face is removed, index 2 is the 20 by 10 face at x 30..50, which the cut
    // missed, and index 3 is the face at depth 30.
    EXPECT_EQ(model.designFaces[2]->offset, 20.0);
    EXPECT_NEAR(faceArea(*model.designFaces[2]), 200, 1e-6);
    EXPECT_EQ(model.designFaces[3]->offset, 30.0);
    EXPECT_NEAR(faceArea(*model.designFaces[3]), 200, 1e-6);
    EXPECT_TRUE(editor.selectedFaces.empty());  // no pointer to the removed face
    EXPECT_EQ(model.undoStack.size(), 1u);
}

TEST_F(Trim, ZeroWidthRectangleCutsNothing)
{
    // A zero-width cut still records an undo step, but it leaves the sheet whole.
    trim(0, {-20, 10}, {-20, 30});
    EXPECT_EQ(model.undoStack.size(), 1u);
    ASSERT_EQ(model.designFaces.size(), 2u);
    EXPECT_NEAR(faceArea(*model.designFaces[1]), 160 * 80, 1e-6);
    EXPECT_NEAR(triangleArea(*model.designFaces[1]), 160 * 80, 1e-6);
}

TEST_F(FacesFromOutlines, CrossesInputIgnoresSidesSharingAnEnd)
{
    setInputFromSheet(editor, {{0, 0}, {20, 0}, {10, 15}});
    EXPECT_FALSE(crossesInput(editor, {10, 15}, {0, 0}));  // closing the triangle
    // The new side from (10, 15) down to (10, −5) crosses the first side, from (0, 0) to (20, 0),
    // at (10, 0).
    EXPECT_TRUE(crossesInput(editor, {10, 15}, {10, -5}));

    // Bow-tie: the last side would cross the first.
    setInputFromSheet(editor, {{0, 0}, {20, 20}, {20, 0}});
    // The new side from (20, 0) to (0, 20) crosses the first side at (10, 10). It also shares its
    // end (20, 0) with the last side, which is ignored.
    EXPECT_TRUE(crossesInput(editor, {20, 0}, {0, 20}));
    // The closing side is not part of the open outline.
    setInputFromSheet(editor, {{0, 0}, {20, 0}, {20, 20}});
    // This side would cross the closing side from (20, 20) back to (0, 0) at (10, 10), but that
    // side is not yet drawn, so it does not count.
    EXPECT_FALSE(crossesInput(editor, {5, 15}, {15, 5}));
}

} // namespace
