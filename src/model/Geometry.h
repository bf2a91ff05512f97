#pragma once

#include "geometry/Points.h"

#include <cstdint>

// Where the faces of the card stand: the two kinds of plane, a clicked
// point in both of its forms, and the way back from space to the sheet.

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
