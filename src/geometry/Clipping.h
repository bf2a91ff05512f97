#pragma once

#include "geometry/Polygon.h"

#include <cstdint>
#include <memory>
#include <vector>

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

// A coordinate in the clipper's whole units, rounded as every clip rounds it.
std::int64_t clipperUnits(double mm);

Polygons intersection(const Polygons& subject, const Polygons& clip);
Polygons difference(const Polygons& subject, const Polygons& clip);
Polygons unite(const Polygons& subject, const Polygons& clip);

// Operations on the union of many faces at once. Their parts must be clean:
// loops as these operations return them (outlines anticlockwise, holes
// clockwise, no loop crossing another), which unite where they overlap
// instead of cancelling by the even-odd rule.
Polygons uniteClean(const std::vector<const Polygons*>& parts);
// `subject` (by the even-odd rule) less the union of the clean parts.
Polygons subtractClean(const Polygons& subject, const std::vector<const Polygons*>& clean);
// The union of the clean parts less `clip` (by the even-odd rule).
Polygons subtractFromClean(const std::vector<const Polygons*>& clean, const Polygons& clip);
// What `subject` (by the even-odd rule) has in common with the union of the
// clean parts.
Polygons intersectClean(const Polygons& subject, const std::vector<const Polygons*>& clean);

// Clean loops grown outward by `distance` mm on every side (corners cut
// square); the points are rounded to the clipper's grid.
Polygons grown(const Polygons& clean, double distance);

// Whether the loop `inner` lies inside the loop `outer`; loops of one
// clipping result cross nowhere, and one point of `inner` off the other's
// boundary decides.
bool liesInside(const Polygon& inner, const Polygon& outer);

// The same question asked of one outer loop many times: the loop is carried
// into the clipper's units once.
class LoopInterior {
public:
    explicit LoopInterior(const Polygon& outer);
    ~LoopInterior();
    LoopInterior(const LoopInterior&) = delete;
    LoopInterior& operator=(const LoopInterior&) = delete;

    bool holds(const Polygon& inner) const;

private:
    struct Path;
    std::unique_ptr<Path> path_;
};

// Signed area of one loop (positive when counter-clockwise, y up).
double signedArea(const std::vector<Point2d>& points);

// Area covered by the loops under the even-odd rule.
double area(const Polygons& loops);

} // namespace geom
