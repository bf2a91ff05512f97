#include "check/ThinPaperMemo.h"

#include "model/Face.h"

#include <bit>

namespace check {

namespace {

// The bits of a number as they are: 0 and -0 differ, and so does any number
// that is not one from another, so that a result is found again only for
// what it was found for.
std::uint64_t bitsOf(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

void mix(std::uint64_t& hash, std::uint64_t value)
{
    // FNV-1a over the value's eight bytes at once, then spread.
    hash = (hash ^ value) * 0x100000001b3ULL;
    hash ^= hash >> 29;
}

bool sameBits(const Point2d& a, const Point2d& b)
{
    return bitsOf(a.x) == bitsOf(b.x) && bitsOf(a.y) == bitsOf(b.y);
}

} // namespace

std::uint64_t ThinPaperMemo::hashOf(const Face& piece, double width)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    mix(hash, static_cast<std::uint64_t>(piece.kind));
    mix(hash, bitsOf(piece.offset));
    mix(hash, bitsOf(width));
    mix(hash, piece.loops.size());
    for (const auto& loop : piece.loops) {
        mix(hash, loop->isHole ? 1 : 0);
        mix(hash, loop->points.size());
        for (const Point2d& p : loop->points) {
            mix(hash, bitsOf(p.x));
            mix(hash, bitsOf(p.y));
        }
    }
    return hash;
}

bool ThinPaperMemo::matches(const Entry& entry, const Face& piece, double width)
{
    if (entry.kind != piece.kind || bitsOf(entry.offset) != bitsOf(piece.offset) ||
        bitsOf(entry.width) != bitsOf(width) || entry.loops.size() != piece.loops.size())
        return false;
    for (std::size_t l = 0; l < entry.loops.size(); ++l) {
        const geom::Polygon& loop = piece.loops[l];
        const std::vector<Point2d>& kept = entry.loops[l];
        if (entry.holes[l] != loop.isHole || kept.size() != loop.points.size())
            return false;
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (!sameBits(kept[i], loop.points[i]))
                return false;
    }
    return true;
}

const ThinPaperMemo::Entry* ThinPaperMemo::findIn(const Table& table, std::uint64_t hash, const Face& piece,
                                                  double width)
{
    const auto [first, last] = table.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (matches(it->second, piece, width))
            return &it->second;
    return nullptr;
}

void ThinPaperMemo::beginCheck()
{
    // A check that stopped half way (it threw) left its results here: they
    // are as good as those of the check before it.
    last_.merge(current_);
    current_.clear();
}

const std::optional<NarrowPaper>* ThinPaperMemo::find(const Face& piece, double width)
{
    const std::uint64_t hash = hashOf(piece, width);
    // Two pieces alike in one check share one result.
    if (const Entry* entry = findIn(current_, hash, piece, width)) {
        ++reuses_;
        return &entry->result;
    }
    const auto [first, last] = last_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (!matches(it->second, piece, width))
            continue;
        // Moved, not copied: the loops are not copied again for every check.
        const auto kept = current_.insert(last_.extract(it));
        ++reuses_;
        return &kept->second.result;
    }
    return nullptr;
}

void ThinPaperMemo::remember(const Face& piece, double width, const std::optional<NarrowPaper>& result)
{
    ++searches_;
    Entry entry{piece.kind, piece.offset, width, {}, {}, result};
    entry.loops.reserve(piece.loops.size());
    entry.holes.reserve(piece.loops.size());
    for (const auto& loop : piece.loops) {
        entry.loops.push_back(loop->points);
        entry.holes.push_back(loop->isHole);
    }
    current_.emplace(hashOf(piece, width), std::move(entry));
}

void ThinPaperMemo::endCheck()
{
    last_ = std::move(current_);
    current_.clear();
}

void ThinPaperMemo::clear()
{
    last_.clear();
    current_.clear();
}

} // namespace check
