/*
 * Drives the vertex editing calls directly on a model. subdivideBetween rounds off the corners of
 * a face's outer loop between two picked vertices, grabVertex, moveVertex and dropVertex move one
 * corner, and cutCorners does the plain geometry underneath. A VertexRef names a vertex as a face
 * pointer, a loop index and a point index. The fixture adds one 10 x 10 square so each test can
 * check its outline and the card's undo stack. With valid references, grab and subdivide record
 * one undo step each, while move and drop record none.
 */
#include "editing/VertexEditing.h"
#include "editing/CornerCutting.h"
#include "support/ModelBuilders.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace testing_support;

using Points = std::vector<Point2d>;

// Lets gtest print a Point2d as (x, y) when a comparison of points or point vectors fails.
static void PrintTo(const Point2d& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

// The corners in order: index 1 is (0,10) and index 2 is (10,10), which the expected outlines
// below refer to.
const Points kSquare{{0, 0}, {0, 10}, {10, 10}, {10, 0}};

// Members are built in declaration order, so app exists before the card. model and editor then
// bind into modelMade, and square is appended to that card last.
class VertexEditing : public testing::Test {
protected:
    // Loop 1 exists only after a test adds a hole to the square.
    VertexRef corner(std::size_t index, std::size_t loop = 0) { return {&square, loop, index}; }
    const Points& outline() const { return square.loops[0].points; }

    AppState app;
    testing_support::NewCard modelMade{app, 160, 80};
    CardModel& model = modelMade.card;
    EditorState& editor = modelMade.editor;
    Face& square = appendFace(model, makeFace(PlaneKind::Vertical, 30, kSquare));
};

TEST_F(VertexEditing, SubdivideCutsTheCornersBetweenTheTwoVertices)
{
    struct Case {
        const char* name;
        std::size_t first;
        std::size_t second;
        Points expected;
    };
    // Each corner passed on the way from first to second becomes two points, a quarter of each
    // adjacent edge away: from 0 to 2, the corner (0,10) becomes (0,7.5) and (2.5,10). Adjacent
    // picks cut the corners on the other side of the loop instead.
    const Case cases[] = {
        {"one corner between", 0, 2, {{0, 0}, {0, 7.5}, {2.5, 10}, {10, 10}, {10, 0}}},
        {"neighbours: the long way round", 0, 1, {{0, 0}, {0, 10}, {7.5, 10}, {10, 7.5}, {10, 2.5}, {7.5, 0}}},
        {"neighbours across the end of the loop", 3, 0,
         {{0, 0}, {0, 7.5}, {2.5, 10}, {7.5, 10}, {10, 7.5}, {10, 0}}},
        {"walking on past the end", 2, 0, {{0, 0}, {0, 10}, {10, 10}, {10, 2.5}, {7.5, 0}}},
        {"same vertex twice", 1, 1, kSquare},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh card per case keeps undo steps and derived faces from leaking into the next
        // case.
        AppState state;
        testing_support::NewCard mMade(state, 160, 80);
        CardModel& m = mMade.card;
        EditorState& mEditor = mMade.editor;
        Face& face = appendFace(m, makeFace(PlaneKind::Vertical, 30, kSquare));
        rebuildStructure(m);
        // Derived faces are cleared after derivation, so a non-empty list afterwards shows that
        // the subdivision derived them again.
        m.derivedFaces.clear();

        subdivideBetween(mEditor, {&face, 0, c.first}, {&face, 0, c.second});

        EXPECT_EQ(face.loops[0].points, c.expected);
        // Even the unchanged same-vertex case records its undo step.
        EXPECT_EQ(m.undoStack.size(), 1u);
        if (c.expected != kSquare) {
            // Cutting (0,10) removes a triangle with 2.5 mm legs, which is 3.125 mm², leaving
            // 96.875. The triangulation must be rebuilt to match the loop.
            EXPECT_NEAR(triangleArea(face), loopArea(face), 1e-9);
            EXPECT_LT(triangleArea(face), 100.0);
            EXPECT_FALSE(m.derivedFaces.empty());
        }
    }
}

TEST_F(VertexEditing, SubdivideTakesAnUndoStepButChangesNothingOffTheOutline)
{
    auto& withHole = appendFace(model, makeFace(PlaneKind::Vertical, 40, {{0, 0}, {0, 20}, {20, 20}, {20, 0}}));
    withHole.addLoop({{5, 5}, {5, 15}, {15, 15}, {15, 5}}, true);
    const Points holeBefore = withHole.loops[1].points;
    struct Case {
        const char* name;
        VertexRef first;
        VertexRef second;
    };
    // Each case has a valid first vertex but a second one on a hole, on another face, or past the
    // end of the 4-point outline. Each records a step yet leaves every loop as it was.
    const Case cases[] = {
        {"both on a hole", {&withHole, 1, 0}, {&withHole, 1, 2}},
        {"second on a hole", {&withHole, 0, 0}, {&withHole, 1, 2}},
        {"second on another face", {&withHole, 0, 0}, corner(2)},
        {"second outside the loop", {&withHole, 0, 0}, {&withHole, 0, 4}},
    };
    std::size_t steps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        subdivideBetween(editor, c.first, c.second);
        // steps counts the calls so far, so each case must add exactly one.
        EXPECT_EQ(model.undoStack.size(), ++steps);
        EXPECT_EQ(withHole.loops[0].points, (Points{{0, 0}, {0, 20}, {20, 20}, {20, 0}}));
        EXPECT_EQ(withHole.loops[1].points, holeBefore);
        EXPECT_EQ(outline(), kSquare);
    }
}

TEST(CornerCutting, KeepsCornersTooSmallToCutAndIgnoresBadIndices)
{
    struct Case {
        const char* name;
        Points loop;
        std::size_t first;
        std::size_t second;
        Points expected;
    };
    // New points sit a quarter of each side from the cut corner: 0.75 / 4 = 0.1875 gives
    // (0,0.5625) and (0.1875,0.75). With 0.4 mm sides the 0.1 mm offsets leave the corner uncut.
    // Bad indices, an empty loop and two points return the loop as given.
    const Case cases[] = {
        // The new points would be 0.14 mm apart.
        {"right angle with 0.4 mm sides", {{0, 0}, {0, 0.4}, {0.4, 0.4}, {0.4, 0}}, 0, 2,
         {{0, 0}, {0, 0.4}, {0.4, 0.4}, {0.4, 0}}},
        // 0.27 mm apart.
        {"right angle with 0.75 mm sides", {{0, 0}, {0, 0.75}, {0.75, 0.75}, {0.75, 0}}, 0, 2,
         {{0, 0}, {0, 0.5625}, {0.1875, 0.75}, {0.75, 0.75}, {0.75, 0}}},
        {"index past the end", kSquare, 0, 4, kSquare},
        {"empty loop", {}, 0, 1, {}},
        {"two points", {{0, 0}, {10, 0}}, 0, 1, {{0, 0}, {10, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cutCorners(c.loop, c.first, c.second), c.expected);
    }
}

TEST_F(VertexEditing, RepeatedSubdivisionRoundsFurther)
{
    // After this call the outline is (0,0), (0,7.5), (2.5,10), (10,10), (10,0).
    subdivideBetween(editor, corner(0), corner(2));
    subdivideBetween(editor, corner(0), corner(3));  // (10, 10) has moved to index 3
    // (0,7.5) and (2.5,10) are cut at quarters of their own edges. The 7.5 mm edge from (0,0)
    // gives (0,5.625), the slanted edge gives (0.625,8.125) and (1.875,9.375), and the 7.5 mm edge
    // to (10,10) gives (4.375,10).
    EXPECT_EQ(outline(), (Points{{0, 0}, {0, 5.625}, {0.625, 8.125}, {1.875, 9.375}, {4.375, 10}, {10, 10}, {10, 0}}));
    EXPECT_EQ(model.undoStack.size(), 2u);
}

TEST_F(VertexEditing, CtrlGrabPullsANewCornerOutOfTheOutline)
{
    // The copy flag duplicates (10,10) right after itself, and the grab alone records the undo
    // step.
    grabVertex(editor, corner(2), true);
    EXPECT_EQ(model.undoStack.size(), 1u);
    EXPECT_EQ(outline(), (Points{{0, 0}, {0, 10}, {10, 10}, {10, 10}, {10, 0}}));

    // Moves shift only index 2, the grabbed point; the copy at index 3 keeps (10,10).
    moveVertex(model, corner(2), {12, 12});
    moveVertex(model, corner(2), {14, 13});
    EXPECT_EQ(outline()[2], (Point2d{14, 13}));
    model.derivedFaces.clear();

    // The drop position overrides the last move, and the derived faces cleared above must come
    // back from it.
    dropVertex(editor, corner(2), {15, 15});

    EXPECT_EQ(outline(), (Points{{0, 0}, {0, 10}, {15, 15}, {10, 10}, {10, 0}}));
    EXPECT_EQ(model.undoStack.size(), 1u);
    EXPECT_NEAR(triangleArea(square), loopArea(square), 1e-9);
    // Pulling a corner out to (15,15) adds area, so the rebuilt triangles exceed the square's 100.
    EXPECT_GT(triangleArea(square), 100.0);
    EXPECT_FALSE(model.derivedFaces.empty());
}

TEST_F(VertexEditing, GrabInsertsACopyOnlyWhenAskedAndOnlyInTheOutline)
{
    square.addLoop({{2, 2}, {2, 8}, {8, 8}, {8, 2}}, true);
    struct Case {
        const char* name;
        VertexRef vertex;
        bool insertCopy;
        std::size_t outlineSize;
        std::size_t holeSize;
    };
    // The cases run in order on one face, so the outline still holds the earlier copy when the
    // third case runs. A copy asked for on a hole still records a step but inserts nothing.
    const Case cases[] = {
        {"plain grab", corner(1), false, 4, 4},
        {"copy on the outline", corner(3), true, 5, 4},
        {"copy asked for on a hole", corner(1, 1), true, 5, 4},
    };
    std::size_t steps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grabVertex(editor, c.vertex, c.insertCopy);
        EXPECT_EQ(model.undoStack.size(), ++steps);
        EXPECT_EQ(square.loops[0].points.size(), c.outlineSize);
        EXPECT_EQ(square.loops[1].points.size(), c.holeSize);
    }
    EXPECT_EQ(square.loops[0].points[4], (Point2d{10, 0}));  // the copy sits right after its corner
}

TEST_F(VertexEditing, DropOntoTheNextPointMergesThemInTheOutlineOnly)
{
    square.addLoop({{2, 2}, {2, 8}, {8, 8}, {8, 2}}, true);
    struct Case {
        const char* name;
        VertexRef vertex;
        Point2d onto;
        std::size_t outlineSize;
        std::size_t holeSize;
    };
    // Dropping (0,10) onto (10,10), its next outline point, removes it. Dropping the hole's (2,8)
    // onto (8,8) only moves it, so the hole keeps four points.
    const Case cases[] = {
        {"outline", corner(1), {10, 10}, 3, 4},
        {"hole", corner(1, 1), {8, 8}, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grabVertex(editor, c.vertex, false);
        dropVertex(editor, c.vertex, c.onto);
        EXPECT_EQ(square.loops[0].points.size(), c.outlineSize);
        EXPECT_EQ(square.loops[1].points.size(), c.holeSize);
    }
    EXPECT_EQ(outline(), (Points{{0, 0}, {10, 10}, {10, 0}}));
}

TEST_F(VertexEditing, InvalidReferencesChangeNothing)
{
    Face notInDesign(PlaneKind::Vertical, 30);
    notInDesign.addLoop(kSquare);
    struct Case {
        const char* name;
        VertexRef vertex;
        bool faceInDesign;
    };
    // The last two cases name the square, a face of the design, but with a loop or an index it
    // lacks.
    const Case cases[] = {
        {"no face", {nullptr, 0, 0}, false},
        {"face not in the design", {&notInDesign, 0, 1}, false},
        {"no such loop", corner(0, 1), true},
        {"index past the end", corner(4), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(isValidVertex(model, c.vertex));

        const std::size_t stepsBefore = model.undoStack.size();
        grabVertex(editor, c.vertex, true);
        moveVertex(model, c.vertex, {50, 50});
        dropVertex(editor, c.vertex, {50, 50});
        EXPECT_EQ(model.undoStack.size(), stepsBefore);

        // Rounding off takes its undo step as soon as the first vertex is on
        // a face of the design.
        subdivideBetween(editor, c.vertex, corner(2));
        EXPECT_EQ(model.undoStack.size(), stepsBefore + (c.faceInDesign ? 1 : 0));
        // corner(0) is valid, so in every case this call records a step.
        subdivideBetween(editor, corner(0), c.vertex);
        EXPECT_EQ(model.undoStack.size(), stepsBefore + (c.faceInDesign ? 2 : 1));

        EXPECT_EQ(outline(), kSquare);
        EXPECT_EQ(notInDesign.loops[0].points, kSquare);
    }
    // A real corner passes the same check, so the failures above come from the references and not
    // the model.
    EXPECT_TRUE(isValidVertex(model, corner(3)));
}

} // namespace
