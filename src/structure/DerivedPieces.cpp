#include "structure/DerivedPieces.h"

#include "geometry/Clipping.h"
#include "geometry/LoopsApart.h"
#include "model/PieceBudget.h"
#include "structure/LocalClipping.h"
#include "structure/StructureDerivation.h"
#include "structure/TriangleUpdate.h"

#include <algorithm>
#include <cmath>

namespace structure {
namespace {

constexpr double kSamePlaneTolerance = 1e-5;

// Pieces with fewer points than this are cut at once.
constexpr std::size_t kLargePiece = 64;

// A face and a piece of more points than this together are not tested for
// lying apart: the test reads all their points, and a piece that large is
// mostly cut with its faces gathered.
constexpr std::size_t kApartTestPoints = 1024;

bool sameLoops(const geom::Polygons& a, const geom::Polygons& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].isHole != b[i].isHole || a[i].points != b[i].points)
            return false;
    return true;
}

std::size_t pointCount(const geom::Polygons& loops)
{
    std::size_t n = 0;
    for (const auto& loop : loops)
        n += loop->points.size();
    return n;
}

// Whether the loops have no more than `limit` points, counted no further.
bool atMostPoints(const geom::Polygons& loops, std::size_t limit)
{
    std::size_t n = 0;
    for (const auto& loop : loops) {
        n += loop->points.size();
        if (n > limit)
            return false;
    }
    return true;
}

// Past this many points, loops that came out of the clipper are not passed
// through it once more only to settle where they start (see below).
constexpr std::size_t kSettledSize = 4096;

// One piece of the plane for each outline of `united`, with the holes that
// lie in it.
std::vector<geom::Polygons> splitIntoOutlines(geom::Polygons united)
{
    const bool settle = pointCount(united) <= kSettledSize;
    // The clipper may hand back parts that run along each other's edges
    // (an island lying against the edge of the hole around it) as separate
    // outlines; uniting the result once more joins them. One outline is
    // settled already.
    if (settle && united.outlineCount() >= 2)
        united = geom::unite(united, geom::Polygons());
    std::vector<geom::Polygons> pieces;
    if (united.outlineCount() == 1) {
        pieces.push_back(std::move(united));
        return pieces;
    }
    bool anyHole = false;
    for (auto& loop : united.release()) {
        anyHole = anyHole || loop->isHole;
        if (!loop->isHole || pieces.empty())
            pieces.emplace_back();
        pieces.back().add(std::move(loop));
    }
    // Cutting a plane's holes out of each of its pieces passes every outline
    // through the clipper once more, which settles its points as they would
    // stand after any later clip.
    if (anyHole && settle)
        for (geom::Polygons& piece : pieces) {
            geom::Polygons outline;
            geom::Polygons holes;
            for (auto& loop : piece.release()) {
                if (loop->isHole) {
                    loop->isHole = false;
                    holes.add(std::move(loop));
                } else {
                    outline.add(std::move(loop));
                }
            }
            piece = geom::difference(outline, holes);
        }
    return pieces;
}

} // namespace

DerivedPieces::DerivedPieces(int cardWidth, int cardHeight, std::size_t expectedPieces)
    : sheet_(sheetRectangle(cardWidth, cardHeight)), grid_(boundsOf(sheet_), expectedPieces)
{
}

std::size_t DerivedPieces::planeOf(PlaneKind kind, double offset)
{
    // An offset that is no number meets no plane, not even its own.
    if (!std::isnan(offset)) {
        const auto found = planeIndex_.find({static_cast<int>(kind), offset});
        if (found != planeIndex_.end())
            return found->second;
        planeIndex_.emplace(std::pair{static_cast<int>(kind), offset}, planes_.size());
    }
    planes_.push_back(Plane{kind, offset, ++clock_, {}, 0});
    return planes_.size() - 1;
}

void DerivedPieces::addPiece(std::size_t plane, std::unique_ptr<Face> face)
{
    const std::size_t id = where_.size();
    PieceBudget::check(++livePieces_);
    Plane& p = planes_[plane];
    where_.push_back({plane, p.pieces.size()});
    if (face->loops.outlineCount() >= 2)
        ++p.torn;
    grid_.insert(id, boundsOfPiece(face->loops));
    Piece added;
    added.face = std::move(face);
    added.id = id;
    p.pieces.push_back(std::move(added));
}

std::unique_ptr<Face> DerivedPieces::takePiece(std::size_t id)
{
    grid_.erase(id);
    --livePieces_;
    Plane& p = planes_[where_[id].plane];
    std::unique_ptr<Face> face = std::move(p.pieces[where_[id].slot].face);
    if (face->loops.outlineCount() >= 2)
        --p.torn;
    return face;
}

void DerivedPieces::loopsChanged(std::size_t id, bool wasTorn)
{
    Face& f = face(id);
    const bool torn = f.loops.outlineCount() >= 2;
    Plane& p = planes_[where_[id].plane];
    if (torn && !wasTorn)
        ++p.torn;
    if (!torn && wasTorn)
        --p.torn;
    grid_.move(id, boundsOfPiece(f.loops));
    piece(id).settled = false;
}

void DerivedPieces::sortByPlace(std::vector<std::size_t>& ids) const
{
    std::sort(ids.begin(), ids.end(), [this](std::size_t a, std::size_t b) {
        const Where& p = where_[a];
        const Where& q = where_[b];
        const std::uint64_t pu = planes_[p.plane].united;
        const std::uint64_t qu = planes_[q.plane].united;
        return pu < qu || (pu == qu && p.slot < q.slot);
    });
}

void DerivedPieces::adopt(FaceList pieces)
{
    for (auto& face : pieces) {
        face->edges.clear();
        const std::size_t plane = planeOf(face->kind, face->offset);
        addPiece(plane, std::move(face));
    }
}

void DerivedPieces::insert(const Face& design)
{
    // The copied triangles are the design face's own: only a face that is
    // degenerate in itself is dropped here, not one lying off the sheet.
    if (design.triangles.empty())
        return;
    geom::Polygons added = geom::intersection(design.loops, sheet_);
    const Box addedBox = boundsOf(added);
    // The design face's own triangles cover what it adds when the sheet
    // takes nothing of it.
    const bool onSheet = boundsOf(sheet_).holds(boundsOf(design.loops));
    cutter_ = nullptr;
    const std::size_t own = planeOf(design.kind, design.offset);

    // Pieces of the new face's own plane are united with it below, which
    // gives the same region as taking the new face's area first. Taking it
    // first would put rounded crossing points on the seam between the two,
    // and a seam a nanometre off can keep the union from closing it.
    std::vector<std::size_t> reached;
    grid_.forEachTouching(addedBox, [&](std::size_t id) {
        if (where_[id].plane != own && grid_.box(id).overlaps(addedBox))
            reached.push_back(id);
    });
    sortByPlace(reached);

    std::vector<std::size_t> remerge;
    const std::size_t addedPoints = pointCount(added);
    for (const std::size_t id : reached) {
        if (defer(id, added, addedBox) || !cutPending(id))
            continue;
        Piece& held = this->piece(id);
        Face& piece = *held.face;
        // A face that passes the piece by, in a gap of its outline or in one
        // of its holes, takes nothing from it. The clip may still start its
        // loops elsewhere; once it has been seen to leave them as they are,
        // such clips are no longer made.
        const bool apart = addedPoints <= kApartTestPoints &&
                           atMostPoints(piece.loops, kApartTestPoints - addedPoints) && geom::lieApart(piece.loops, added);
        if (apart && held.settled)
            continue;
        const bool wasTorn = piece.loops.outlineCount() >= 2;
        geom::Polygons cut = apart ? cutPiece(geom::Polygons(piece.loops), added, addedBox)
                                   : cutPiece(std::move(piece.loops), added, addedBox);
        if (apart && sameLoops(cut, piece.loops)) {
            held.settled = true;
            continue;
        }
        if (cut.empty()) {
            piece.loops = std::move(cut);
            loopsChanged(id, wasTorn);
            takePiece(id);
            continue;
        }
        const bool cutApart = cut.outlineCount() >= 2;
        if (keepTriangles_ && !cutApart && piece.triangles.size() >= kManyTriangles)
            piece.triangles = trianglesAfterCut(piece.triangles, added, addedBox);
        else
            piece.triangles.clear();
        piece.loops = std::move(cut);
        loopsChanged(id, wasTorn);

        const bool otherPlane =
            piece.kind != design.kind || std::fabs(piece.offset - design.offset) > kSamePlaneTolerance;
        const bool listed = std::any_of(remerge.begin(), remerge.end(), [&](std::size_t p) {
            return planes_[p].kind == piece.kind && std::fabs(planes_[p].offset - piece.offset) < kSamePlaneTolerance;
        });
        if (cutApart && otherPlane && !listed)
            remerge.push_back(where_[id].plane);
    }

    uniteWithPlane(own, std::move(added), addedBox, onSheet ? &design.triangles : nullptr);
    for (const std::size_t plane : remerge) {
        splitTornPieces(plane);
        planes_[plane].united = ++clock_;
    }
}

bool DerivedPieces::defer(std::size_t id, const geom::Polygons& added, const Box& addedBox)
{
    // The triangles of a piece changed by a single face are kept current
    // near the face alone; there is nothing to gather then.
    Piece& p = piece(id);
    Face& f = *p.face;
    if (keepTriangles_ || added.size() != 1 || f.loops.outlineCount() != 1)
        return false;
    if (!p.pending && pointCount(f.loops) < kLargePiece)
        return false;
    // A face around the whole piece might take all of it.
    const Box& box = grid_.box(id);
    if (addedBox.holds(box))
        return false;
    if (!cutter_) {
        cutters_.push_back(added);
        cutter_ = &cutters_.back();
    }
    if (!p.pending)
        p.pending = std::make_unique<PendingCuts>(f);
    if (!p.pending->gather(cutter_, addedBox))
        return false;
    f.triangles.clear();
    return true;
}

bool DerivedPieces::cutPending(std::size_t id)
{
    Piece& p = piece(id);
    if (!p.pending)
        return true;
    Face& f = *p.face;
    f.loops = p.pending->cutFrom(std::move(f.loops));
    f.triangles.clear();
    p.pending.reset();
    loopsChanged(id, false);
    // The gathered faces may have taken all of it between them.
    if (f.loops.empty()) {
        takePiece(id);
        return false;
    }
    return true;
}

void DerivedPieces::uniteWithPlane(std::size_t plane, geom::Polygons added, const Box& addedBox,
                                   const std::vector<Triangle>* addedTriangles)
{
    // Uniting the whole plane would join pieces torn apart earlier too.
    splitTornPieces(plane);
    planes_[plane].united = ++clock_;
    if (added.empty())
        return;

    std::vector<std::size_t> met;
    grid_.forEachTouching(addedBox.grown(kReach), [&](std::size_t id) {
        if (where_[id].plane == plane)
            met.push_back(id);
    });
    sortByPlace(met);

    // A piece with faces still to be cut out is left alone by a face lying
    // where those faces or its holes are.
    std::erase_if(met, [&](std::size_t id) {
        const Piece& p = piece(id);
        return p.pending && p.pending->staysOutside(added);
    });
    std::erase_if(met, [&](std::size_t id) { return !cutPending(id); });
    if (!met.empty()) {
        // The pieces' loops near the face, then the face: a union of clean
        // loops, which the clipper made.
        std::vector<geom::Polygons> near;
        near.reserve(met.size());
        int outlines = added.outlineCount();
        for (const std::size_t id : met) {
            near.push_back(nearLoops(face(id).loops, addedBox));
            outlines += near.back().outlineCount();
        }
        std::vector<const geom::Polygons*> parts;
        for (const auto& n : near)
            parts.push_back(&n);
        parts.push_back(&added);
        geom::Polygons united = geom::uniteClean(parts);

        // Outlines that touch or overlap become one; when none did, the
        // pieces stay as they are and the face gives pieces of its own.
        if (united.outlineCount() < outlines) {
            std::vector<std::unique_ptr<geom::Polygon>> far;
            std::vector<std::unique_ptr<Face>> old;
            for (const std::size_t id : met) {
                old.push_back(takePiece(id));
                for (auto& hole : takeFarHoles(old.back()->loops, addedBox))
                    far.push_back(std::move(hole));
            }
            united = putBackHoles(std::move(united), std::move(far));
            // A large piece grown by the face keeps its triangles and gains
            // those of the area the face added.
            if (keepTriangles_ && old.size() == 1 && old.front()->triangles.size() >= kManyTriangles &&
                united.outlineCount() == 1) {
                auto grown = std::make_unique<Face>(planes_[plane].kind, planes_[plane].offset);
                grown->triangles = std::move(old.front()->triangles);
                addTriangles(grown->triangles, geom::difference(added, near.front()));
                grown->loops = std::move(united);
                addPiece(plane, std::move(grown));
                return;
            }
            addPieces(plane, std::move(united));
            return;
        }
    }
    // The face's own loops came out of the clipper already; a large face is
    // not passed through it once more.
    if (pointCount(added) > kSettledSize)
        addPieces(plane, std::move(added), addedTriangles);
    else
        addPieces(plane, geom::unite(added, geom::Polygons()), addedTriangles);
}

void DerivedPieces::splitTornPieces(std::size_t plane)
{
    if (planes_[plane].torn == 0)
        return;
    std::vector<std::size_t> torn;
    for (const Piece& piece : planes_[plane].pieces)
        if (piece.face && piece.face->loops.outlineCount() >= 2)
            torn.push_back(piece.id);
    for (const std::size_t id : torn) {
        std::unique_ptr<Face> face = takePiece(id);
        // A large piece is parted along its outlines as they stand (each
        // followed by its holes); uniting it again would cost as much as
        // the piece and change nothing but where its loops start.
        if (pointCount(face->loops) >= kLargePiece) {
            for (auto& loop : face->loops.release()) {
                if (!loop->isHole) {
                    auto part = std::make_unique<Face>(face->kind, face->offset);
                    part->loops.add(std::move(loop));
                    addPiece(plane, std::move(part));
                } else {
                    planes_[plane].pieces.back().face->loops.add(std::move(loop));
                }
            }
            continue;
        }
        addPieces(plane, geom::unite(face->loops, geom::Polygons()));
    }
}

void DerivedPieces::addPieces(std::size_t plane, geom::Polygons united, const std::vector<Triangle>* sameArea)
{
    std::vector<geom::Polygons> parts = splitIntoOutlines(std::move(united));
    for (geom::Polygons& loops : parts) {
        if (loops.empty())
            continue;
        auto piece = std::make_unique<Face>(planes_[plane].kind, planes_[plane].offset);
        piece->loops = std::move(loops);
        // Triangles of the same area serve a piece that is all of it, and
        // save the tessellator the work.
        if (sameArea && parts.size() == 1 && needsTessellator(*piece))
            piece->triangles = *sameArea;
        else if (keepTriangles_)
            tessellatePiece(*piece);
        addPiece(plane, std::move(piece));
    }
}

FaceList DerivedPieces::release(const std::function<void()>& betweenSteps)
{
    constexpr std::size_t kPiecesPerStep = 256;
    std::size_t tessellated = 0;
    for (std::size_t id = 0; id < where_.size(); ++id)
        if (piece(id).face)
            cutPending(id);

    std::vector<std::size_t> order(planes_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return planes_[a].united < planes_[b].united; });

    FaceList out;
    out.reserve(where_.size());
    for (const std::size_t p : order)
        for (Piece& piece : planes_[p].pieces)
            if (piece.face) {
                // Pieces whose loops changed have no triangles yet.
                if (piece.face->triangles.empty() && !piece.face->loops.empty()) {
                    tessellatePiece(*piece.face, betweenSteps);
                    if (betweenSteps && ++tessellated % kPiecesPerStep == 0)
                        betweenSteps();
                }
                out.push_back(std::move(piece.face));
            }
    planes_.clear();
    planeIndex_.clear();
    where_.clear();
    return out;
}

} // namespace structure
