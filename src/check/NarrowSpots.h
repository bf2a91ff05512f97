#pragma once

#include "geometry/Polygon.h"

#include <vector>

namespace check {

// A place where the paper of a piece may be narrower than a width: a corner
// facing a side of the same piece across the paper, closer than the reach
// asked for, or two inner corners facing each other that close.
struct NarrowSpot {
    Point2d corner;
    Point2d across;   // the nearest point of the side or corner it faces
    double distance;  // between the two, in mm
    // How far a side of the corner runs along the side it faces (within 15
    // degrees), square to it, in mm: over that stretch the distance is the
    // width of a strip of paper, not a width somewhere along a point of
    // paper narrowing towards the corner. 0 where no side of the corner
    // runs along it.
    double alongSide = 0.0;
    // Where that stretch ends on the side faced.
    Point2d alongEnd;
    // Two inner corners facing each other: the neck between two notches,
    // as wide as the distance.
    bool betweenInnerCorners = false;
    // The corner faces a side (or corner) of its own loop.
    bool ownLoop = false;
};

// The spots of the loops (by the even-odd rule, outlines carrying their hole
// flags) closer than `reach`, through a grid of the sides: for each corner
// the nearest where sides run along each other (or inner corners face) and
// the nearest where they do not. A piece so crowded that its corners have
// more than some sixty sides each within the reach is looked at only up to
// that much work.
std::vector<NarrowSpot> narrowSpots(const geom::Polygons& loops, double reach);

} // namespace check
