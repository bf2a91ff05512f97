#pragma once

// One call of the GLU tessellator: loops in, plain triangles out. Used by
// the tessellation of faces (Tessellation.h) for every part small enough to
// hand over whole.

#include "geometry/Polygon.h"

#include <vector>

namespace geom {

// The triangles of the loops by the odd winding rule, copies of one closed
// path cancelling in pairs; none when the tessellator fails.
std::vector<Triangle> tessellateWithGlu(const Polygons& loops);

} // namespace geom
