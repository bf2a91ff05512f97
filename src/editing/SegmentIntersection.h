#pragma once

#include "model/Geometry.h"

// Whether the segments p1-p2 and p3-p4 cross. With `touchingCounts`, an end
// lying on the other segment (and collinear overlap) counts as crossing.
bool segmentsIntersect(const Point2d& p1, const Point2d& p2, const Point2d& p3, const Point2d& p4,
                       bool touchingCounts);
