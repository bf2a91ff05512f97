#pragma once

// From the pieces of the flat sheet back to the design: which piece lies
// under a sheet point, and which of the user's faces it was made from.

#include "model/CardModel.h"

#include <optional>
#include <vector>

// The derived piece whose paper covers the sheet point (mm, y up); none
// off the pieces. Pieces do not overlap on the sheet, so there is at most one.
std::optional<std::size_t> pieceAt(const CardModel& card, const Point2d& sheetPoint);

// The design faces the piece was made from: the user's faces of its plane
// that share paper with it, in design order. The card sheet is none of them.
std::vector<Face*> designFacesOfPiece(const CardModel& card, std::size_t piece);
