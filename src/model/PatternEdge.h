#pragma once

#include "model/Geometry.h"

#include <cstdint>

class Face;

enum class LineKind : std::int32_t { Mountain = 0, Valley = 1, Cut = 2 };

// One segment of the cutting pattern in the 90-degree pose, with the derived
// faces of each kind that run along it.
struct PatternEdge {
    Face* verticalFace = nullptr;
    Face* horizontalFace = nullptr;
    LineKind kind = LineKind::Cut;
    Point3d start;
    Point3d end;
};
