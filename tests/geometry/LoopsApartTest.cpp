/*
 * Checks geom::lieApart, which tells whether two sets of loops share no point, against hand-made
 * pairs tried in both argument orders. It also checks that a limit on side pairs makes the answer
 * fall back to not apart. Every loop is added with its hole flag unset, so the hole cases here are
 * holes by nesting alone.
 */
#include "geometry/LoopsApart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using geom::Polygons;

// Adds each ring as an outer loop.
Polygons loops(const std::vector<std::vector<Point2d>>& rings)
{
    Polygons p;
    for (const auto& ring : rings)
        p.add(ring, false);
    return p;
}

// Corners run anticlockwise from (x0, y0).
std::vector<Point2d> square(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

struct Case {
    std::string name;
    Polygons a;
    Polygons b;
    bool apart;
};

// Apart means no common point at all, on the nanometre grid a clip uses:
// touching counts as meeting. The loops that touch start away from where
// they touch, so that the sides alone must tell.
TEST(LoopsApart, TellsLoopsWithNoCommonPoint)
{
    // A 10 mm square with the quarter x 4..10, y 4..10 missing.
    const std::vector<Point2d> lShape{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
    const std::vector<Case> cases{
        {"a gap between", loops({square(0, 0, 10, 10)}), loops({square(11, 0, 20, 10)}), true},
        {"in the notch of an L", loops({lShape}), loops({square(5, 5, 9, 9)}), true},
        {"in a hole", loops({square(0, 0, 10, 10), square(2, 2, 8, 8)}), loops({square(3, 3, 7, 7)}), true},
        {"in the hole of a ring around", loops({square(10, 10, 20, 20)}),
         loops({square(0, 0, 30, 30), square(5, 5, 25, 25)}), true},
        {"a nanometre apart", loops({square(0, 0, 10, 10)}), loops({square(10.000001, 0, 20, 10)}), true},
        {"less than half a nanometre apart", loops({square(0, 0, 10, 10)}), loops({{{20, 10}, {10.0000004, 10}, {10.0000004, 0}, {20, 0}}}), false},
        {"sharing a side", loops({square(0, 0, 10, 10)}), loops({{{20, 2}, {20, 8}, {10, 8}, {10, 2}}}), false},
        {"touching at a corner", loops({square(0, 0, 10, 10)}), loops({{{20, 20}, {10, 20}, {10, 10}, {20, 10}}}), false},
        {"a corner on a side", loops({square(0, 0, 10, 10)}), loops({{{20, 0}, {20, 10}, {10, 5}}}), false},
        {"touching the notch of an L", loops({lShape}), loops({{{9, 9}, {4, 9}, {4, 4}, {9, 4}}}), false},
        {"crossing", loops({square(0, 0, 10, 10)}), loops({square(5, -5, 8, 15)}), false},
        {"inside", loops({square(0, 0, 10, 10)}), loops({square(2, 2, 4, 4)}), false},
        {"on an island in a hole", loops({square(0, 0, 10, 10), square(2, 2, 8, 8), square(4, 4, 6, 6)}),
         loops({square(4.5, 4.5, 5.5, 5.5)}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(geom::lieApart(c.a, c.b), c.apart) << c.name;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(geom::lieApart(c.b, c.a), c.apart) << c.name << ", the other way round";
    }
}

// Past the given number of side pairs the answer is "not known to be apart".
TEST(LoopsApart, GivesUpPastTheLimit)
{
    const Polygons l = loops({{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}});
    const Polygons notch = loops({square(5, 5, 9, 9)});
    // The L has 6 sides and the square 4, so 6 × 4 = 24 side pairs. A limit of 24 lets every pair
    // be checked, while 23 stops one short.
    EXPECT_TRUE(geom::lieApart(l, notch, 24));
    EXPECT_FALSE(geom::lieApart(l, notch, 23));
}

} // namespace
