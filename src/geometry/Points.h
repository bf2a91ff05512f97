#pragma once

#include <algorithm>
#include <cmath>

// The value types every layer computes with: points on the flat sheet, points
// in space, and the triangles the tessellator hands out. Sheet points are
// where a face lies on the flat card (x along the fold, y away from it,
// positive on the back half); model points are where it stands in space (x,
// depth y, height z).

struct Point2d {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const Point2d&, const Point2d&) = default;
};

struct Point3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    friend bool operator==(const Point3d&, const Point3d&) = default;
};

struct Triangle {
    Point2d a;
    Point2d b;
    Point2d c;
};

// Twice the triangle's signed area: positive when its corners turn
// anticlockwise, zero when they lie on one line.
inline double twiceSignedArea(const Triangle& t)
{
    return (t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.b.y - t.a.y) * (t.c.x - t.a.x);
}

// How far the point lies from the segment a-b (from its nearer end when it
// lies beyond one); a segment of no length is its one point.
inline double distanceToSegment(const Point2d& p, const Point2d& a, const Point2d& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double t =
        lengthSquared == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}
