#pragma once

#include "check/DesignCheck.h"
#include "check/ExactKey.h"
#include "check/LastCheckResults.h"
#include "model/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>

class Face;

namespace check {

// What the search for thin paper found in one piece: the box around its
// narrow paper and the narrowest width there, or nothing.
struct NarrowPaper {
    SheetBox where;
    double narrowest = 0.0;

    friend bool operator==(const NarrowPaper&, const NarrowPaper&) = default;
};

namespace detail {
struct ThinPaperEntry {
    PlaneKind kind;
    double offset;
    double width;
    exact::KeptLoops loops;
    std::optional<NarrowPaper> result;
};
} // namespace detail

// The thin-paper results of the pieces of the last check, so that a check
// after an edit searches again only the pieces that changed: the search
// looks at nothing but one piece's loops and the width, and it is nearly all
// of what the check costs on a design with many letters. A result is found
// again only for a piece whose plane, width and loops (every point to the
// last bit, and every hole flag) are those it was found for; the hash only
// picks the candidates. beginCheck starts a check, endCheck ends it and
// forgets what it did not ask for; searches and reuses count the pieces
// searched and found again since the memo was made.
class ThinPaperMemo : public LastCheckResults<detail::ThinPaperEntry> {
public:
    // The result for the piece at the width, if a check found it; a result
    // found in the check before is kept for the next one.
    const std::optional<NarrowPaper>* find(const Face& piece, double width);
    // Keeps what this check found for the piece at the width.
    void remember(const Face& piece, double width, const std::optional<NarrowPaper>& result);

private:
    using Entry = detail::ThinPaperEntry;
    static std::uint64_t hashOf(const Face& piece, double width);
    static bool matches(const Entry& entry, const Face& piece, double width);
};

} // namespace check
