// Time of deriving the pop-up structure from generated designs, whole and
// after one more face.

#include "editing/FacesFromOutlines.h"
#include "BenchDesign.h"
#include "structure/StructureDerivation.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// The most memory the process has held so far, in MiB: run one benchmark
// alone (--benchmark_filter) to read its own peak.
double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

template <auto Generator>
void rebuild(benchmark::State& state)
{
    AppState app;
    auto model = benchDesign<Generator>(app, state);
    if (!model)
        return;
    for (auto _ : state) {
        rebuildStructure(*model);
        benchmark::DoNotOptimize(model->derivedFaces.data());
    }
    state.counters["derived"] = static_cast<double>(model->derivedFaces.size());
    state.counters["peakMiB"] = peakResidentMiB();
}

// The closing click: the last face of the design is added to the design
// whose structure stands derived without it.
template <auto Generator>
void addOneFace(benchmark::State& state)
{
    AppState app;
    auto model = benchDesign<Generator>(app, state, 1);
    if (!model)
        return;
    const Face last(*model->designFaces.back());
    model->designFaces.pop_back();
    const std::size_t before = model->designFaces.size();
    for (auto _ : state) {
        state.PauseTiming();
        model->designFaces.resize(before);
        rebuildStructure(*model);
        auto face = std::make_unique<Face>(last);
        state.ResumeTiming();
        addDesignFace(*model, std::move(face));
        benchmark::DoNotOptimize(model->derivedFaces.data());
    }
    state.counters["derived"] = static_cast<double>(model->derivedFaces.size());
}

// The check every frame of the finished design and every output makes before
// reading the pieces: were they derived from the design as it stands?
template <auto Generator>
void checkCurrent(benchmark::State& state)
{
    AppState app;
    auto model = benchDesign<Generator>(app, state);
    if (!model)
        return;
    rebuildStructure(*model);
    for (auto _ : state)
        benchmark::DoNotOptimize(structureIsCurrent(*model));
    state.counters["current"] = structureIsCurrent(*model) ? 1 : 0;
}

} // namespace

// Each closing click is timed after a whole derivation that is not, so the
// clicks are counted out rather than run for a set time.
#define VORNEL_STRUCTURE_BENCHMARKS(generator, label)                                                               \
    BENCHMARK(rebuild<bench_designs::generator>)                                                                    \
        ->Name("rebuildStructure/" label)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond); \
    BENCHMARK(addOneFace<bench_designs::generator>)                                                                 \
        ->Name("addOneFace/" label)->Arg(10)->Arg(100)->Arg(1000)->Iterations(50)->Unit(benchmark::kMillisecond);   \
    BENCHMARK(addOneFace<bench_designs::generator>)                                                                 \
        ->Name("addOneFace/" label)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);          \
    BENCHMARK(checkCurrent<bench_designs::generator>)                                                               \
        ->Name("structureIsCurrent/" label)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)

VORNEL_STRUCTURE_BENCHMARKS(staircase, "staircase");
VORNEL_STRUCTURE_BENCHMARKS(windowGrid, "windowGrid");
VORNEL_STRUCTURE_BENCHMARKS(overlappingFaces, "overlapping");
VORNEL_STRUCTURE_BENCHMARKS(textAndStaircase, "textAndStaircase");

// Hostile designs: a 16 KB file holds some 300 copies of a triangle; a face
// may have 100,000 points.
BENCHMARK(rebuild<bench_designs::repeatedTriangle>)->Name("rebuildStructure/repeatedTriangle")->Arg(300)->Arg(1001)->Arg(33333)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::selfCrossingStar>)->Name("rebuildStructure/selfCrossingStar")->Arg(101)->Arg(201)->Arg(401)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::finelySampledCircle>)->Name("rebuildStructure/finelySampledCircle")->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::weave>)->Name("rebuildStructure/weave")->Arg(20)->Arg(51)->Arg(101)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::scatteredSquares>)->Name("rebuildStructure/scatteredSquares")->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::steppedOutline>)->Name("rebuildStructure/steppedOutline")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::shiftedCopies>)->Name("rebuildStructure/shiftedCopies")->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::sideBySideSlivers>)->Name("rebuildStructure/sideBySideSlivers")->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::crossingSlivers>)->Name("rebuildStructure/crossingSlivers")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::turnedSquares>)->Name("rebuildStructure/turnedSquares")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::zigZagTop>)->Name("rebuildStructure/zigZagTop")->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild<bench_designs::jitteredCorners>)->Name("rebuildStructure/jitteredCorners")->Arg(2500)->Arg(25000)->Unit(benchmark::kMillisecond);
