#pragma once

#include "model/CardModel.h"
#include "structure/Box.h"
#include "structure/BoxGrid.h"
#include "structure/PendingCuts.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace structure {

// The pieces of the sheet while design faces are inserted one after the
// other, each as the derivation defines it: the new face, clipped to the
// sheet, takes its area from every piece of another plane; its own plane is
// united and split again, and so is every plane it cut apart; those planes
// then stand last, in that order.
//
// The work is kept to what each face reaches: pieces are found through a
// grid over their boxes, a piece with many holes is clipped with only the
// holes near the face, and a plane is united only where the face meets it.
// A plane's pieces stand together in the list; the planes are ordered by
// when they were last united.
class DerivedPieces {
public:
    DerivedPieces(int cardWidth, int cardHeight, std::size_t expectedPieces);

    // Continues from the pieces of an earlier derivation, in their order.
    void adopt(FaceList pieces);
    // While set, every piece that changes is tessellated again at once (only
    // near the face where it is large); otherwise all changed pieces are
    // tessellated once, by `release`.
    void keepTrianglesCurrent(bool keep) { keepTriangles_ = keep; }
    void insert(const Face& design);
    // The pieces in order, each tessellated. `betweenSteps`, when given, is
    // told every few hundred pieces and between the parts of a large one
    // (see BetweenParts in Tessellation.h).
    FaceList release(const std::function<void()>& betweenSteps = {});

private:
    std::size_t livePieces_ = 0;  // held, not yet taken

    struct Piece {
        std::unique_ptr<Face> face;  // none once the piece is gone
        std::size_t id = 0;
        // Faces that have taken their area from a large piece without
        // tearing it apart, not yet cut out of its loops.
        std::unique_ptr<PendingCuts> pending;
        // A clip by a face lying apart from it was seen to leave its loops
        // exactly as they are.
        bool settled = false;
    };
    struct Plane {
        PlaneKind kind;
        double offset;
        std::uint64_t united = 0;  // when last united
        std::vector<Piece> pieces;
        std::size_t torn = 0;      // pieces of two or more outlines
    };
    struct Where {
        std::size_t plane = 0;
        std::size_t slot = 0;
    };

    std::size_t planeOf(PlaneKind kind, double offset);
    Piece& piece(std::size_t id) { return planes_[where_[id].plane].pieces[where_[id].slot]; }
    Face& face(std::size_t id) { return *piece(id).face; }
    void addPiece(std::size_t plane, std::unique_ptr<Face> face);
    std::unique_ptr<Face> takePiece(std::size_t id);
    void loopsChanged(std::size_t id, bool wasTorn);
    // The ids, in the order their pieces stand in the list.
    void sortByPlace(std::vector<std::size_t>& ids) const;

    bool defer(std::size_t id, const geom::Polygons& added, const Box& addedBox);
    // Cuts the faces gathered for the piece out of it; false when they took
    // all of it, and the piece is gone.
    bool cutPending(std::size_t id);
    // `addedTriangles`, when given, cover exactly the area `added` (the
    // design face lies on the sheet): a piece made of it alone takes them.
    void uniteWithPlane(std::size_t plane, geom::Polygons added, const Box& addedBox,
                        const std::vector<Triangle>* addedTriangles);
    void splitTornPieces(std::size_t plane);
    void addPieces(std::size_t plane, geom::Polygons united, const std::vector<Triangle>* sameArea = nullptr);

    geom::Polygons sheet_;
    BoxGrid grid_;
    std::vector<Plane> planes_;
    std::map<std::pair<int, double>, std::size_t> planeIndex_;
    std::vector<Where> where_;  // by piece id
    std::deque<geom::Polygons> cutters_;  // of the pieces' pending faces
    const geom::Polygons* cutter_ = nullptr;  // the face being inserted, once kept
    std::uint64_t clock_ = 0;
    bool keepTriangles_ = false;
};

} // namespace structure
