#pragma once

#include "model/CardModel.h"

// The steps that turn the designed faces into the pieces the real sheet can
// form: each new face is clipped to the sheet, takes its area from every
// earlier piece, and the planes it touched are united and split again.
namespace structure {

// The whole card sheet: back above the fold, base below it.
geom::Polygons sheetRectangle(int cardWidth, int cardHeight);

// These steps leave every piece whose loops they change without triangles;
// tessellateChanged then tessellates each piece once, when all design faces
// are in.
void insertDerivedFace(FaceList& derived, const Face& design, const geom::Polygons& sheet);

// Unites all derived faces lying exactly on the plane and puts back one
// face per connected outline, at the end of the list.
void mergePlane(FaceList& derived, PlaneKind kind, double offset);

// One face per outline of `united`, each with the holes that lie inside it.
FaceList splitIntoPieces(const Face& united);

// Tessellates the pieces that have no triangles yet.
void tessellateChanged(FaceList& derived);

} // namespace structure
