#pragma once

#include "model/CardModel.h"

// Turning the designed faces into the pieces the real sheet can form. The
// derivation is defined face by face in design order: each face, clipped to
// the sheet, takes its area from every earlier piece of another plane, and
// the planes it touched are united and split again (DerivedPieces).
namespace structure {

// The whole card sheet: back above the fold, base below it.
geom::Polygons sheetRectangle(int cardWidth, int cardHeight);

// The pieces of the design faces on a card of the given size, tessellated.
FaceList derivePieces(const FaceList& designFaces, int cardWidth, int cardHeight);

} // namespace structure

// Derives the card's physical pieces (`derivedFaces`) from its design faces.
void rebuildStructure(CardModel& card);
// Whether the card's pieces were derived from its design faces and its size
// as they stand. Moves, drags and scaling of the selection and the shift of
// a paste change faces without deriving, to stay quick while the user
// works; whatever shows or writes the pieces asks first.
bool structureIsCurrent(const CardModel& card);
// Derives the pieces again when they are not current. When they stand
// derived from the design faces but the last (one face was appended), that
// face is inserted into them alone (it takes its area from the pieces it
// reaches and joins those of its plane); otherwise all is derived anew.
void bringStructureUpToDate(CardModel& card);
