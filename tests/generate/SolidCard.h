#pragma once

// The card a staircase solid's faces make on a 160 x 80 mm card: derived,
// its pattern made, ready for the design check.

#include "generate/StaircaseFaces.h"
#include "generate/StaircaseSolid.h"

#include "editing/FacesFromOutlines.h"
#include "model/CardModel.h"
#include "pattern/PatternGeneration.h"
#include "structure/StructureDerivation.h"

#include <memory>

namespace testing_support {

inline constexpr int kSolidCardWidth = 160;
inline constexpr int kSolidCardHeight = 80;

inline std::unique_ptr<CardModel> cardOf(AppState& app, const generate::StaircaseSolid& solid)
{
    auto card = std::make_unique<CardModel>(app, kSolidCardWidth, kSolidCardHeight);
    rebuildStructure(*card);
    addDesignFaces(*card, generate::facesOf(solid));
    rebuildStructure(*card);
    generatePattern(*card);
    return card;
}

} // namespace testing_support
