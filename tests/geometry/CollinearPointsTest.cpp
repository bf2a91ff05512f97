// Points that only cut a straight side go; corners, however slight or
// sharp, stay, and a fine curve keeps its shape.

#include "geometry/CollinearPoints.h"
#include "geometry/TouchingLoops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kTolerance = geom::kCollinearTolerance;

geom::Polygons loopOf(std::vector<Point2d> points)
{
    geom::Polygons loops;
    loops.add(std::move(points), false);
    return loops;
}

TEST(CollinearPoints, OnlyPointsWithinTheToleranceOfASideGo)
{
    const struct {
        const char* name;
        std::vector<Point2d> loop;
        std::vector<Point2d> corners;  // empty: nothing dropped
    } cases[] = {
        {"a square whose sides are cut",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1.5}, {3, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}},
         {{0, 0}, {3, 0}, {3, 3}, {0, 3}}},
        // The leftmost point, where the walk round starts, is then a point
        // on a side.
        {"a point cut into the left side a hair to its left",
         {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {-0.5e-6, 1.5}},
         {{0, 0}, {3, 0}, {3, 3}, {0, 3}}},
        {"a point half a grid step off a side",
         {{0, 0}, {5, 0.5e-6}, {10, 0}, {10, 10}, {0, 10}},
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"a point two grid steps off a side", {{0, 0}, {5, 2e-6}, {10, 0}, {10, 10}, {0, 10}}, {}},
        // The tip of a spike of no width lies on the line of both its sides.
        {"a spike turning back along itself",
         {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 20}, {5, 15}, {5, 10}, {0, 10}},
         {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 20}, {5, 10}, {0, 10}}},
        {"a triangle", {{0, 0}, {4, 0}, {0, 3}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<geom::Polygons> result = geom::withoutCollinearPoints(loopOf(c.loop), kTolerance);
        if (c.corners.empty()) {
            EXPECT_FALSE(result);
            continue;
        }
        ASSERT_TRUE(result);
        ASSERT_EQ(result->size(), 1u);
        EXPECT_EQ((*result)[0].points, c.corners);
    }
}

// A circle of 10 mm radius in 100,000 points: each point lies well within
// the tolerance of the line through its neighbours, yet the circle must not
// be flattened point by point into a polygon of a few corners.
TEST(CollinearPoints, AFineCurveStaysWithinTheToleranceOfItself)
{
    std::vector<Point2d> circle;
    constexpr int kPoints = 100000;
    for (int i = 0; i < kPoints; ++i) {
        const double angle = 2 * M_PI * i / kPoints;
        circle.push_back({10 * std::cos(angle), 10 * std::sin(angle)});
    }
    const std::optional<geom::Polygons> result = geom::withoutCollinearPoints(loopOf(circle), kTolerance);
    ASSERT_TRUE(result);
    const std::vector<Point2d>& corners = (*result)[0].points;
    // Chords whose middle lies within a nanometre of the circle are some
    // 9 micrometres long: several thousand of them.
    EXPECT_GT(corners.size(), 3000u);
    EXPECT_LT(corners.size(), static_cast<std::size_t>(kPoints / 4));
    // Every point given lies within the tolerance of the outline left,
    // walked round from the corner it starts with.
    std::size_t first = 0;
    while (first < circle.size() && !(circle[first] == corners[0]))
        ++first;
    ASSERT_LT(first, circle.size());
    std::size_t passed = 0;  // the last corner walked past
    for (std::size_t i = 1; i < circle.size(); ++i) {
        const Point2d& p = circle[(first + i) % circle.size()];
        const Point2d& a = corners[passed];
        const Point2d& b = corners[(passed + 1) % corners.size()];
        EXPECT_LE(distanceToSegment(p, a, b), kTolerance * 1.0001);
        if (p == b)
            ++passed;
    }
    EXPECT_EQ(passed, corners.size() - 1);
}

TEST(TouchingLoops, AHoleAgainstTheOutlinesSideBecomesANotch)
{
    geom::Polygons loops;
    loops.add({{80, 80}, {-80, 80}, {-80, 0}, {-20, 0}, {-20, 19.5}, {0, 19.5}, {20, 19.5}, {20, 0}, {80, 0}}, false);
    loops.add({{0, 19.5}, {-20, 19.5}, {-20, 20}, {0, 20}, {20, 20}, {20, 19.5}}, true);
    const std::optional<geom::Polygons> merged = geom::withTouchingLoopsMerged(loops);
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->size(), 1u);
    EXPECT_FALSE((*merged)[0].isHole);
    EXPECT_EQ((*merged)[0].points.size(), 8u);

    // A hole clear of the outline is left to the caller as it is.
    geom::Polygons apart;
    apart.add({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    apart.add({{2, 2}, {2, 8}, {8, 8}, {8, 2}}, true);
    EXPECT_FALSE(geom::withTouchingLoopsMerged(apart));
}

} // namespace
