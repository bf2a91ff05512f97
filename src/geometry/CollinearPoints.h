#pragma once

#include "geometry/Clipping.h"
#include "geometry/Polygon.h"

#include <optional>

namespace geom {

// The loops without the points that only cut a straight side into pieces:
// every point dropped lies within `tolerance` mm of the straight side that
// now runs past it, between its ends, so the outline moves by no more than
// that anywhere (a fine curve is not flattened point by point). A side cut
// into one piece or a thousand gives the same corners. Nothing when no
// point is dropped; a loop with fewer than three corners left (all of it on
// one line) is kept as it was.
std::optional<Polygons> withoutCollinearPoints(const Polygons& loops, double tolerance);

// One step of the clipper's grid in mm: a point cut into a straight side and
// rounded to the grid lies that close to it.
inline constexpr double kCollinearTolerance = 1.0 / kClipperUnitsPerMm;

} // namespace geom
