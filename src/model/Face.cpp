/*
 * Places a face's sheet points in space and keeps its triangles in step with its loops: adding a
 * loop triangulates again at once, while the two tessellate calls do it on request.
 */
#include "model/Face.h"

#include "geometry/Tessellation.h"

#include <cmath>

Point3d sheetToModel(PlaneKind kind, double offset, const Point2d& p, int openingAngle)
{
    const double theta = openingAngle * 3.14159265358979 / 180.0;
    double g = 0.0;
    double h = 0.0;
    // At 90 degrees (cos 0, sin 1) a vertical face sends sheet y to z = offset + y at depth
    // offset, a horizontal one to y = offset - y at height offset; either way z - y gives sheet y
    // back.
    if (kind == PlaneKind::Vertical) {
        g = offset + p.y;
        h = offset;
    } else {
        g = offset;
        h = offset - p.y;
    }
    return {p.x, std::cos(theta) * g + h, std::sin(theta) * g};
}

Face::Face(PlaneKind k, double off) : kind(k), offset(off) {}

Face::Face(const Face& other)
    : triangles(other.triangles),
      loops(other.loops),
      kind(other.kind),
      offset(other.offset),
      isBaseSheet(other.isBaseSheet)
{
}

void Face::addLoop(std::vector<Point2d> points, bool hole)
{
    loops.add(std::move(points), hole);
    tessellate();
}

void Face::tessellate()
{
    triangles = tessellateLoops(loops);
}

void Face::tessellate(const std::function<void()>& betweenParts)
{
    triangles = tessellateLoops(loops, betweenParts);
}

Point3d Face::sheetToModel(const Point2d& p, int openingAngle) const
{
    return ::sheetToModel(kind, offset, p, openingAngle);
}

void Face::removeNearDuplicates()
{
    if (loops.empty())
        return;
    std::vector<Point2d>& points = loops[0].points;
    const std::vector<Point2d> original = std::move(points);
    points.clear();
    for (const Point2d& p : original) {
        if (points.empty() || std::hypot(p.x - points.back().x, p.y - points.back().y) >= 0.01)
            points.push_back(p);
    }
}
