#pragma once

// The design faces that fold into a staircase solid.

#include "generate/StaircaseSolid.h"
#include "model/Face.h"

#include <memory>
#include <vector>

namespace generate {

// The solid's treads as faces on horizontal planes and its risers as faces
// on vertical planes. All that one plane holds is united across the columns
// first, so a column that continues its neighbour's profile continues its
// pieces, and a box against the back is one top face and one front face.
// Each face is one outline with its holes, tessellated, in sheet
// coordinates; planes come lowest tread first, then the risers from the
// back forwards.
std::vector<std::unique_ptr<Face>> facesOf(const StaircaseSolid& solid);

} // namespace generate
