#pragma once

#include "check/FoldGraph.h"
#include "geometry/Polygon.h"

#include <cstddef>
#include <vector>

class CardModel;

namespace check {

// Loose paper the design asks for, told apart from loose paper by mistake.

// Whether a group of pieces that swings on `line` is a flap: a door or a
// window as the Opening tool makes one. Its paper lies inside an opening (a
// hole or a notch) of the held pieces it folds to, and it turns through that
// opening away from the side the card is seen from: a piece lying flat
// reaches back from the edge it hangs on, one standing hangs down from it.
// A piece cut out and turned the other way (a letter standing on its foot)
// is meant to stand, and swinging spoils it.
bool isFlap(const CardModel& model, const FoldGraph& graph, const std::vector<bool>& held,
            const std::vector<std::size_t>& group, const FoldLine& line);

// The loops of the design faces that paper falling out may be the inside
// of: every hole, and the outline of each face of the card sheet's own
// planes (text keeps the inside of a letter down on the base with such a
// face, drawn after the letter). Taken once for a check, with their boxes.
class HoleLoops {
public:
    explicit HoleLoops(const CardModel& model);

    // Whether a group of pieces that falls out is the paper of a hole of a
    // design face (the paper of a window cut through): its outline is
    // exactly that hole, and no face drawn after the one with the hole put
    // paper of the group's plane there; or the paper a face of the sheet's
    // own planes keeps down (the inside of a cut-out letter).
    bool holdsPaperOf(const std::vector<std::size_t>& group) const;

private:
    struct Candidate {
        double minX;
        double minY;
        double maxX;
        double maxY;
        std::size_t face;
        const geom::Polygon* loop;
        bool keptDown;  // the outline of a face of the sheet's own planes
    };
    const CardModel& model_;
    std::vector<Candidate> byLeft_;  // sorted by minX
};

} // namespace check
