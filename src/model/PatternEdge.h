#pragma once

#include "model/Geometry.h"
#include "model/LineTypes.h"

class Face;

// One segment of the cutting pattern in the 90-degree pose, with the derived
// faces of each kind that run along it.
struct PatternEdge {
    Face* verticalFace = nullptr;
    Face* horizontalFace = nullptr;
    LineType kind = CutLine;
    Point3d start;
    Point3d end;
};
