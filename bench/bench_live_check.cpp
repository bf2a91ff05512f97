// What the window adds to every derivation of the pieces: the design check
// as the window runs it, the pattern made from the pieces as they stand and
// the check of that pattern. The derivation itself is bench_structure's.

#include "BenchDesign.h"

#include "check/LiveDesignCheck.h"
#include "structure/StructureDerivation.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

template <auto Generator>
void refreshAfterDerivation(benchmark::State& state)
{
    AppState app;
    auto model = benchDesign<Generator>(app, state);
    if (!model)
        return;
    rebuildStructure(*model);
    LiveDesignCheck check;
    for (auto _ : state) {
        // As a new card would: the check runs again whatever it knew.
        check.forget();
        benchmark::DoNotOptimize(check.refresh(*model));
    }
    state.counters["pieces"] = static_cast<double>(model->derivedFaces.size());
    state.counters["findings"] = static_cast<double>(check.findings().size());
}

// The step after the edit the user makes most: one face moved (back and forth
// by half a millimetre) and the pieces derived again, then the check, with
// the memo of the check before (warm) or without it (as before there was
// one). Only the refresh is timed; the derivation is bench_structure's.
template <auto Generator>
void refreshAfterOneFaceMoved(benchmark::State& state, bool warm)
{
    AppState app;
    auto model = benchDesign<Generator>(app, state);
    if (!model)
        return;
    rebuildStructure(*model);
    LiveDesignCheck check;
    check.refresh(*model);
    Face& moved = *model->designFaces[model->designFaces.size() / 2];
    double step = 0.5;
    const std::size_t searchedBefore = check.thinPaperMemo().searches();
    const std::size_t decidedBefore = check.hiddenFaceMemo().searches();
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& loop : moved.loops)
            for (Point2d& p : loop->points)
                p.x += step;
        step = -step;
        moved.tessellate();
        rebuildStructure(*model);
        if (!warm)
            check.forget();
        state.ResumeTiming();
        benchmark::DoNotOptimize(check.refresh(*model));
    }
    state.counters["pieces"] = static_cast<double>(model->derivedFaces.size());
    // Pieces searched for thin paper per refresh.
    const auto perRefresh = [&state](std::size_t count) {
        return static_cast<double>(count) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    };
    state.counters["searched"] = perRefresh(check.thinPaperMemo().searches() - searchedBefore);
    // Design faces decided hidden or not per refresh.
    state.counters["decided"] = perRefresh(check.hiddenFaceMemo().searches() - decidedBefore);
}

template <auto Generator>
void refreshAfterOneFaceMovedCold(benchmark::State& state)
{
    refreshAfterOneFaceMoved<Generator>(state, false);
}

template <auto Generator>
void refreshAfterOneFaceMovedWarm(benchmark::State& state)
{
    refreshAfterOneFaceMoved<Generator>(state, true);
}

#define VORNEL_LIVE_CHECK_BENCHMARK(generator, label)                                                            \
    BENCHMARK(refreshAfterDerivation<bench_designs::generator>)                                                  \
        ->Name("LiveDesignCheck::refresh/" label)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);       \
    BENCHMARK(refreshAfterOneFaceMovedCold<bench_designs::generator>)                                            \
        ->Name("LiveDesignCheck::refresh/oneFaceMoved/cold/" label)->Arg(1000)->Arg(10000)                       \
        ->Unit(benchmark::kMillisecond);                                                                         \
    BENCHMARK(refreshAfterOneFaceMovedWarm<bench_designs::generator>)                                            \
        ->Name("LiveDesignCheck::refresh/oneFaceMoved/warm/" label)->Arg(1000)->Arg(10000)                       \
        ->Unit(benchmark::kMillisecond)

VORNEL_LIVE_CHECK_BENCHMARK(staircase, "staircase");
VORNEL_LIVE_CHECK_BENCHMARK(windowGrid, "windowGrid");
VORNEL_LIVE_CHECK_BENCHMARK(overlappingFaces, "overlapping");
VORNEL_LIVE_CHECK_BENCHMARK(textAndStaircase, "textAndStaircase");

} // namespace
