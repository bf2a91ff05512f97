#pragma once

// The staircase solid of a placed model.

#include "generate/ModelPlacement.h"
#include "generate/StaircaseSolid.h"

namespace generate {

// The smallest staircase of the step's grid that holds the model (see
// staircaseOfField). The model's top is taken at the middle of each column
// and depth cell, seen from above: the same point every column and cell
// stands for, so a side lying on a cell border (a box sized to the step)
// gives exactly its box, and each triangle costs only the cells whose
// middles it covers. A wall thinner than a cell that no middle falls on is
// missed, as a point between the samples would be.
StaircaseSolid staircaseOfModel(const PlacedModel& model, double step);

} // namespace generate
