#pragma once

#include "model/Polygon.h"

#include <vector>

// Triangulates the loops of a face by the even-odd rule (a loop inside
// another is a hole whatever its flag says). Loops without area give no
// triangles. All triangles come out counter-clockwise (y up).
std::vector<Triangle> tessellateLoops(const geom::Polygons& loops);
