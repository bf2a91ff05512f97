/*
 * Checks that a PointsOnSegments index over a fixed list of integer points reports, through
 * forEachOn, the index of every point on a given closed segment, each exactly once. For each of
 * five point sets, 600 segments are queried, and the sorted indices are compared with a scan of
 * all points using exact 128-bit cross products. The generator is reseeded for each set, so every
 * run repeats the same points and queries.
 */
#include "geometry/PointsOnSegments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

using geom::PointsOnSegments;
using At = PointsOnSegments::At;

// Widening to __int128 keeps the product exact. At ten metres out, differences reach 2e10 units,
// and their product, 4e20, would overflow a 64-bit integer.
__int128 cross(At a, At b, At p)
{
    return static_cast<__int128>(b.x - a.x) * (p.y - a.y) - static_cast<__int128>(b.y - a.y) * (p.x - a.x);
}

// Bounding-box test plus zero cross product gives the closed segment, ends included. When a equals
// b the box shrinks to one point, so only copies of a match.
bool onSegment(At p, At a, At b)
{
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y) && cross(a, b, p) == 0;
}

struct PointSet {
    const char* name;
    std::function<std::vector<At>(std::mt19937&)> make;
};

// Points as clipped rings hold them: spread over a card, crowded a nanometre
// apart, in long collinear runs, piled on one spot, at coordinates of metres.
const PointSet kSets[] = {
    {"spread over a card", [](std::mt19937& rng) {
         std::uniform_int_distribution<std::int64_t> place(-100'000'000, 100'000'000);
         std::vector<At> points;
         for (int i = 0; i < 2000; ++i)
             points.push_back({place(rng) / 1000 * 1000, place(rng) / 1000 * 1000});
         return points;
     }},
    {"a staircase of nanometre steps", [](std::mt19937&) {
         std::vector<At> points;
         for (std::int64_t i = 0; i < 1500; ++i) {
             // Each step adds two points one unit apart along x, then rises one unit.
             points.push_back({40'000'000 + i, 10'000'000 + i});
             points.push_back({40'000'000 + i + 1, 10'000'000 + i});
         }
         points.push_back({0, 0});
         return points;
     }},
    {"collinear runs along an edge and a diagonal", [](std::mt19937&) {
         std::vector<At> points;
         for (std::int64_t i = 0; i < 1000; ++i) {
             points.push_back({-40'000'000 + i, 10'000'000});
             // All points (3i, 7i) lie on one line through the origin, so long segments along it
             // hold many points.
             points.push_back({i * 3, i * 7});
         }
         return points;
     }},
    {"hundreds of points on one spot and a few around", [](std::mt19937& rng) {
         std::uniform_int_distribution<std::int64_t> jitter(-2, 2);
         // The 400 copies of one spot share coordinates, but each index must be reported on its
         // own.
         std::vector<At> points(400, At{5, 5});
         for (int i = 0; i < 400; ++i)
             points.push_back({5 + jitter(rng), 5 + jitter(rng)});
         return points;
     }},
    {"ten metres out", [](std::mt19937& rng) {
         std::uniform_int_distribution<std::int64_t> place(-10'000'000'000, 10'000'000'000);
         std::vector<At> points;
         for (int i = 0; i < 500; ++i)
             points.push_back({place(rng), place(rng)});
         points.push_back({-10'000'000'000, -10'000'000'000});
         points.push_back({10'000'000'000, 10'000'000'000});
         points.push_back({0, 0});
         return points;
     }},
};

// Every segment between two of the points, and from each to a far point,
// finds exactly the points a look at all of them finds, each once.
TEST(PointsOnSegments, FindsWhatALookAtEveryPointFinds)
{
    for (const PointSet& set : kSets) {
        SCOPED_TRACE(set.name);
        // Reseeding per set keeps each set's queries independent of the sets before it.
        std::mt19937 rng(11);
        const std::vector<At> points = set.make(rng);
        const PointsOnSegments index(points);
        std::uniform_int_distribution<std::size_t> pick(0, points.size() - 1);
        for (int query = 0; query < 600; ++query) {
            const At a = points[pick(rng)];
            // Every third segment ends 7 units to the right of a point in the set, usually at no
            // point of the set.
            const At b = query % 3 == 0 ? At{a.x + 7, a.y} : points[pick(rng)];
            std::vector<std::size_t> found;
            index.forEachOn(a, b, [&](std::size_t i) { found.push_back(i); });
            // The index may report in any order. Sorting keeps duplicates, so a point reported
            // twice still fails the comparison.
            std::sort(found.begin(), found.end());
            std::vector<std::size_t> expected;
            for (std::size_t i = 0; i < points.size(); ++i)
                if (onSegment(points[i], a, b))
                    expected.push_back(i);
            ASSERT_EQ(found, expected) << "query " << query;
        }
    }
}

} // namespace
