#pragma once

#include "check/ExactKey.h"
#include "check/LastCheckResults.h"
#include "geometry/Points.h"
#include "geometry/Polygon.h"
#include "model/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class Face;

namespace check {

namespace detail {
struct HiddenFaceEntry {
    PlaneKind kind;
    double offset;
    int cardWidth;
    int cardHeight;
    double width;
    exact::KeptLoops loops;
    std::vector<Triangle> triangles;
    exact::KeptLoops near;
    bool hidden;
};
} // namespace detail

// Whether each design face of the last check was hidden by later faces, so
// that a check after an edit decides again only for the faces whose paper
// or whose neighbours changed: the clips that decide it are most of what
// the check costs on a design of many small faces. A decision is found
// again only for a face whose plane, loops and triangles, card size, width
// and nearby loops of its plane's pieces (every point to the last bit, in
// the same order) are those it was made for. beginCheck starts a check,
// endCheck ends it and forgets what it did not ask for; searches and
// reuses count the faces decided and found again since the memo was made.
class HiddenFaceMemo : public LastCheckResults<detail::HiddenFaceEntry> {
public:
    // What a decision depends on besides the face itself.
    struct Surroundings {
        int cardWidth = 0;
        int cardHeight = 0;
        double width = 0.0;
        // The loops of the face's plane's pieces that reach its box.
        const std::vector<const geom::Polygon*>& near;
    };

    std::optional<bool> find(const Face& face, const Surroundings& around);
    void remember(const Face& face, const Surroundings& around, bool hidden);

private:
    using Entry = detail::HiddenFaceEntry;
    static std::uint64_t hashOf(const Face& face, const Surroundings& around);
    static bool matches(const Entry& entry, const Face& face, const Surroundings& around);
};

} // namespace check
