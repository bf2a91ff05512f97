/*
 * Finds the box on the sheet around every corner of the loops of the given derived pieces,
 * widening a box that starts inside out by one point at a time.
 */
#include "check/SheetBoxes.h"

#include "model/CardModel.h"

#include <algorithm>
#include <limits>

namespace check {

SheetBox boxAroundPieces(const CardModel& model, const std::vector<std::size_t>& pieces)
{
    constexpr double kFar = std::numeric_limits<double>::max();
    // Inside out, so that the first point sets all four bounds.
    SheetBox box{kFar, kFar, -kFar, -kFar};
    for (std::size_t piece : pieces)
        for (const auto& loop : model.derivedFaces[piece]->loops)
            for (const Point2d& p : loop->points) {
                box.minX = std::min(box.minX, p.x);
                box.minY = std::min(box.minY, p.y);
                box.maxX = std::max(box.maxX, p.x);
                box.maxY = std::max(box.maxY, p.y);
            }
    // With no points at all (no pieces, or pieces without corners), minX is still above maxX and a
    // default SheetBox is returned instead.
    return box.minX <= box.maxX ? box : SheetBox{};
}

} // namespace check
