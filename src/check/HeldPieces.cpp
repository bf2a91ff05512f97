#include "check/HeldPieces.h"

#include "model/CardModel.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace check {

namespace {

// How near the card's edge a corner must lie to reach it.
constexpr double kEdgeTolerance = 0.01;

bool reachesOuterEdge(const Face& piece, double halfWidth, double height)
{
    // The back lies above the central fold on the sheet, the base below it.
    const double outerY = piece.kind == PlaneKind::Vertical ? height : -height;
    for (const auto& loop : piece.loops)
        for (const Point2d& p : loop->points)
            if (std::abs(std::abs(p.x) - halfWidth) < kEdgeTolerance || std::abs(p.y - outerY) < kEdgeTolerance)
                return true;
    return false;
}

// The lines along which a piece folds to held pieces: none, one (which), or
// more than one.
struct HeldLines {
    std::optional<FoldLine> first;
    bool several = false;

    bool besides(const FoldLine& line) const { return several || (first && !(*first == line)); }
};

HeldLines heldLinesOf(const FoldGraph& graph, const std::vector<bool>& held, std::size_t piece)
{
    HeldLines lines;
    for (const Fold& fold : graph.folds[piece]) {
        if (!held[fold.other])
            continue;
        if (!lines.first)
            lines.first = fold.line;
        else if (!(*lines.first == fold.line)) {
            lines.several = true;
            break;
        }
    }
    return lines;
}

} // namespace

std::vector<bool> piecesHeldByHand(const CardModel& model)
{
    const double halfWidth = model.cardWidth / 2.0;
    std::vector<bool> held(model.derivedFaces.size(), false);
    for (std::size_t i = 0; i < model.derivedFaces.size(); ++i) {
        const Face& piece = *model.derivedFaces[i];
        held[i] = piece.offset == 0.0 && reachesOuterEdge(piece, halfWidth, model.cardHeight);
    }
    return held;
}

std::vector<bool> heldPieces(const FoldGraph& graph, std::vector<bool> held)
{
    // Only a piece next to one that became held can become held in turn, so
    // the pieces are looked at again only then.
    std::vector<std::size_t> waiting;
    std::vector<bool> queued(graph.pieceCount(), false);
    const auto hold = [&](std::size_t piece) {
        held[piece] = true;
        for (const Fold& fold : graph.folds[piece])
            if (!held[fold.other] && !queued[fold.other]) {
                queued[fold.other] = true;
                waiting.push_back(fold.other);
            }
    };
    for (std::size_t piece = 0; piece < graph.pieceCount(); ++piece)
        if (held[piece])
            for (const Fold& fold : graph.folds[piece])
                if (!held[fold.other] && !queued[fold.other]) {
                    queued[fold.other] = true;
                    waiting.push_back(fold.other);
                }

    while (!waiting.empty()) {
        const std::size_t piece = waiting.back();
        waiting.pop_back();
        queued[piece] = false;
        if (held[piece])
            continue;
        const HeldLines lines = heldLinesOf(graph, held, piece);
        if (lines.several) {
            hold(piece);
            continue;
        }
        if (!lines.first)
            continue;
        for (const Fold& fold : graph.folds[piece]) {
            if (held[fold.other] || !lines.besides(fold.line))
                continue;
            if (heldLinesOf(graph, held, fold.other).besides(fold.line)) {
                hold(piece);
                hold(fold.other);
                break;
            }
        }
    }
    return held;
}

} // namespace check
