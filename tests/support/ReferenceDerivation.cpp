#include "support/ReferenceDerivation.h"

#include "geometry/Clipping.h"
#include "structure/Box.h"
#include "structure/StructureDerivation.h"

#include <algorithm>
#include <cmath>

namespace reference {
namespace {

constexpr double kSamePlaneTolerance = 1e-5;

using structure::Box;
using structure::boundsOf;

// The union of all parts, united in pairs and then pairs of pairs, so that
// no operand grows to the whole plane before the last step.
geom::Polygons uniteAll(std::vector<geom::Polygons> parts)
{
    if (parts.empty())
        return {};
    if (parts.size() == 1)
        return geom::unite(parts.front(), geom::Polygons());
    while (parts.size() > 1) {
        std::vector<geom::Polygons> next;
        next.reserve((parts.size() + 1) / 2);
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
            next.push_back(geom::unite(parts[i], parts[i + 1]));
        if (parts.size() % 2 == 1)
            next.push_back(std::move(parts.back()));
        parts = std::move(next);
    }
    return std::move(parts.front());
}

struct Plane {
    PlaneKind kind;
    double offset;
};

void mergePlane(FaceList& derived, PlaneKind kind, double offset);
FaceList splitIntoPieces(const Face& united);

void insertDerivedFace(FaceList& derived, const Face& design, const geom::Polygons& sheet)
{
    auto added = std::make_unique<Face>(design);
    added->loops = geom::intersection(added->loops, sheet);
    // The copied triangles are the design face's own: only a face that is
    // degenerate in itself is dropped here, not one lying off the sheet.
    if (added->triangles.empty())
        return;

    const Box addedBox = boundsOf(added->loops);
    std::vector<Face*> vanished;
    std::vector<Plane> remerge;
    for (const auto& piece : derived) {
        // Pieces of the new face's own plane are united with it below, which
        // gives the same region as taking the new face's area first. Taking it
        // first would put rounded crossing points on the seam between the two,
        // and a seam a nanometre off can keep the union from closing it.
        if (piece->kind == added->kind && piece->offset == added->offset)
            continue;
        // A piece the new face cannot reach keeps its loops and triangles.
        if (!addedBox.overlaps(boundsOf(piece->loops)))
            continue;
        piece->loops = geom::difference(piece->loops, added->loops);
        // The clipper drops every part without area, so a piece with loops
        // left would have triangles too. It is tessellated once, when the
        // whole design has been inserted.
        piece->triangles.clear();
        if (piece->loops.empty()) {
            vanished.push_back(piece.get());
            continue;
        }
        const bool cutApart = piece->loops.outlineCount() >= 2;
        const bool otherPlane =
            piece->kind != added->kind || std::fabs(piece->offset - added->offset) > kSamePlaneTolerance;
        const bool listed = std::any_of(remerge.begin(), remerge.end(), [&](const Plane& p) {
            return p.kind == piece->kind && std::fabs(p.offset - piece->offset) < kSamePlaneTolerance;
        });
        if (cutApart && otherPlane && !listed)
            remerge.push_back({piece->kind, piece->offset});
    }

    std::erase_if(derived, [&](const std::unique_ptr<Face>& f) {
        return std::find(vanished.begin(), vanished.end(), f.get()) != vanished.end();
    });

    const PlaneKind kind = added->kind;
    const double offset = added->offset;
    derived.push_back(std::move(added));
    mergePlane(derived, kind, offset);
    for (const Plane& plane : remerge)
        mergePlane(derived, plane.kind, plane.offset);
}

void mergePlane(FaceList& derived, PlaneKind kind, double offset)
{
    Face united(kind, offset);
    const auto onPlane = [&](const std::unique_ptr<Face>& f) { return f->kind == kind && f->offset == offset; };
    std::vector<geom::Polygons> parts;
    for (const auto& face : derived)
        if (onPlane(face))
            parts.push_back(std::move(face->loops));
    std::erase_if(derived, onPlane);
    united.loops = uniteAll(std::move(parts));
    // The clipper may hand back parts that run along each other's edges
    // (an island lying against the edge of the hole around it) as separate
    // outlines; uniting the result once more joins them. One outline is
    // settled already.
    if (united.loops.outlineCount() >= 2)
        united.loops = geom::unite(united.loops, geom::Polygons());

    if (united.loops.outlineCount() == 1) {
        auto piece = std::make_unique<Face>(kind, offset);
        piece->loops = std::move(united.loops);
        derived.push_back(std::move(piece));
        return;
    }
    for (auto& piece : splitIntoPieces(united))
        derived.push_back(std::move(piece));
}

FaceList splitIntoPieces(const Face& united)
{
    std::vector<const geom::Polygon*> holes;
    std::vector<Box> holeBoxes;
    FaceList pieces;
    for (const auto& loop : united.loops) {
        if (loop->isHole) {
            holes.push_back(loop.get());
            holeBoxes.push_back(boundsOf(*loop));
        } else {
            auto piece = std::make_unique<Face>(united.kind, united.offset);
            piece->loops.add(loop->points, false);
            pieces.push_back(std::move(piece));
        }
    }

    for (auto& piece : pieces) {
        const Box pieceBox = boundsOf(piece->loops);
        bool clipped = false;
        bool holeAway = false;
        for (std::size_t i = 0; i < holes.size(); ++i) {
            // A hole away from the piece can neither cut it nor hold it.
            if (!pieceBox.overlaps(holeBoxes[i])) {
                holeAway = true;
                continue;
            }
            geom::Polygons holeOnly;
            holeOnly.add(holes[i]->points, false);
            geom::Polygons cut = geom::difference(piece->loops, holeOnly);
            // A hole that swallows the whole piece surrounds it: the piece is
            // an island standing inside that hole and keeps its area.
            if (cut.empty())
                continue;
            piece->loops = std::move(cut);
            clipped = true;
        }
        // Taking a hole away from afar still passes the outline through the
        // clipper once, which drops points lying on a straight side; keep
        // that outline exactly as such a pass leaves it.
        if (holeAway && !clipped)
            piece->loops = geom::difference(piece->loops, geom::Polygons());
    }
    return pieces;
}

void tessellateChanged(FaceList& derived)
{
    for (const auto& face : derived)
        if (face->triangles.empty())
            face->tessellate();
}

} // namespace

FaceList deriveFaceByFace(const FaceList& designFaces, int cardWidth, int cardHeight)
{
    FaceList derived;
    const geom::Polygons sheet = structure::sheetRectangle(cardWidth, cardHeight);
    for (const auto& design : designFaces)
        insertDerivedFace(derived, *design, sheet);
    tessellateChanged(derived);
    return derived;
}

} // namespace reference
