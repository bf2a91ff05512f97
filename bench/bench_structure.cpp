// Time of deriving the pop-up structure from generated designs.

#include "DesignGenerators.h"

#include <benchmark/benchmark.h>

namespace {

template <auto Generator>
void rebuild(benchmark::State& state)
{
    AppState app;
    auto model = Generator(app, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        model->rebuildStructure();
        benchmark::DoNotOptimize(model->derivedFaces.data());
    }
    state.counters["derived"] = static_cast<double>(model->derivedFaces.size());
}

} // namespace

BENCHMARK(rebuild<bench_designs::staircase>)->Name("rebuildStructure/staircase")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::windowGrid>)->Name("rebuildStructure/windowGrid")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::overlappingFaces>)->Name("rebuildStructure/overlapping")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
