// The paper a disc cannot reach, and the convex hull, on small shapes whose
// answers are known.

#include "geometry/Clipping.h"
#include "geometry/ConvexHull.h"
#include "geometry/NarrowParts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

geom::Polygons loopOf(std::vector<Point2d> points)
{
    geom::Polygons loops;
    loops.add(std::move(points), false);
    return loops;
}

// A disc 1 mm across leaves what lies beyond its reach in a sharp notch's
// tip and in a square's corners, and nothing of a strip wider than it
// except those corners; a strip narrower than it goes whole.
TEST(OutOfReach, TakesTipsCornersAndWhatIsTooNarrow)
{
    const double corner = (1.0 - M_PI / 4.0) * 0.25;  // what a disc of radius 0.5 leaves in a right angle
    struct Case {
        const char* name;
        std::vector<Point2d> loop;
        double lost;
    } cases[] = {
        {"square 10 mm", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 4 * corner},
        {"strip 0.5 mm", {{0, 0}, {10, 0}, {10, 0.5}, {0, 0.5}}, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round corners are sides a hundredth of a millimetre inside the arc.
        EXPECT_NEAR(geom::area(geom::outOfReach(loopOf(c.loop), 1.0)), c.lost, 0.04);
    }
    // A wedge of 20 degrees loses its tip up to where it is a disc wide (and
    // the tips of its wide end, sharper than a right angle, a little).
    const double half = 10.0 * M_PI / 180.0;
    const geom::Polygons wedge = loopOf({{0, 0}, {20, -20 * std::tan(half)}, {20, 20 * std::tan(half)}});
    const geom::Polygons lost = geom::outOfReach(wedge, 1.0);
    ASSERT_FALSE(lost.empty());
    double reach = 0.0;
    for (const auto& loop : lost)
        for (const Point2d& p : loop->points)
            if (p.x < 10.0)
                reach = std::max(reach, p.x);
    // The disc touches the sides where they are r / tan(half) from the tip.
    EXPECT_NEAR(reach, 0.5 / std::tan(half) * std::cos(half), 0.05);
}

TEST(ConvexHull, KeepsTheOuterPointsAnticlockwise)
{
    const std::vector<Point2d> hull =
        geom::convexHull({{0, 0}, {4, 0}, {2, 1}, {4, 4}, {2, 4}, {0, 4}, {1, 2}, {4, 0}});
    ASSERT_EQ(hull.size(), 4u);  // the point on the top side and the inner ones left out
    EXPECT_GT(geom::signedArea(hull), 0.0);
    EXPECT_DOUBLE_EQ(std::fabs(geom::signedArea(hull)), 16.0);
    EXPECT_EQ(geom::convexHull({{0, 0}, {1, 1}, {2, 2}}).size(), 2u);  // all on one line
}

} // namespace
