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
const structure::DerivationSource* sourceOf(const CardModel& card)
{
    return static_cast<const structure::DerivationSource*>(card.derivationRecord());
}

structure::DerivationSource* sourceOf(CardModel& card)
{
    return static_cast<structure::DerivationSource*>(card.derivationRecord());
}

}  // namespace

void rebuildStructure(CardModel& card)
{
    // Watched work makes the pieces aside first, so that stopping it leaves
    // the pieces and the record of what they were made from as they were;
    // unwatched work lets the old pieces go first and peaks lower.
    if (!WatchedWork::current())
        card.derivedFaces.clear();
    FaceList pieces = structure::derivePieces(card.designFaces, card.cardWidth, card.cardHeight);
    card.derivedFaces = std::move(pieces);
    if (!card.derivationRecord())
        card.keepDerivationRecord(std::make_unique<structure::DerivationSource>());
    sourceOf(card)->record(card.designFaces, card.cardWidth, card.cardHeight, card.derivedFaces);
}

bool structureIsCurrent(const CardModel& card)
{
    const structure::DerivationSource* source = sourceOf(card);
    return source && source->isCurrent(card.designFaces, card.cardWidth, card.cardHeight, card.derivedFaces);
}

void bringStructureUpToDate(CardModel& card)
{
    if (structureIsCurrent(card))
        return;
    structure::DerivationSource* source = sourceOf(card);
    if (!source || !source->isOneFaceBehind(card.designFaces, card.cardWidth, card.cardHeight, card.derivedFaces)) {
        rebuildStructure(card);
        return;
    }
    // The one face is the one step: asked before the pieces are touched, so
    // that stopping here leaves them whole.
    reportProgress(WorkStage::DerivingPieces, 0, 1);
    structure::DerivedPieces pieces(card.cardWidth, card.cardHeight, card.derivedFaces.size() + 1);
    pieces.adopt(std::move(card.derivedFaces));
    pieces.keepTrianglesCurrent(true);
    pieces.insert(*card.designFaces.back());
    card.derivedFaces = pieces.release();
    source->recordAppended(card.designFaces, card.derivedFaces);
}
