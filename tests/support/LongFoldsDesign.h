#pragma once

#include "model/AppState.h"
#include "structure/StructureDerivation.h"
#include "model/CardModel.h"
#include "support/ModelBuilders.h"

#include <memory>

namespace testing_support {

// A card 10 m wide with 25 rows of box steps 9 m wide: some 400 m of folds,
// 1,175,000 dashes of 0.1 mm with gaps of 0.1 mm (more than a file for a
// cutting machine may take), a tenth as many of 1 mm with gaps of 1 mm.
inline std::unique_ptr<CardModel> longFoldsCard(AppState& app)
{
    auto model = std::make_unique<CardModel>(app, 10000, 10000);
    rebuildStructure(*model);
    for (int row = 0; row < 25; ++row) {
        const double d = 300 + 350.0 * row;
        const double band = 150;
        appendRect(*model, PlaneKind::Horizontal, d + band, -4500, d, 4500, d + band);
        appendRect(*model, PlaneKind::Vertical, d + band, -4500, d - band, 4500, d);
    }
    return model;
}

} // namespace testing_support
