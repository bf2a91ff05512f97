#include "check/FoldGraph.h"

#include "model/CardModel.h"
#include "model/PatternEdge.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

namespace check {

namespace {

constexpr double kLineUnitsPerMm = 1000.0;

std::int64_t lineUnits(double mm)
{
    return static_cast<std::int64_t>(std::llround(mm * kLineUnitsPerMm));
}

} // namespace

FoldGraph buildFoldGraph(const CardModel& model)
{
    FoldGraph graph;
    graph.folds.resize(model.derivedFaces.size());
    std::unordered_map<const Face*, std::size_t> indexOf;
    indexOf.reserve(model.derivedFaces.size());
    for (std::size_t i = 0; i < model.derivedFaces.size(); ++i)
        indexOf.emplace(model.derivedFaces[i].get(), i);

    for (const auto& edge : model.patternEdges) {
        if (edge->kind == CutLine || !edge->verticalFace || !edge->horizontalFace)
            continue;
        const auto vertical = indexOf.find(edge->verticalFace);
        const auto horizontal = indexOf.find(edge->horizontalFace);
        // A record left from pieces since replaced joins nothing that exists.
        if (vertical == indexOf.end() || horizontal == indexOf.end())
            continue;
        // Folds run along the central fold: one end tells the line.
        const FoldLine line{lineUnits(edge->start.y), lineUnits(edge->start.z)};
        graph.folds[vertical->second].push_back({horizontal->second, line});
        graph.folds[horizontal->second].push_back({vertical->second, line});
    }
    // A fold cut into stretches by the corners standing on it is one fold.
    for (auto& folds : graph.folds) {
        const auto order = [](const Fold& a, const Fold& b) {
            return std::tie(a.other, a.line.depth, a.line.height) < std::tie(b.other, b.line.depth, b.line.height);
        };
        std::sort(folds.begin(), folds.end(), order);
        folds.erase(std::unique(folds.begin(), folds.end()), folds.end());
    }
    return graph;
}

} // namespace check
