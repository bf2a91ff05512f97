#pragma once

#include "model/CardModel.h"

// The derivation exactly as the structure is defined, face by face in
// design order: every face is clipped to the sheet, takes its area from
// every piece derived so far, and the planes it touched are united and split
// again. Slow (each face meets every piece before it), but plain; the
// program's own derivation must give the same pieces.
namespace reference {

// The derived pieces of the design faces on a card of the given size, in
// the order of the face-by-face derivation, tessellated.
FaceList deriveFaceByFace(const FaceList& designFaces, int cardWidth, int cardHeight);

} // namespace reference
