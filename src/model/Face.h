#pragma once

#include "geometry/Polygon.h"
#include "model/Geometry.h"

#include <functional>
#include <vector>

struct PatternEdge;

// Where a sheet point of a face on the given plane stands in space when the
// card is opened to `openingAngle` degrees.
Point3d sheetToModel(PlaneKind kind, double offset, const Point2d& p, int openingAngle);

// One planar piece of the design or of the derived structure.
class Face {
public:
    Face(PlaneKind kind, double offset);
    // A deep copy of the loops and triangles with the plane and the sheet
    // flag; the pattern links stay behind.
    Face(const Face& other);
    Face& operator=(const Face&) = delete;
    virtual ~Face() = default;

    void addLoop(std::vector<Point2d> points, bool hole = false);
    void tessellate();
    // The same, telling `betweenParts` between the parts of a large face
    // (see Tessellation.h); it may stop the work by throwing.
    void tessellate(const std::function<void()>& betweenParts);
    Point3d sheetToModel(const Point2d& p, int openingAngle) const;
    // Drops points of the first loop that lie within 0.01 mm of the point
    // kept before them.
    void removeNearDuplicates();

    std::vector<Triangle> triangles;
    geom::Polygons loops;
    std::vector<PatternEdge*> edges;  // records owned by the model
    PlaneKind kind;
    double offset;
    bool isBaseSheet = false;
};
