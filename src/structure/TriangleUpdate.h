#pragma once

#include "geometry/Polygon.h"
#include "geometry/Tessellation.h"
#include "model/Face.h"
#include "model/Geometry.h"
#include "structure/Box.h"

#include <vector>

// Keeping the triangles of a large piece current while a face changes a
// small part of it: tessellating a piece with hundreds of holes again takes
// milliseconds, its triangles near the face are few.
namespace structure {

// Pieces with fewer triangles than this are simply tessellated again.
inline constexpr std::size_t kManyTriangles = 64;

// The triangles of a piece after `cutter` (whose box is `cutterBox`) took
// its area: those away from the cutter stay, the area of the others less
// the cutter is tessellated anew.
std::vector<Triangle> trianglesAfterCut(const std::vector<Triangle>& triangles, const geom::Polygons& cutter,
                                        const Box& cutterBox);

// Tessellates a piece: a single convex outline is simply cut into a fan
// from its first corner, anything else goes to the tessellator.
void tessellatePiece(Face& piece, const BetweenParts& betweenParts = {});
// Whether tessellating the piece takes the tessellator (it is anything but
// a single convex outline).
bool needsTessellator(const Face& piece);

// The triangles of a piece grown by `addition`, an area it did not cover.
void addTriangles(std::vector<Triangle>& triangles, const geom::Polygons& addition);

} // namespace structure
