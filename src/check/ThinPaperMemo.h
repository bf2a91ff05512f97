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

// The thin-paper results of the pieces of the last check, so that a check
// after an edit searches again only the pieces that changed: the search
// looks at nothing but one piece's loops and the width, and it is nearly all
// of what the check costs on a design with many letters. A result is found
// again only for a piece whose plane, width and loops (every point to the
// last bit, and every hole flag) are those it was found for; the hash only
// picks the candidates. Only the results of the last check are kept, so
// memory stays bounded by one design's pieces.
class ThinPaperMemo {
public:
    // Starts a check: the results of the check before stay to be found,
    // those of this check are gathered anew.
    void beginCheck();
    // The result for the piece at the width, if a check found it; a result
    // found in the check before is kept for the next one.
    const std::optional<NarrowPaper>* find(const Face& piece, double width);
    // Keeps what this check found for the piece at the width.
    void remember(const Face& piece, double width, const std::optional<NarrowPaper>& result);
    // Ends a check: what it did not ask for is forgotten.
    void endCheck();
    // Forgets every result.
    void clear();

    // The results kept for the next check.
    std::size_t size() const { return results_.size(); }
    // Pieces searched and pieces found again since the memo was made.
    std::size_t searches() const { return searches_; }
    std::size_t reuses() const { return reuses_; }

private:
    struct Entry {
        PlaneKind kind;
        double offset;
        double width;
        exact::KeptLoops loops;
        std::optional<NarrowPaper> result;
    };

    static std::uint64_t hashOf(const Face& piece, double width);
    static bool matches(const Entry& entry, const Face& piece, double width);

    LastCheckResults<Entry> results_;
    std::size_t searches_ = 0;
    std::size_t reuses_ = 0;
};

} // namespace check
