// Loops of many points are cut into strips before they go to the
// tessellator. The triangles must cover exactly the area of the loops by the
// even-odd rule: no gap, no overlap, whatever the shape.

#include "geometry/Clipping.h"
#include "geometry/Tessellation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using geom::Polygons;

// Samples the circle anticlockwise from angle 0 without repeating the first point; with 4 points
// the loop is centre plus (r,0), (0,r), (-r,0), (0,-r).
std::vector<Point2d> circle(Point2d centre, double radius, int points)
{
    std::vector<Point2d> loop;
    for (int k = 0; k < points; ++k) {
        const double a = 2 * std::numbers::pi * k / points;
        loop.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return loop;
}

// Up in steps and down again over a straight side, as a traced outline.
std::vector<Point2d> staircase(int steps, double width, double rise)
{
    // std::min(k, steps - k) makes the height climb one rise per step to the middle and fall
    // again; with steps 4, k = 0..3 gives heights 20, 20+rise, 20+2·rise, 20+rise. Each step adds
    // its two ends at one height, and the loop closes along y = 10.
    std::vector<Point2d> loop;
    for (int k = 0; k < steps; ++k) {
        const double y = 20.0 + rise * std::min(k, steps - k);
        loop.push_back({k * width, y});
        loop.push_back({(k + 1) * width, y});
    }
    loop.push_back({steps * width, 10});
    loop.push_back({0, 10});
    return loop;
}

// Teeth pointing down from a bar, every tooth's tip on one line.
std::vector<Point2d> comb(int teeth)
{
    // Each tooth has a flat tip 0.5 mm wide on y = 0, and the outline then climbs to (2k+1.5, 8).
    // The next tooth's first point is (2k+2.5, 0), so the gaps between teeth are V-shaped and
    // reach up to the bar between y = 8 and 10.
    std::vector<Point2d> loop{{0, 10}};
    for (int k = 0; k < teeth; ++k) {
        loop.push_back({k * 2.0 + 0.5, 0});
        loop.push_back({k * 2.0 + 1.0, 0});
        loop.push_back({k * 2.0 + 1.5, 8});
    }
    loop.push_back({teeth * 2.0, 8});
    loop.push_back({teeth * 2.0, 10});
    return loop;
}

// Corners run anticlockwise from the lower left.
std::vector<Point2d> square(double x, double y, double side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

// The loops are built by a function, so each case makes a fresh Polygons when the test runs.
struct Case {
    const char* name;
    std::function<Polygons()> loops;
};

const Case kCases[] = {
    {"circle of 2000 points", [] {
         Polygons p;
         p.add(circle({0, 0}, 30, 2000), false);
         return p;
     }},
    {"staircase of 4000 points in steps finer than the tolerances", [] {
         Polygons p;
         p.add(staircase(2000, 0.018, 0.01), false);
         return p;
     }},
    {"comb of 200 teeth", [] {
         Polygons p;
         p.add(comb(200), false);
         return p;
     }},
    {"ring of fine circles with a grid of square holes", [] {
         Polygons p;
         p.add(circle({0, 0}, 50, 2000), false);
         for (int i = -5; i < 5; ++i)
             for (int j = -5; j < 5; ++j)
                 p.add(square(i * 6.0 + 1, j * 6.0 + 1, 3), true);
         return p;
     }},
    {"square with a grid of 400 square holes, some on cell borders", [] {
         Polygons p;
         p.add({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, false);
         for (int i = 0; i < 20; ++i)
             for (int j = 0; j < 20; ++j)
                 p.add(square(i * 5.0 + 1, j * 5.0 + 1, 3), true);
         return p;
     }},
    {"square with 40 long slanted slivers as holes", [] {
         Polygons p;
         p.add({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, false);
         // The holes start 1.5 mm apart but each leans 30 mm sideways, so a vertical line can
         // cross up to about twenty of them.
         for (int k = 0; k < 40; ++k) {
             const double x = 1 + 1.5 * k;
             p.add({{x, 1}, {x + 0.3, 1}, {x + 30.3, 59}, {x + 30, 59}}, true);
         }
         return p;
     }},
    {"40 square teeth hanging from a bar, a hole in every tooth", [] {
         Polygons p;
         std::vector<Point2d> teeth{{0, 10}};
         for (int k = 0; k < 40; ++k)
             for (const Point2d& corner : std::vector<Point2d>{{2.0 * k, 8}, {2.0 * k, 0}, {2.0 * k + 1, 0}, {2.0 * k + 1, 8}})
                 teeth.push_back(corner);
         teeth.push_back({80, 10});
         p.add(teeth, false);
         for (int k = 0; k < 40; ++k)
             p.add(square(2.0 * k + 0.25, 3, 0.5), true);
         return p;
     }},
    {"80 diamonds along a diagonal, no gap between them along either axis", [] {
         Polygons p;
         p.add({{-5, -5}, {165, -5}, {165, 165}, {-5, 165}}, false);
         // Each diamond's centre is 2 mm along both axes from the next, and each spans 3 mm on
         // both axes, so their extents overlap. Their nearest points are still apart: (c+1, c+1)
         // lies 2 mm from one centre in the diamond's metric and the half-diagonal is 1.5.
         for (int k = 0; k < 80; ++k) {
             const double c = 2.0 * k;
             p.add({{c - 1.5, c}, {c, c - 1.5}, {c + 1.5, c}, {c, c + 1.5}}, true);
         }
         return p;
     }},
    {"holes touching each other and the outline at corners", [] {
         Polygons p;
         p.add({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, false);
         // The 0.1 mm squares run along the outline's bottom side, and each shares a side with the
         // next. The two 5 mm squares below meet only at (15, 15).
         for (int i = 0; i < 300; ++i)
             p.add(square(0.1 * i, 0, 0.1), true);
         p.add(square(10, 10, 5), true);
         p.add(square(15, 15, 5), true);
         return p;
     }},
    {"outline of 600 points crossing itself (a figure of eight)", [] {
         Polygons p;
         std::vector<Point2d> eight;
         // x = 40 sin t and y = 20 sin 2t pass through the origin at t = 0 and t = π, so the
         // outline crosses itself there.
         for (int k = 0; k < 600; ++k) {
             const double t = 2 * std::numbers::pi * k / 600;
             eight.push_back({40 * std::sin(t), 20 * std::sin(2 * t)});
         }
         p.add(eight, false);
         return p;
     }},
};

// Sums half the cross product of each triangle's two sides, which is positive for anticlockwise
// triangles and negative otherwise.
double triangleArea(const std::vector<Triangle>& triangles)
{
    double sum = 0.0;
    for (const Triangle& t : triangles)
        sum += ((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.b.y - t.a.y) * (t.c.x - t.a.x)) / 2;
    return sum;
}

TEST(LargeLoopTessellation, TrianglesCoverTheLoopsExactly)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Polygons loops = c.loops();
        const std::vector<Triangle> triangles = tessellateLoops(loops);
        ASSERT_FALSE(triangles.empty());

        // Every triangle runs anticlockwise, so the signed areas add up to
        // the covered area only when nothing is covered twice.
        const double area = geom::area(loops);
        // The tolerance is relative, one millionth of the loops' area, so large and small cases
        // are held to the same standard.
        EXPECT_NEAR(triangleArea(triangles), area, 1e-6 * area);
        Polygons covered;
        for (const Triangle& t : triangles) {
            // Zero is allowed, so a degenerate triangle passes here and adds no area.
            ASSERT_GE((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.b.y - t.a.y) * (t.c.x - t.a.x), 0.0);
            covered.add({t.a, t.b, t.c}, false);
        }
        // The union of all triangles is the region they cover. The two differences below measure a
        // gap left in the loops and a spill outside them.
        const Polygons all = geom::uniteClean({&covered});
        EXPECT_LT(geom::area(geom::difference(loops, all)), 1e-6 * area);
        EXPECT_LT(geom::area(geom::difference(all, loops)), 1e-6 * area);
    }
}

} // namespace
