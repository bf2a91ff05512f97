#include "check/DesignCheck.h"

#include "check/FoldGraph.h"
#include "check/HeldPieces.h"
#include "check/HiddenFaces.h"
#include "check/LoosePieces.h"
#include "check/Protrusion.h"
#include "check/ThinPaper.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace check {

Severity severityOf(FindingKind kind)
{
    switch (kind) {
    case FindingKind::FallsOut:
    case FindingKind::Protrudes:
        return Severity::Error;
    case FindingKind::Swings:
    case FindingKind::NotHeld:
    case FindingKind::TooThin:
    case FindingKind::Hidden:
        break;
    case FindingKind::Flap:
    case FindingKind::HolesPaper:
        return Severity::Note;
    }
    return Severity::Warning;
}

std::vector<Finding> checkDesign(const CardModel& model, const CheckSettings& settings, ThinPaperMemo* memo,
                                 HiddenFaceMemo* hiddenMemo)
{
    const FoldGraph graph = buildFoldGraph(model);
    const std::vector<bool> held = heldPieces(graph, piecesHeldByHand(model));

    std::vector<Finding> findings = loosePieceFindings(model, graph, held);
    for (Finding& finding : protrusionFindings(model))
        findings.push_back(std::move(finding));
    // A width outside the setting's range is taken at the nearest end of it,
    // and one that is no number as the setting's first value.
    const double width = std::isnan(settings.minimumWidth)
                             ? CheckSettings{}.minimumWidth
                             : std::clamp(settings.minimumWidth, CheckSettings::kMinMinimumWidth,
                                          CheckSettings::kMaxMinimumWidth);
    for (Finding& finding : thinPaperFindings(model, width, memo))
        findings.push_back(std::move(finding));
    for (Finding& finding : hiddenFaceFindings(model, width, hiddenMemo))
        findings.push_back(std::move(finding));

    // Errors first, notes last, then by kind, then from the top of the sheet down and
    // from the left, so the list reads the same every time.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::tuple(a.severity, a.kind, -a.where.maxY, a.where.minX) <
               std::tuple(b.severity, b.kind, -b.where.maxY, b.where.minX);
    });
    return findings;
}

} // namespace check
