/*
 * Checks Face geometry. Loops are tessellated as soon as addLoop adds them and again on
 * tessellate(), and hole loops are cut out. Loops without area give no triangles. Copies are deep
 * but leave out edge links, and removeNearDuplicates thins only the first loop.
 */
#include "support/ModelBuilders.h"

#include "model/PatternEdge.h"

#include <gtest/gtest.h>

#include <vector>

using namespace testing_support;

namespace {

using Points = std::vector<Point2d>;

TEST(Tessellate, SquareGivesTwoTrianglesCoveringIt)
{
    Face face(PlaneKind::Vertical, 0);
    face.addLoop({{0, 10}, {10, 10}, {10, 0}, {0, 0}});
    // A 10 x 10 square splits into two triangles that together cover its 100 square units.
    EXPECT_EQ(face.triangles.size(), 2u);
    EXPECT_NEAR(triangleArea(face), 100, 1e-9);
}

TEST(Tessellate, SquareWithAHoleCoversOnlyTheRing)
{
    Face face(PlaneKind::Horizontal, 10);
    face.addLoop({{0, 30}, {30, 30}, {30, 0}, {0, 0}});
    // The second argument marks the loop as a hole, so 30 * 30 - 10 * 10 = 800 remains, and no
    // triangle's centroid may lie inside the hole.
    face.addLoop({{10, 20}, {20, 20}, {20, 10}, {10, 10}}, true);

    ASSERT_FALSE(face.triangles.empty());
    EXPECT_NEAR(triangleArea(face), 30 * 30 - 10 * 10, 1e-9);
    for (const Triangle& t : face.triangles) {
        const Point2d centre{(t.a.x + t.b.x + t.c.x) / 3, (t.a.y + t.b.y + t.c.y) / 3};
        const bool inHole = centre.x > 10 && centre.x < 20 && centre.y > 10 && centre.y < 20;
        EXPECT_FALSE(inHole) << "centroid " << centre.x << ", " << centre.y;
    }
}

TEST(Tessellate, LoopsWithoutAreaGiveNoTriangles)
{
    // Collinear points, two points and an empty loop all enclose no area.
    const Points cases[] = {
        {{0, 0}, {5, 5}, {10, 10}, {2, 2}},  // all on one line
        {{0, 0}, {10, 0}},                   // too few points
        {},
    };
    for (const Points& loop : cases) {
        SCOPED_TRACE(loop.size());
        Face face(PlaneKind::Vertical, 0);
        face.addLoop(loop);
        EXPECT_TRUE(face.triangles.empty());
    }
}

TEST(Tessellate, RebuildsFromTheCurrentLoops)
{
    Face face(PlaneKind::Vertical, 0);
    face.addLoop({{0, 10}, {10, 10}, {10, 0}, {0, 0}});
    // Changing points does not retessellate by itself. tessellate() rebuilds from the new points,
    // giving 20 * 20 = 400.
    face.loops[0].points = {{0, 20}, {20, 20}, {20, 0}, {0, 0}};
    face.tessellate();
    EXPECT_NEAR(triangleArea(face), 400, 1e-9);
}

TEST(FaceCopy, IsDeepAndKeepsOnlyTheLastingState)
{
    Face source(PlaneKind::Horizontal, 25);
    source.addLoop({{0, 30}, {30, 30}, {30, 0}, {0, 0}});
    source.addLoop({{10, 20}, {20, 20}, {20, 10}, {10, 10}}, true);
    source.isBaseSheet = true;
    PatternEdge edge;
    // The source gets an edge link and the copy starts with none, while kind, offset, sheet flag,
    // loops and triangle count carry over.
    source.edges.push_back(&edge);

    Face copy(source);
    EXPECT_EQ(copy.kind, PlaneKind::Horizontal);
    EXPECT_EQ(copy.offset, 25.0);
    EXPECT_TRUE(copy.isBaseSheet);
    EXPECT_TRUE(copy.edges.empty());
    EXPECT_EQ(copy.triangles.size(), source.triangles.size());
    ASSERT_EQ(copy.loops.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(copy.loops[i].points, source.loops[i].points);
        EXPECT_EQ(copy.loops[i].isHole, source.loops[i].isHole);
        EXPECT_NE(&copy.loops[i], &source.loops[i]);
    }

    // Writing into the copy leaves the source untouched, so the loops are separate storage.
    copy.loops[0].points[0] = {-5, -5};
    EXPECT_EQ(source.loops[0].points[0], (Point2d{0, 30}));
}

TEST(RemoveNearDuplicates, DropsPointsCloserThanOneHundredthToTheKeptOne)
{
    struct Case {
        const char* name;
        Points loop;
        Points expected;
    };
    // The limit is 0.01, so 0.005 from (0, 0) and 0.001 from (10, 10) are dropped. In the creeping
    // run 0.006 is dropped. 0.012 is kept because it is 0.012 from the kept (0, 0), though only
    // 0.006 from its neighbour.
    const Case cases[] = {
        {"example",
         {{0, 0}, {0.005, 0}, {10, 0}, {10, 10}, {10, 10.001}},
         {{0, 0}, {10, 0}, {10, 10}}},
        // Each point is compared with the last one kept, not its neighbour.
        {"creeping run", {{0, 0}, {0.006, 0}, {0.012, 0}, {10, 0}}, {{0, 0}, {0.012, 0}, {10, 0}}},
        // The closing pair (last, first) is left alone.
        {"closing pair", {{0, 0}, {10, 0}, {10, 10}, {0.005, 0}}, {{0, 0}, {10, 0}, {10, 10}, {0.005, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Face face(PlaneKind::Vertical, 0);
        face.addLoop(c.loop);
        // This loop has a point 0.001 from its predecessor and still keeps all four points.
        face.addLoop({{100, 100}, {100.001, 100}, {110, 100}, {110, 110}});
        face.removeNearDuplicates();
        EXPECT_EQ(face.loops[0].points, c.expected);
        EXPECT_EQ(face.loops[1].points.size(), 4u);  // only the first loop is cleaned
    }
}

} // namespace
