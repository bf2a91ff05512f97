/*
 * Stores a copy of each design face's kind, offset, degenerate flag and loops, plus the card size
 * and the addresses of the derived pieces. matchesRecorded() compares a design and a piece list
 * against this record. record() replaces all of it, recordAppended() adds one face, and both
 * increment generation_.
 */
#include "structure/DerivationSource.h"

namespace structure {

DerivationSource::Shape::Shape(const Face& face)
    : kind(face.kind), offset(face.offset), degenerate(face.triangles.empty())
{
    loops.reserve(face.loops.size());
    for (const auto& loop : face.loops)
        loops.emplace_back(loop->isHole, loop->points);
}

bool DerivationSource::Shape::describes(const Face& face) const
{
    // The comparison is exact. A point moved by any amount fails it, and a NaN offset never equals
    // itself, so such a face never matches.
    if (face.kind != kind || !(face.offset == offset) || face.triangles.empty() != degenerate ||
        face.loops.size() != loops.size())
        return false;
    std::size_t i = 0;
    for (const auto& loop : face.loops) {
        if (loop->isHole != loops[i].first || loop->points != loops[i].second)
            return false;
        ++i;
    }
    return true;
}

void DerivationSource::recordPieces(const FaceList& derived)
{
    pieces_.clear();
    pieces_.reserve(derived.size());
    for (const auto& piece : derived)
        pieces_.push_back(piece.get());
}

void DerivationSource::record(const FaceList& design, int cardWidth, int cardHeight, const FaceList& derived)
{
    faces_.clear();
    faces_.reserve(design.size());
    for (const auto& face : design)
        faces_.emplace_back(*face);
    cardWidth_ = cardWidth;
    cardHeight_ = cardHeight;
    recordPieces(derived);
    ++generation_;
}

bool DerivationSource::matchesRecorded(const FaceList& design, std::size_t count, int cardWidth, int cardHeight,
                                       const FaceList& derived) const
{
    // Sizes and card are compared first, before any points are read.
    if (cardWidth != cardWidth_ || cardHeight != cardHeight_ || count != faces_.size() ||
        derived.size() != pieces_.size())
        return false;
    // Pieces are compared by address only, so pieces replaced by new objects count as a change
    // even with equal loops.
    for (std::size_t i = 0; i < derived.size(); ++i)
        if (derived[i].get() != pieces_[i])
            return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!faces_[i].describes(*design[i]))
            return false;
    return true;
}

bool DerivationSource::isCurrent(const FaceList& design, int cardWidth, int cardHeight,
                                 const FaceList& derived) const
{
    return matchesRecorded(design, design.size(), cardWidth, cardHeight, derived);
}

bool DerivationSource::isOneFaceBehind(const FaceList& design, int cardWidth, int cardHeight,
                                       const FaceList& derived) const
{
    // An empty design cannot be one face behind. With 3 faces recorded and 4 given, only the first
    // 3 are compared.
    return !design.empty() && matchesRecorded(design, design.size() - 1, cardWidth, cardHeight, derived);
}

// Expects isOneFaceBehind to have held: the card size is kept and only the design's last face is
// added.
void DerivationSource::recordAppended(const FaceList& design, const FaceList& derived)
{
    faces_.emplace_back(*design.back());
    recordPieces(derived);
    ++generation_;
}

} // namespace structure
