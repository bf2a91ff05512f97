#pragma once

// Splitting the rings of a clipping result where they touch themselves, so
// that every loop the kernel hands out is simple.

#include <polyclipping/clipper.hpp>

namespace geom::clipping {

// Puts every corner of a ring that lies on one of its own sides into that
// side as well, then splits every ring where it passes through one point
// twice: touching parts come out as separate loops, never as one loop
// pinched at a point.
void splitTouchingRings(ClipperLib::Paths& paths);

} // namespace geom::clipping
