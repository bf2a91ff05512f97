#pragma once

#include "geometry/Polygon.h"

// Whether two sets of clean loops share no point at all, judged on their
// corners as the clipper sees them (rounded to its whole units): no side of
// one meets a side of the other, not even at an end, and no loop of either
// lies inside the other by the even-odd rule. A clip of one by the other
// then has nothing to add or take away.
namespace geom {

// Gives up (false) when the loops have more than `maxSidePairs` pairs of
// sides between them whose boxes meet: the clip is cheaper then.
bool lieApart(const Polygons& a, const Polygons& b, std::size_t maxSidePairs = 4096);

} // namespace geom
