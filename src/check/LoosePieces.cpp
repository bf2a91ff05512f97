/*
 * Each piece not held that no earlier group took starts a depth-first walk over its folds to other
 * unheld pieces, which gathers one group and the distinct lines along which the group folds to
 * held pieces. No such line makes the group fall out, one makes it swing, and more leave it not
 * held; `MeantOpenings` then turns swinging groups into flaps and falling groups into hole paper.
 */
#include "check/LoosePieces.h"

#include "check/MeantOpenings.h"
#include "check/SheetBoxes.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace check {

std::vector<Finding> loosePieceFindings(const CardModel& model, const FoldGraph& graph, const std::vector<bool>& held)
{
    std::vector<Finding> findings;
    std::vector<bool> grouped(graph.pieceCount(), false);
    std::vector<std::size_t> waiting;
    // Taken when the first group falls out.
    std::optional<HoleLoops> holes;
    for (std::size_t start = 0; start < graph.pieceCount(); ++start) {
        if (held[start] || grouped[start])
            continue;
        // The group: every piece not held that folds, step by step, to
        // this one; and the lines along which it folds to held pieces.
        std::vector<std::size_t> group;
        std::optional<FoldLine> holdingLine;
        bool severalLines = false;
        // Marked when pushed, not when popped, so a piece reached by two folds waits only once.
        grouped[start] = true;
        waiting.push_back(start);
        while (!waiting.empty()) {
            const std::size_t piece = waiting.back();
            waiting.pop_back();
            group.push_back(piece);
            for (const Fold& fold : graph.folds[piece]) {
                if (held[fold.other]) {
                    if (!holdingLine)
                        holdingLine = fold.line;
                    else if (!(*holdingLine == fold.line))
                        severalLines = true;
                } else if (!grouped[fold.other]) {
                    grouped[fold.other] = true;
                    waiting.push_back(fold.other);
                }
            }
        }
        // The walk's order depends on the folds; sorting gives ascending pieces.
        std::sort(group.begin(), group.end());
        Finding finding;
        finding.kind = !holdingLine ? FindingKind::FallsOut : severalLines ? FindingKind::NotHeld : FindingKind::Swings;
        if (finding.kind == FindingKind::Swings && isFlap(model, graph, held, group, *holdingLine))
            finding.kind = FindingKind::Flap;
        else if (finding.kind == FindingKind::FallsOut && (holes ? *holes : holes.emplace(model)).holdsPaperOf(group))
            finding.kind = FindingKind::HolesPaper;
        finding.severity = severityOf(finding.kind);
        finding.where = boxAroundPieces(model, group);
        finding.pieces = std::move(group);
        findings.push_back(std::move(finding));
    }
    return findings;
}

} // namespace check
