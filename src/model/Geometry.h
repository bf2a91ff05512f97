#pragma once

#include <cstdint>

// Small value types shared by the whole program. Sheet points are where a
// face lies on the flat card (x along the fold, y away from it, positive on
// the back half); model points are where it stands in space (x, depth y,
// height z).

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

// Stored as a 32-bit integer in design files; the values are fixed.
enum class PlaneKind : std::int32_t {
    Vertical = 0,   // parallel to the back; the offset is a depth
    Horizontal = 1  // parallel to the base; the offset is a height
};

// One clicked point of the shape being drawn.
struct InputPoint {
    Point3d model;
    Point2d sheet;
};

// The inverse of a face's placement in the 90-degree pose, where all drawing
// and picking happen.
inline Point2d modelToSheet(const Point3d& p)
{
    return {p.x, p.z - p.y};
}
