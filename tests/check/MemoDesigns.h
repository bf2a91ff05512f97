#pragma once

// Designs and edits on which the memos of the design check are tried.

#include "designfile/DesignFile.h"
#include "model/CardModel.h"
#include "structure/StructureDerivation.h"
#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"

#include <QDir>

#include <memory>

namespace memo_designs {

inline std::unique_ptr<CardModel> sample(AppState& app, const char* file)
{
    RecordingUserInterface ui;
    return readDesign(QDir(VORNEL_SAMPLE_DATA).filePath(file), app, ui);
}

// A top of two pads joined along the front's fold by a neck `neck` mm wide,
// above a front at depth 10.
inline std::unique_ptr<CardModel> neckCard(AppState& app, double neck)
{
    using testing_support::appendFace;
    using testing_support::appendRect;
    using testing_support::makeFace;
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    appendFace(*model, makeFace(PlaneKind::Horizontal, 20,
                                {{-23, 10}, {23, 10}, {23, 20}, {3, 20}, {3, 10 + neck}, {-3, 10 + neck},
                                 {-3, 20}, {-23, 20}}));
    appendRect(*model, PlaneKind::Vertical, 10, -23, -10, 23, 10);
    rebuildStructure(*model);
    return model;
}

// The face moved sideways by `dx` mm, and the pieces derived again.
inline void moveFace(CardModel& model, std::size_t index, double dx)
{
    Face& face = *model.designFaces.at(index);
    for (auto& loop : face.loops)
        for (Point2d& p : loop->points)
            p.x += dx;
    face.tessellate();
    rebuildStructure(model);
}

} // namespace memo_designs
