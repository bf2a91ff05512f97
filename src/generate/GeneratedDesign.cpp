#include "generate/GeneratedDesign.h"

// The making of a model's design is watched long work.
#include "model/WorkProgress.h"

#include "generate/DepthPicture.h"
#include "generate/MeshReading.h"
#include "generate/StaircaseFaces.h"
#include "generate/StaircaseFromMesh.h"
#include "generate/WideSteps.h"

#include <QCoreApplication>

#include <cmath>

namespace generate {

namespace {

GeneratedDesign designOfSolid(StaircaseSolid solid, const CardSize& card, const GenerationOptions& options)
{
    GeneratedDesign design;
    // An empty design written as if it were the card would be a failure
    // reported as success.
    if (solid.tops.empty()) {
        design.refusal = QCoreApplication::translate(
                             "GeneratedDesign",
                             "At a step of %1 mm the model makes no step at all: make it larger or the step smaller.")
                             .arg(options.step);
        return design;
    }
    if (options.makeItStand) {
        // Paper too thin to cut is taken out first, so that the braces hold
        // what will be cut.
        WideSolid wide = withWideSteps(solid, card.height, options.minimumWidth);
        design.volumeWidened = static_cast<double>(wide.cellsChanged) * std::pow(wide.solid.step, 3);
        if (wide.solid.tops.empty()) {
            design.refusal = QCoreApplication::translate(
                                 "GeneratedDesign",
                                 "No part of the model is as wide as the narrowest paper that can be cut (%1 mm): "
                                 "make it larger.")
                                 .arg(options.minimumWidth);
            return design;
        }
        StandingSolid standing = makeItStand(wide.solid, card.height, options.minimumWidth);
        design.solid = std::move(standing.solid);
        design.stand = std::move(standing.report);
    } else {
        design.solid = std::move(solid);
    }
    design.faces = facesOf(design.solid);
    return design;
}

GeneratedDesign refused(QString refusal)
{
    GeneratedDesign design;
    design.refusal = std::move(refusal);
    return design;
}

} // namespace

GeneratedDesign designFromModel(const QString& path, const PlacementOptions& placement,
                                const GenerationOptions& options)
{
    const MeshReading reading = readMesh(path);
    if (reading.failure != MeshFailure::None)
        return refused(meshRefusal(path, reading));
    return designFromMesh(reading.mesh, placement, options);
}

GeneratedDesign designFromMesh(const TriangleMesh& mesh, const PlacementOptions& placement,
                               const GenerationOptions& options)
{
    // The stages are reported so that a watcher may show how far the work
    // is and stop it between them (the placement and the solid, then the
    // rest); each is a pure function, so a stop leaves nothing half made.
    constexpr std::size_t kStages = 2;
    reportProgress(WorkStage::MakingDesign, 0, kStages);
    const Placement placed = placeModel(mesh, placement);
    if (placed.failure != PlacementFailure::None) {
        GeneratedDesign design = refused(placementRefusal(placed.failure));
        design.cutTooHigh = placed.failure == PlacementFailure::NothingAboveCut;
        return design;
    }
    StaircaseSolid solid = staircaseOfModel(placed.model, options.step);
    reportProgress(WorkStage::MakingDesign, 1, kStages);
    GeneratedDesign design = designOfSolid(std::move(solid), placement.card, options);
    reportProgress(WorkStage::MakingDesign, kStages, kStages);
    return design;
}

GeneratedDesign designFromPicture(const QString& path, bool invert, const PictureOptions& picture,
                                  const GenerationOptions& options)
{
    const PictureReading reading = readDepthPicture(path, invert);
    if (reading.failure != PictureFailure::None)
        return refused(pictureRefusal(path, reading));
    PictureStaircase staircase = staircaseOfPicture(reading.picture, picture, options.step);
    if (staircase.failure != PicturePlacementFailure::None) {
        GeneratedDesign design = refused(picturePlacementRefusal(staircase.failure));
        design.cutTooHigh = staircase.failure == PicturePlacementFailure::NothingAboveCut;
        return design;
    }
    return designOfSolid(std::move(staircase.solid), picture.card, options);
}

} // namespace generate
