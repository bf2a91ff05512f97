#pragma once

#include "model/Polygon.h"

// Boolean operations on the loops of faces. Every contour of either operand
// takes part by the even-odd rule (the hole flags of the operands are not
// consulted); every contour of the result carries a hole flag. Results list
// each outline followed by its holes; an outline standing inside a hole (an
// island) follows after the holes of the outline around it.
//
// Coordinates are carried into the integer clipper at a fixed scale of one
// unit per nanometre (kClipperUnitsPerMm). Vertices of the result that come
// straight from an operand keep that operand's exact floating-point values,
// and a new crossing point takes each coordinate it shares with an operand
// vertex from that vertex, so grid points (also where grid lines cross)
// survive any number of clips bit for bit; only the remaining coordinates of
// new crossing points are rounded to the nanometre.
namespace geom {

inline constexpr double kClipperUnitsPerMm = 1e6;

Polygons intersection(const Polygons& subject, const Polygons& clip);
Polygons difference(const Polygons& subject, const Polygons& clip);
Polygons unite(const Polygons& subject, const Polygons& clip);

// Signed area of one loop (positive when counter-clockwise, y up).
double signedArea(const std::vector<Point2d>& points);

// Area covered by the loops under the even-odd rule.
double area(const Polygons& loops);

} // namespace geom
