#pragma once

#include "geometry/Polygon.h"

namespace geom {

// The parts of an area narrower than `width` mm: what shrinking the loops
// (by the even-odd rule) by half the width and growing them back takes
// away. The shrinking keeps half the width from every side and corner, so a
// strip or a neck narrower than the width parts there; the growing mitres
// its corners, so an outer corner of any angle comes back where it was and
// paper wider than the width comes back whole. Parts smaller than a
// hundredth of the width squared are rounding and are left out.
Polygons narrowParts(const Polygons& loops, double width);

// What of an area a disc `width` mm across, moving inside it, does not
// reach: what shrinking by half the width and growing back with round
// corners takes away. Unlike the narrow parts, tips and corners lose their
// points too, and what is left meets the sides of a notch smoothly.
Polygons outOfReach(const Polygons& loops, double width);

} // namespace geom
