#pragma once

#include "output/CutPaths.h"

#include <cstddef>
#include <vector>

// Which cut paths lie inside which closed cut paths: a path lies inside a
// closed cut when every point of it lies inside the cut's outline or on its
// line (a slit from the outline inwards does; a cut that crosses the
// outline does not), and the closed cut is the larger in area, so that two
// paths never lie inside each other. The verdict does not depend on the
// direction a path runs in or on where a closed path starts, and a mirror
// image of the paths gets the mirror image of it.
//
// For each path, when it is a closed cut path, the cut paths lying inside
// it but in no closed cut that itself lies inside it: the others follow, as
// what lies inside a path that lies inside the cut lies inside the cut too.
// A path is looked for only in the closed cuts around one of its points,
// and each line is compared only with the outline's lines at its height,
// so nested and finely sampled cuts take time about in proportion to their
// points.
std::vector<std::vector<std::size_t>> pathsDirectlyInside(const std::vector<CutPath>& paths);
