// Time of the design check on generated designs, on top of the pattern it
// reads: it runs after every rebuild of the structure, so it must stay a
// small part of what the pattern costs.

#include "pattern/PatternGeneration.h"
#include "BenchDesign.h"

#include "check/DesignCheck.h"
#include "structure/StructureDerivation.h"

#include <benchmark/benchmark.h>

namespace {

template <auto Generator>
void checkDesign(benchmark::State& state)
{
    AppState app;
    auto model = benchDesign<Generator>(app, state);
    if (!model)
        return;
    rebuildStructure(*model);
    generatePattern(*model);
    std::size_t findings = 0;
    for (auto _ : state) {
        const auto found = check::checkDesign(*model);
        findings = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["pieces"] = static_cast<double>(model->derivedFaces.size());
    state.counters["findings"] = static_cast<double>(findings);
}

#define VORNEL_CHECK_BENCHMARK(generator, label)                                                                 \
    BENCHMARK(checkDesign<bench_designs::generator>)                                                             \
        ->Name("checkDesign/" label)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)

VORNEL_CHECK_BENCHMARK(staircase, "staircase");
VORNEL_CHECK_BENCHMARK(windowGrid, "windowGrid");
VORNEL_CHECK_BENCHMARK(overlappingFaces, "overlapping");
VORNEL_CHECK_BENCHMARK(textAndStaircase, "textAndStaircase");

} // namespace
