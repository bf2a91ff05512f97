/*
 * Keeps one piece's thin-paper result under a key of its plane kind, offset, width and loops.
 * hashOf only picks candidate entries in the LastCheckResults store, and matches then confirms one
 * exactly. find returns the stored result of a confirmed entry, and remember stores the result
 * with the piece's kept loops for the next check.
 */
#include "check/ThinPaperMemo.h"

#include "model/Face.h"

namespace check {

using exact::bitsOf;
using exact::mix;

std::uint64_t ThinPaperMemo::hashOf(const Face& piece, double width)
{
    std::uint64_t hash = exact::kHashStart;
    mix(hash, static_cast<std::uint64_t>(piece.kind));
    mix(hash, bitsOf(piece.offset));
    mix(hash, bitsOf(width));
    exact::mixLoops(hash, piece.loops);
    return hash;
}

// A hash collision does no harm, because find returns an entry only when this comparison holds as
// well.
bool ThinPaperMemo::matches(const Entry& entry, const Face& piece, double width)
{
    return entry.kind == piece.kind && exact::sameBits(entry.offset, piece.offset) &&
           exact::sameBits(entry.width, width) && entry.loops.matches(piece.loops);
}

const std::optional<NarrowPaper>* ThinPaperMemo::find(const Face& piece, double width)
{
    const Entry* entry = LastCheckResults::find(hashOf(piece, width),
                                                [&](const Entry& e) { return matches(e, piece, width); });
    // Null means the piece was not found. A non-null pointer to an empty optional means it was
    // searched and had no narrow paper.
    return entry ? &entry->result : nullptr;
}

void ThinPaperMemo::remember(const Face& piece, double width, const std::optional<NarrowPaper>& result)
{
    LastCheckResults::remember(hashOf(piece, width),
                               Entry{piece.kind, piece.offset, width, exact::KeptLoops::of(piece.loops), result});
}

} // namespace check
