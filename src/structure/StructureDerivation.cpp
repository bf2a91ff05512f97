#include "structure/StructureDerivation.h"

#include "model/WorkProgress.h"
#include "structure/DerivationSource.h"
#include "structure/DerivedPieces.h"

namespace structure {

geom::Polygons sheetRectangle(int cardWidth, int cardHeight)
{
    const double hw = cardWidth * 0.5;
    const double h = cardHeight;
    geom::Polygons sheet;
    sheet.add({{-hw, -h}, {hw, -h}, {hw, h}, {-hw, h}}, false);
    return sheet;
}

FaceList derivePieces(const FaceList& designFaces, int cardWidth, int cardHeight)
{
    DerivedPieces pieces(cardWidth, cardHeight, designFaces.size());
    const std::size_t total = designFaces.size();
    std::size_t done = 0;
    for (const auto& design : designFaces) {
        pieces.insert(*design);
        reportProgress(WorkStage::DerivingPieces, ++done, total);
    }
    // The pieces are tessellated last, all of them: stopping meanwhile
    // leaves them aside as well.
    return pieces.release([total] { reportProgress(WorkStage::DerivingPieces, total, total); });
}

}  // namespace structure

namespace {

// Only the structure layer makes the card's record, always of this type.
structure::DerivationSource& sourceOf(DerivationRecord& record)
{
    return static_cast<structure::DerivationSource&>(record);
}

}  // namespace

void CardModel::rebuildStructure()
{
    // Watched work makes the pieces aside first, so that stopping it leaves
    // the pieces and the record of what they were made from as they were;
    // unwatched work lets the old pieces go first and peaks lower.
    if (!WatchedWork::current())
        derivedFaces.clear();
    FaceList pieces = structure::derivePieces(designFaces, cardWidth, cardHeight);
    derivedFaces = std::move(pieces);
    if (!derivedFrom_)
        derivedFrom_ = std::make_unique<structure::DerivationSource>();
    sourceOf(*derivedFrom_).record(designFaces, cardWidth, cardHeight, derivedFaces);
}

bool CardModel::structureIsCurrent() const
{
    return derivedFrom_ && sourceOf(*derivedFrom_).isCurrent(designFaces, cardWidth, cardHeight, derivedFaces);
}

void CardModel::bringStructureUpToDate()
{
    if (structureIsCurrent())
        return;
    if (!derivedFrom_ || !sourceOf(*derivedFrom_).isOneFaceBehind(designFaces, cardWidth, cardHeight, derivedFaces)) {
        rebuildStructure();
        return;
    }
    // The one face is the one step: asked before the pieces are touched, so
    // that stopping here leaves them whole.
    reportProgress(WorkStage::DerivingPieces, 0, 1);
    structure::DerivedPieces pieces(cardWidth, cardHeight, derivedFaces.size() + 1);
    pieces.adopt(std::move(derivedFaces));
    pieces.keepTrianglesCurrent(true);
    pieces.insert(*designFaces.back());
    derivedFaces = pieces.release();
    sourceOf(*derivedFrom_).recordAppended(designFaces, derivedFaces);
}
