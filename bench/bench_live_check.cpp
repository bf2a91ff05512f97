// What the window adds to every derivation of the pieces: the design check
// as the window runs it, the pattern made from the pieces as they stand and
// the check of that pattern. The derivation itself is bench_structure's.

#include "BenchDesign.h"

#include "view/LiveDesignCheck.h"

#include <benchmark/benchmark.h>

namespace {

template <auto Generator>
void refreshAfterDerivation(benchmark::State& state)
{
    AppState app;
    auto model = benchDesign<Generator>(app, state);
    if (!model)
        return;
    model->rebuildStructure();
    LiveDesignCheck check;
    for (auto _ : state) {
        // As a new card would: the check runs again whatever it knew.
        check.forget();
        benchmark::DoNotOptimize(check.refresh(*model));
    }
    state.counters["pieces"] = static_cast<double>(model->derivedFaces.size());
    state.counters["findings"] = static_cast<double>(check.findings().size());
}

#define VORNEL_LIVE_CHECK_BENCHMARK(generator, label)                                                            \
    BENCHMARK(refreshAfterDerivation<bench_designs::generator>)                                                  \
        ->Name("LiveDesignCheck::refresh/" label)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)

VORNEL_LIVE_CHECK_BENCHMARK(staircase, "staircase");
VORNEL_LIVE_CHECK_BENCHMARK(windowGrid, "windowGrid");
VORNEL_LIVE_CHECK_BENCHMARK(overlappingFaces, "overlapping");
VORNEL_LIVE_CHECK_BENCHMARK(textAndStaircase, "textAndStaircase");

} // namespace
