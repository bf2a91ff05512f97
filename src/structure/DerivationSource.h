#pragma once

#include "model/CardModel.h"
#include "model/DerivationRecord.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace structure {

// What the derived pieces were made from: the design faces as they stood,
// the card size, and which pieces were made. A face appended to that design
// can then be inserted into those pieces alone; any other change (a face
// moved without deriving, a card resized, pieces replaced) asks for a
// whole derivation.
class DerivationSource : public DerivationRecord {
public:
    void record(const FaceList& design, int cardWidth, int cardHeight, const FaceList& derived);
    // Whether `derived` still holds the pieces made from exactly `design` on
    // this card: no face moved, scaled, added or taken away since.
    bool isCurrent(const FaceList& design, int cardWidth, int cardHeight, const FaceList& derived) const;
    // Whether `design` is the recorded design with one face appended, on the
    // same card, and `derived` still holds the pieces made from it.
    bool isOneFaceBehind(const FaceList& design, int cardWidth, int cardHeight, const FaceList& derived) const;
    // Records the last face of `design` as inserted, giving `derived`.
    void recordAppended(const FaceList& design, const FaceList& derived);

private:
    struct Shape {
        PlaneKind kind;
        double offset;
        bool degenerate;
        std::vector<std::pair<bool, std::vector<Point2d>>> loops;

        explicit Shape(const Face& face);
        bool describes(const Face& face) const;
    };
    void recordPieces(const FaceList& derived);
    // Whether the first `count` design faces, the card and the pieces are as
    // recorded.
    bool matchesRecorded(const FaceList& design, std::size_t count, int cardWidth, int cardHeight,
                         const FaceList& derived) const;

    std::vector<Shape> faces_;
    int cardWidth_ = 0;
    int cardHeight_ = 0;
    std::vector<const Face*> pieces_;
};

} // namespace structure
