#include "structure/StructureDerivation.h"

#include "model/Clipping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace structure {
namespace {

constexpr double kSamePlaneTolerance = 1e-5;

struct Box {
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = std::numeric_limits<double>::lowest();

    bool empty() const { return minX > maxX; }

    // True only when the two boxes share some area; boxes that merely touch
    // cannot take area from each other.
    bool overlaps(const Box& o) const
    {
        return !empty() && !o.empty() && minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
    }
};

Box boundsOf(const geom::Polygons& loops)
{
    Box b;
    for (const auto& loop : loops)
        for (const Point2d& p : loop->points) {
            b.minX = std::min(b.minX, p.x);
            b.minY = std::min(b.minY, p.y);
            b.maxX = std::max(b.maxX, p.x);
            b.maxY = std::max(b.maxY, p.y);
        }
    return b;
}

struct Plane {
    PlaneKind kind;
    double offset;
};

} // namespace

geom::Polygons sheetRectangle(int cardWidth, int cardHeight)
{
    const double hw = cardWidth * 0.5;
    const double h = cardHeight;
    geom::Polygons sheet;
    sheet.add({{-hw, -h}, {hw, -h}, {hw, h}, {-hw, h}}, false);
    return sheet;
}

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
        piece->tessellate();
        if (piece->triangles.empty()) {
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
    for (const auto& face : derived)
        if (onPlane(face))
            united.loops = geom::unite(united.loops, face->loops);
    std::erase_if(derived, onPlane);
    // The clipper may hand back parts that run along each other's edges
    // (an island lying against the edge of the hole around it) as separate
    // outlines; uniting the result once more joins them. One outline is
    // settled already.
    if (united.loops.outlineCount() >= 2)
        united.loops = geom::unite(united.loops, geom::Polygons());

    if (united.loops.outlineCount() == 1) {
        auto piece = std::make_unique<Face>(kind, offset);
        piece->loops = std::move(united.loops);
        piece->tessellate();
        derived.push_back(std::move(piece));
        return;
    }
    for (auto& piece : splitIntoPieces(united))
        derived.push_back(std::move(piece));
}

FaceList splitIntoPieces(const Face& united)
{
    std::vector<const geom::Polygon*> holes;
    FaceList pieces;
    for (const auto& loop : united.loops) {
        if (loop->isHole) {
            holes.push_back(loop.get());
        } else {
            auto piece = std::make_unique<Face>(united.kind, united.offset);
            piece->loops.add(loop->points, false);
            pieces.push_back(std::move(piece));
        }
    }

    for (auto& piece : pieces) {
        for (const geom::Polygon* hole : holes) {
            geom::Polygons holeOnly;
            holeOnly.add(hole->points, false);
            geom::Polygons cut = geom::difference(piece->loops, holeOnly);
            // A hole that swallows the whole piece surrounds it: the piece is
            // an island standing inside that hole and keeps its area.
            if (cut.empty())
                continue;
            piece->loops = std::move(cut);
        }
        piece->tessellate();
    }
    return pieces;
}

} // namespace structure

void CardModel::rebuildStructure()
{
    derivedFaces.clear();
    const geom::Polygons sheet = structure::sheetRectangle(cardWidth, cardHeight);
    for (const auto& design : designFaces)
        structure::insertDerivedFace(derivedFaces, *design, sheet);
}
