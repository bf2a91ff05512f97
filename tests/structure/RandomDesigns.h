#pragma once

#include "model/CardModel.h"

#include <memory>
#include <random>
#include <string>

// Random designs for the checks that must hold for every design: a card of
// an allowed size with its base and back, followed by rectangles and
// polygons (convex, concave, with holes, islands in holes, degenerate ones)
// on a few shared planes, some touching or copying earlier faces, some
// reaching off the sheet. The structure is not derived yet.
namespace testing_support {

std::unique_ptr<CardModel> randomDesign(AppState& app, unsigned seed);

// The card size and the faces as text, to rebuild a failing case by hand.
std::string describeFaces(const CardModel& model, const FaceList& faces);

} // namespace testing_support
