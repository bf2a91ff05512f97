#pragma once

#include "model/Geometry.h"

#include <vector>

class CardModel;

// The points the card reaches in space when opened to `openingAngle` degrees:
// the corners of the base and the back, and every corner of the drawn faces
// and of the derived pieces, so that a pop-up piece standing out of the card
// counts as much as the card itself.
std::vector<Point3d> cardExtentPoints(const CardModel& card, int openingAngle);
