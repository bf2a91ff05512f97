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

// Hostile designs: a 16 KB file holds some 300 copies of a triangle; the
// issue's star has 401 points; a face may have 100,000.
BENCHMARK(rebuild<bench_designs::repeatedTriangle>)->Name("rebuildStructure/repeatedTriangle")->Arg(300)->Arg(1001)->Arg(33333)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::selfCrossingStar>)->Name("rebuildStructure/selfCrossingStar")->Arg(101)->Arg(201)->Arg(401)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::finelySampledCircle>)->Name("rebuildStructure/finelySampledCircle")->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::weave>)->Name("rebuildStructure/weave")->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);
