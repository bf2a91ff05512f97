#pragma once

#include "pattern/PatternGeneration.h"
#include "pattern/EdgeDataHolder.h"
#include "support/ModelBuilders.h"
#include "structure/StructureDerivation.h"

#include <memory>
#include <vector>

// Small designs whose cutting patterns the pattern and output tests know by
// heart. Each returns a 160 x 80 card with its structure derived.
namespace testing_support {

// The lines every output draws for the model as it stands: its pattern
// generated, then collected.
inline std::vector<PatternSegment> patternLinesOf(CardModel& model)
{
    generatePattern(model);
    CEdgeDataHolder holder;
    holder.collectFromModel(model);
    std::vector<PatternSegment> lines;
    for (const auto& segment : holder.segments())
        lines.push_back(*segment);
    return lines;
}

// A box step: a top at height 20 over sheet x -20..20, y 0..20 and a front
// at depth 20 over x -20..20, y -20..0.
inline std::unique_ptr<CardModel> boxStepCard(AppState& app)
{
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    appendRect(*model, PlaneKind::Horizontal, 20, -20, 0, 20, 20);
    appendRect(*model, PlaneKind::Vertical, 20, -20, -20, 20, 0);
    rebuildStructure(*model);
    return model;
}

// A window opened in the back over x -10..10, y 20..40: its flap lies
// horizontal at the height of the window's lower edge.
inline std::unique_ptr<CardModel> windowCard(AppState& app)
{
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    appendRect(*model, PlaneKind::Horizontal, 20, -10, 20, 10, 40);
    rebuildStructure(*model);
    return model;
}

} // namespace testing_support
