#pragma once

#include "geometry/Polygon.h"

namespace geom {

// The parts of an area narrower than `width` mm: what shrinking the loops
// (by the even-odd rule) by half the width and growing them back takes
// away. Corners are mitered both ways, so a corner of any angle comes back
// where it was, and a strip wider than the width comes back whole; a strip
// narrower vanishes in the shrinking and does not come back. Parts smaller
// than a hundredth of the width squared are the clipper's rounding and are
// left out.
Polygons narrowParts(const Polygons& loops, double width);

} // namespace geom
