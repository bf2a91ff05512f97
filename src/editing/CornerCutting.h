#pragma once

#include "model/Geometry.h"

#include <cstddef>
#include <vector>

// One round of corner cutting at 1/4 : 3/4 on the corners of a closed loop
// that lie strictly between the vertices `first` and `second`, walking
// forward; when they are neighbours that way, the rest of the loop is cut
// instead. The two chosen vertices stay, and so does a corner too small to
// be worth two points. Hands the loop back unchanged when the indices are
// equal or outside it.
std::vector<Point2d> cutCorners(const std::vector<Point2d>& loop, std::size_t first, std::size_t second);
