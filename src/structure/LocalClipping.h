#pragma once

#include "geometry/Polygon.h"
#include "structure/Box.h"

#include <memory>
#include <vector>

// Clipping a piece against a face that reaches only part of it. A piece may
// hold a great many holes (the back with a window for every flap): those
// away from the face cannot change, so only the piece's outlines and the
// holes near the face go through the clipper, and the others are put back
// into the outline they lie in afterwards.
namespace structure {

// Loops this close to a face count as reaching it: crossing points are
// rounded to the nanometre, and a hole that merely touches the face must
// be merged with the hole the face makes.
inline constexpr double kReach = 1e-5;

bool isNear(const geom::Polygon& loop, const Box& box);

// Copies of the loops of `loops` near `box`: its outlines and the holes
// reaching the box.
geom::Polygons nearLoops(const geom::Polygons& loops, const Box& box);

// The holes of `loops` away from `box`, taken out of it.
std::vector<std::unique_ptr<geom::Polygon>> takeFarHoles(geom::Polygons& loops, const Box& box);

// Puts holes taken away from a piece back into the clipped result: each
// after the holes of the outline it lies in.
geom::Polygons putBackHoles(geom::Polygons result, std::vector<std::unique_ptr<geom::Polygon>> far);

// `piece` less `cutter`, whose box is `cutterBox`.
geom::Polygons cutPiece(geom::Polygons piece, const geom::Polygons& cutter, const Box& cutterBox);

} // namespace structure
