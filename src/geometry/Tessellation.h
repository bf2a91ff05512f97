#pragma once

#include "geometry/Polygon.h"

#include <functional>
#include <vector>

// Told between the parts of a large region, every few dozen parts, where no
// clip or tessellator call is under way: long work may stop there (the hook
// may throw) and lose nothing but the triangles made so far.
using BetweenParts = std::function<void()>;

// Triangulates the loops of a face by the even-odd rule (a loop inside
// another is a hole whatever its flag says). Loops without area give no
// triangles. All triangles come out counter-clockwise (y up).
std::vector<Triangle> tessellateLoops(const geom::Polygons& loops, const BetweenParts& betweenParts = {});

// The same for loops as the clipper hands them back (every outline followed
// by its holes, nothing crossing), which need not be resolved by the
// even-odd rule first. Large loops are cut into strips before they go to the
// tessellator, as they are by `tessellateLoops`.
std::vector<Triangle> tessellateCleanLoops(const geom::Polygons& loops, const BetweenParts& betweenParts = {});
