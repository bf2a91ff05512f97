#pragma once

#include "output/CutPaths.h"

#include <vector>

// The order a cutting machine takes a group of paths in, from `pen` (where
// the pen or blade stands when the group begins; on return, where it stops
// at the end). A cut path inside another closed cut path (a window in a
// piece, the counter of a letter) comes before the path around it, so that
// no piece comes loose while parts inside it are still to be cut. Among the
// paths free to go next, the one that starts nearest the pen goes: an open
// path from either end, a closed one from any of its points. The paths come
// back turned and rotated to start where they are cut from.
std::vector<CutPath> orderPaths(std::vector<CutPath> paths, Point2d& pen);

// For each path, the paths that must come before it: the cut paths lying
// inside it, when it is a closed cut path.
std::vector<std::vector<std::size_t>> pathsInside(const std::vector<CutPath>& paths);

// The distance the pen travels lifted when the paths are taken in this order
// as they stand, starting from `pen`.
double penTravel(const std::vector<CutPath>& paths, Point2d pen);
