#pragma once

#include "geometry/Points.h"
#include "pattern/PatternLines.h"

#include <vector>

// One continuous stroke of a cutting machine: the blade (or pen) goes down at
// the first point and follows the points; a closed path returns to its first
// point at the end. Points are in sheet coordinates (mm).
struct CutPath {
    LineType type = CutLine;
    std::vector<Point2d> points;  // at least two; a closed path does not repeat its first point
    bool closed = false;
};

// Ends of pattern lines closer than this are the same point of a path.
inline constexpr double kPathJoinTolerance = 1e-6;

// The pattern's lines of each type joined end to end into the fewest
// continuous paths that draw every line exactly once: a chain that comes
// back to where it started is one closed path, and where lines branch the
// paths run on through the branch point in pairs. Paths of one type never
// take a line of another. The paths come in the order of their first line
// in `segments`.
std::vector<CutPath> joinSegments(const std::vector<PatternSegment>& segments);

// The lines a path draws, in its order, the closing one last.
std::vector<PatternSegment> segmentsOf(const CutPath& path);
