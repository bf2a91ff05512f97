#pragma once

#include "geometry/Points.h"

#include <vector>

namespace geom {

// The smallest convex loop around the points, anticlockwise, without points
// on its sides; fewer than three points where they all lie on one line.
std::vector<Point2d> convexHull(std::vector<Point2d> points);

} // namespace geom
