#include "editing/PieceFaces.h"

#include "geometry/Clipping.h"

#include <cmath>

namespace {

// Faces whose planes lie closer than this stand on one plane.
constexpr double kSamePlane = 1e-5;
// Less shared paper than this (mm²) is a touch along an edge, not paper.
constexpr double kSharedArea = 1e-6;

bool covers(const Face& piece, const Point2d& p)
{
    // Even-odd over the loops: inside the outline and in none of its holes.
    bool inside = false;
    for (const auto& loop : piece.loops)
        if (geom::encloses(*loop, p))
            inside = !inside;
    return inside;
}

}  // namespace

std::optional<std::size_t> pieceAt(const CardModel& card, const Point2d& sheetPoint)
{
    for (std::size_t i = 0; i < card.derivedFaces.size(); ++i)
        if (covers(*card.derivedFaces[i], sheetPoint))
            return i;
    return std::nullopt;
}

std::vector<Face*> designFacesOfPiece(const CardModel& card, std::size_t piece)
{
    std::vector<Face*> faces;
    if (piece >= card.derivedFaces.size())
        return faces;
    const Face& made = *card.derivedFaces[piece];
    for (const auto& face : card.designFaces) {
        if (face->isBaseSheet || face->kind != made.kind || std::abs(face->offset - made.offset) > kSamePlane)
            continue;
        if (geom::area(geom::intersection(face->loops, made.loops)) > kSharedArea)
            faces.push_back(face.get());
    }
    return faces;
}
