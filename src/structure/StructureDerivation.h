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
