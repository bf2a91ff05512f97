#pragma once

#include "geometry/Polygon.h"

#include <optional>

namespace geom {

// The loops as one area by the even-odd rule where two of them meet at a
// point (on the clipper's grid): a hole whose side runs along a side of the
// outline (a cut-out made by two clips, each leaving its part against the
// other's side) becomes a notch of the outline, as the paper between them
// has no width; the points that only cut a side exactly on its line go.
// Nothing when no two loops meet at a point, which is what most pieces are.
std::optional<Polygons> withTouchingLoopsMerged(const Polygons& loops);

} // namespace geom
