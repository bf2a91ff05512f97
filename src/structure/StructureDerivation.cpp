#include "structure/StructureDerivation.h"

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
    for (const auto& design : designFaces)
        pieces.insert(*design);
    return pieces.release();
}

} // namespace structure

void CardModel::rebuildStructure()
{
    derivedFaces.clear();
    derivedFaces = structure::derivePieces(designFaces, cardWidth, cardHeight);
    if (!derivedFrom_)
        derivedFrom_ = std::make_unique<structure::DerivationSource>();
    derivedFrom_->record(designFaces, cardWidth, cardHeight, derivedFaces);
}

bool CardModel::structureIsCurrent() const
{
    return derivedFrom_ && derivedFrom_->isCurrent(designFaces, cardWidth, cardHeight, derivedFaces);
}

void CardModel::bringStructureUpToDate()
{
    if (!structureIsCurrent())
        rebuildStructure();
}

void CardModel::rebuildStructureAfterAppend()
{
    if (!derivedFrom_ || !derivedFrom_->isOneFaceBehind(designFaces, cardWidth, cardHeight, derivedFaces)) {
        rebuildStructure();
        return;
    }
    structure::DerivedPieces pieces(cardWidth, cardHeight, derivedFaces.size() + 1);
    pieces.adopt(std::move(derivedFaces));
    pieces.keepTrianglesCurrent(true);
    pieces.insert(*designFaces.back());
    derivedFaces = pieces.release();
    derivedFrom_->recordAppended(designFaces, derivedFaces);
}
