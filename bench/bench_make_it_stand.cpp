// Time of making a staircase solid stand, on a solid as wide as a card's
// model area, its columns each a long staircase of its own, at a fine and a
// coarse step: how many braces it takes, how much of the solid it changes.

#include "generate/MakeItStand.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr double kCardHeight = 80.0;
constexpr double kModelWidth = 140.0;

// A hilly outline across the card whose slope runs down towards the viewer,
// one cell lower every one to three cells of depth, the same in stretches
// of 20 columns.
generate::StaircaseSolid hillySolid(double step)
{
    generate::StaircaseSolid solid;
    solid.step = step;
    const int columns = static_cast<int>(kModelWidth / step);
    solid.left = -kModelWidth / 2.0;
    const int cardCells = static_cast<int>(kCardHeight / step);
    for (int c = 0; c < columns; ++c) {
        const double x = static_cast<double>(c) / columns;
        const int height =
            std::max(1, static_cast<int>((0.5 + 0.4 * std::sin(x * 9.0) * std::sin(x * 3.1)) * cardCells * 0.6));
        const int stride = 1 + (c / 20) % 3;
        std::vector<int> tops;
        for (int k = 0;; ++k) {
            const int top = height - k / stride;
            if (top <= 0 || k + 1 + top > cardCells)
                break;
            tops.push_back(top);
        }
        solid.tops.push_back(std::move(tops));
    }
    return solid;
}

void makeItStand(benchmark::State& state)
{
    const double step = static_cast<double>(state.range(0)) / 10.0;
    const generate::StaircaseSolid solid = hillySolid(step);
    generate::StandReport report;
    for (auto _ : state) {
        generate::StandingSolid standing = generate::makeItStand(solid, kCardHeight, 1.0);
        report = standing.report;
        benchmark::DoNotOptimize(standing.solid.tops.data());
    }
    state.counters["columns"] = static_cast<double>(solid.tops.size());
    state.counters["braces"] = static_cast<double>(report.braces.size());
    state.counters["heldBefore%"] = 100.0 * static_cast<double>(report.heldBefore) / static_cast<double>(report.piecesBefore);
    state.counters["heldAfter%"] = 100.0 * static_cast<double>(report.heldAfter) / static_cast<double>(report.piecesAfter);
    state.counters["changed%"] = 100.0 * report.volumeChanged / report.volumeBefore;
}

} // namespace

// The step in tenths of a millimetre.
BENCHMARK(makeItStand)->Name("makeItStand/hills")->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
