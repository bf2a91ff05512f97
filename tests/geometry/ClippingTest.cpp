#include "geometry/Clipping.h"
#include "support/ModelBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using geom::Polygons;

Polygons rect(double x0, double y0, double x1, double y1)
{
    Polygons p;
    p.add({{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}, false);
    return p;
}

std::vector<bool> holeFlags(const Polygons& loops)
{
    std::vector<bool> flags;
    for (const auto& loop : loops)
        flags.push_back(loop->isHole);
    return flags;
}

TEST(Clipping, OperationsGiveAreasAndHoleFlags)
{
    enum Op { Intersect, Subtract, Unite };
    struct Case {
        const char* name;
        Op op;
        Polygons subject;
        Polygons clip;
        double area;
        std::vector<bool> holes;
    };
    const Case cases[] = {
        {"overlap intersection", Intersect, rect(0, 0, 20, 20), rect(10, 10, 30, 30), 100, {false}},
        {"disjoint intersection", Intersect, rect(0, 0, 10, 10), rect(20, 0, 30, 10), 0, {}},
        {"overlap difference", Subtract, rect(0, 0, 20, 20), rect(10, 10, 30, 30), 300, {false}},
        {"inner difference leaves a hole", Subtract, rect(0, 0, 30, 30), rect(10, 10, 20, 20), 800,
         {false, true}},
        {"covered difference", Subtract, rect(5, 5, 10, 10), rect(0, 0, 30, 30), 0, {}},
        {"overlap union", Unite, rect(0, 0, 20, 20), rect(10, 10, 30, 30), 700, {false}},
        {"disjoint union", Unite, rect(0, 0, 10, 10), rect(20, 0, 30, 10), 200, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Polygons result = c.op == Intersect ? geom::intersection(c.subject, c.clip)
                                : c.op == Subtract ? geom::difference(c.subject, c.clip)
                                                   : geom::unite(c.subject, c.clip);
        EXPECT_NEAR(geom::area(result), c.area, 1e-9);
        EXPECT_EQ(holeFlags(result), c.holes);
    }
}

// A face with a hole takes part by its loops, so cutting through the ring
// must keep the hole's area out of the result.
TEST(Clipping, OperandHolesAreRespected)
{
    Polygons ring = rect(0, 0, 30, 30);
    ring.add({{10, 20}, {20, 20}, {20, 10}, {10, 10}}, true);
    EXPECT_NEAR(geom::area(geom::intersection(ring, rect(0, 0, 30, 15))), 450 - 50, 1e-9);
}

TEST(Clipping, IslandInsideAHoleIsItsOwnOutline)
{
    Polygons loops = rect(0, 0, 100, 100);
    loops.add({{20, 80}, {80, 80}, {80, 20}, {20, 20}}, true);
    loops.add({{40, 60}, {60, 60}, {60, 40}, {40, 40}}, false);

    const Polygons result = geom::unite(loops, Polygons());
    EXPECT_EQ(holeFlags(result), (std::vector<bool>{false, true, false}));
    ASSERT_EQ(result.size(), 3u);
    const auto& island = result[2].points;
    for (const Point2d& p : island) {
        EXPECT_GE(p.x, 40);
        EXPECT_LE(p.x, 60);
    }
    EXPECT_NEAR(geom::area(result), 10000 - 3600 + 400, 1e-9);
}

// A loop that touches itself where one of its corners lies on one of its
// own sides comes out as two loops, never as one loop pinched at that point:
// the tessellator and the pattern want simple loops. Short and long loops
// are searched for such corners in different ways.
TEST(Clipping, LoopTouchingItselfAtACornerOnASideComesOutApart)
{
    for (const int bottomPoints : {2, 40}) {
        SCOPED_TRACE(bottomPoints);
        // A square, its bottom side sampled at `bottomPoints` points, with a
        // wedge cut in from the left whose tip touches the right side.
        std::vector<Point2d> square;
        for (int i = 0; i < bottomPoints; ++i)
            square.push_back({10.0 * i / (bottomPoints - 1), 0});
        for (const Point2d& p : {Point2d{10, 10}, Point2d{0, 10}, Point2d{0, 6}, Point2d{10, 5}, Point2d{0, 4}})
            square.push_back(p);
        Polygons loops;
        loops.add(square, false);

        const Polygons result = geom::unite(loops, Polygons());
        EXPECT_EQ(holeFlags(result), (std::vector<bool>{false, false}));
        EXPECT_NEAR(geom::area(result), 100 - 10, 1e-9);
        for (const auto& loop : result) {
            std::vector<Point2d> points = loop->points;
            std::sort(points.begin(), points.end(), [](const Point2d& a, const Point2d& b) {
                return a.x < b.x || (a.x == b.x && a.y < b.y);
            });
            EXPECT_EQ(std::adjacent_find(points.begin(), points.end(),
                                         [](const Point2d& a, const Point2d& b) { return a.x == b.x && a.y == b.y; }),
                      points.end());
        }
    }
}

// Grid coordinates that are not whole nanometres (a 0.3 mm grid entered in
// single precision, binary fractions of a halved grid) must come out of a
// clip exactly as they went in, also where two grid lines cross, or faces
// that should meet on a grid line no longer meet.
TEST(Clipping, GridPointsSurviveBitForBit)
{
    const double g = 0.30000001192092896;
    const double q = 0.3125;
    const std::vector<double> xs{3 * g, 7 * g, 11 * g};
    const std::vector<double> ys{5 * q, 9 * q, 13 * q};
    const Polygons subject = rect(xs[0], ys[0], xs[2], ys[2]);
    const Polygons clip = rect(xs[1], ys[1], 40 * g, 40 * q);

    for (const Polygons& result : {geom::intersection(subject, clip), geom::difference(subject, clip),
                                   geom::unite(subject, clip)}) {
        ASSERT_FALSE(result.empty());
        for (const auto& loop : result)
            for (const Point2d& p : loop->points) {
                const bool onGridX = std::find(xs.begin(), xs.end(), p.x) != xs.end() || p.x == 40 * g;
                const bool onGridY = std::find(ys.begin(), ys.end(), p.y) != ys.end() || p.y == 40 * q;
                EXPECT_TRUE(onGridX && onGridY) << std::hexfloat << p.x << ", " << p.y;
            }
    }
}

// Where both operands give a corner, or a coordinate of a new crossing
// point, within the same nanometre, the result takes the subject's value:
// with few points and with many (which are looked up another way).
TEST(Clipping, AValueGivenByBothOperandsComesFromTheSubject)
{
    const double a = 1.0000001, a2 = 1.0000002;     // the same nanometre
    const double b = 5.0000001, b2 = 5.0000002;     // the same nanometre
    const double c = 10.0, c2 = 10.0000002;         // the same nanometre
    for (const int extra : {0, 40}) {
        SCOPED_TRACE(extra);
        Polygons subject;
        std::vector<Point2d> s{{a, 0}};
        for (int k = 0; k < extra; ++k)
            s.push_back({1.5 + 0.2 * k, 0});
        s.insert(s.end(), {{c, 0}, {c, b2}, {c, 10}, {a, 10}});
        subject.add(s, false);
        Polygons clip;
        clip.add({{-5, b}, {c2, b}, {20, b}, {20, 20}, {a2, 20}, {-5, 20}}, false);

        const Polygons united = geom::unite(subject, clip);
        bool crossing = false;  // where the subject's left side meets the clip's lower side
        bool shared = false;    // the corner both give
        for (const auto& loop : united)
            for (const Point2d& p : loop->points) {
                crossing = crossing || (p.x == a && p.y == b2);
                shared = shared || (p.x == c && p.y == b2);
            }
        EXPECT_TRUE(crossing);
        EXPECT_TRUE(shared);
    }
}

// Every clip rounds coordinates to whole nanometres, half away from zero,
// and clamps those no card can have.
TEST(Clipping, CoordinatesRoundToWholeNanometres)
{
    const double below = std::nextafter(0.5e-6, 0.0);
    const struct {
        double mm;
        std::int64_t units;
    } cases[] = {
        {0.0, 0},
        {0.5e-6, 1},
        {-0.5e-6, -1},
        {below, 0},
        {-below, 0},
        {2.5e-6, 3},
        {-2.5e-6, -3},
        {-1e-7, 0},
        {123.456789012, 123456789},
        {1e300, 1000000000000000},
        {-1e300, -1000000000000000},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mm);
        EXPECT_EQ(geom::clipperUnits(c.mm), c.units);
        if (std::abs(c.mm) < 1e9) {
            EXPECT_EQ(geom::clipperUnits(c.mm), std::llround(c.mm * geom::kClipperUnitsPerMm));
        }
    }
}

// Under the even-odd rule two copies of one closed path add nothing, so
// copies are dropped in pairs before clipping and tessellating; a path with
// another first point or the other way round is still the same path, the
// same corners in another order are not.
TEST(Clipping, CopiesOfOneLoopCancelInPairs)
{
    const std::vector<Point2d> t{{0, 0}, {5, 0}, {2, 4}};  // 10 mm²
    const std::vector<Point2d> tLater{{5, 0}, {2, 4}, {0, 0}};
    const std::vector<Point2d> tBackwards{{2, 4}, {5, 0}, {0, 0}};
    const std::vector<Point2d> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const std::vector<Point2d> bowTie{{0, 0}, {4, 4}, {4, 0}, {0, 4}};  // two triangles of 4 mm² in the square
    const std::vector<Point2d> away{{10, 0}, {13, 0}, {13, 3}, {10, 3}};
    struct Case {
        const char* name;
        std::vector<std::vector<Point2d>> loops;
        double area;
    };
    const Case cases[] = {
        {"two copies", {t, t}, 0},
        {"three copies, one starting later and one backwards", {t, tLater, tBackwards}, 10},
        {"four copies around another loop", {t, tBackwards, away, tLater, t}, 9},
        {"same corners in another order", {square, bowTie}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Face face(PlaneKind::Vertical, 0);
        for (const auto& loop : c.loops)
            face.loops.add(loop, false);
        face.tessellate();
        EXPECT_NEAR(geom::area(face.loops), c.area, 1e-9);
        EXPECT_NEAR(testing_support::triangleArea(face), c.area, 1e-9);
    }
}

} // namespace
