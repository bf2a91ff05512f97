#pragma once

#include "model/CardModel.h"
#include "structure/Box.h"
#include "structure/BoxGrid.h"
#include "structure/FixedBoxGrid.h"

#include <cstddef>
#include <vector>

namespace structure {

// Faces that have taken their area from a large piece, gathered to be cut
// out of its loops together: cutting a piece costs as much as the whole
// piece, however little a face takes of it (the back of a staircase card
// has a slot for every column of steps). A face is gathered only while it
// provably leaves the piece in one part, for a piece torn apart makes its
// plane stand last in the list, and that must be known when it happens.
//
// Taking a disk D out of a connected region C leaves as many more parts as
// D meets the parts of what lies outside C in more places than one: for
// each connected part K of the outside, the connected parts of D within K
// less one, added up. (Cutting across from one part of the outside to
// another only joins the two.) The parts of the outside (beyond the
// outline, each hole, each gathered face) are kept joined where they meet;
// D is grown by a hair, so that meeting at a side or a point counts too.
class PendingCuts {
public:
    // Faces to be cut out of `piece`, whose loops stay as they are until
    // `cutFrom`.
    explicit PendingCuts(const Face& piece);

    // Gathers `added` (one outline, no hole, with the box `addedBox`, kept
    // alive by the caller) if it leaves the piece in one part; returns
    // false, gathering nothing, when it might tear the piece apart or when
    // many faces gathered already lie near it.
    bool gather(const geom::Polygons* added, const Box& addedBox);
    // Whether `added`, grown by a hair, lies wholly outside the piece as it
    // stands (in a hole, beyond it, or in a face already gathered): it can
    // then neither take from the piece nor join it.
    bool staysOutside(const geom::Polygons& added) const;
    // The piece's loops with every gathered face cut out.
    geom::Polygons cutFrom(geom::Polygons loops);

private:
    struct Part {
        std::size_t element;
        geom::Polygons owned;
        const geom::Polygons* loops;
    };
    // The parts of the outside that reach `window`.
    std::vector<Part> outsideNear(const Box& window) const;
    // Whether no part of the outside reaches `window`.
    bool nothingNear(const Box& window) const;
    // Gathers `added`, joined with the parts of the outside it meets (given
    // by their roots).
    void add(const geom::Polygons* added, const Box& addedBox, const std::vector<std::size_t>& meetingRoots);

    std::size_t find(std::size_t element);
    void join(std::size_t a, std::size_t b);
    void joinLoopsMeetingAtCorners();

    // What lies outside the piece, by element: beyond outline i, or in hole
    // i, of the piece's loops as i; in gathered face j as loopCount_ + j.
    std::size_t loopCount_ = 0;
    std::vector<const geom::Polygons*> faces_;
    // The piece's loops and the gathered faces by where they lie.
    std::vector<const geom::Polygon*> loops_;
    std::vector<Box> loopBoxes_;  // the grids below are built from it
    std::vector<std::size_t> outlines_;
    FixedBoxGrid holes_;
    mutable BoxGrid gathered_;
    std::vector<std::size_t> parent_;
    bool cornersJoined_ = false;
};

} // namespace structure
