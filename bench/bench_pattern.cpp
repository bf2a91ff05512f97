// Time of turning generated designs into the cutting pattern and of writing
// it in each output format.

#include "pattern/PatternGeneration.h"
#include "BenchDesign.h"

#include "model/AtomicFileWrite.h"
#include "output/PatternBitmap.h"
#include "output/PatternFormats.h"
#include "pattern/EdgeDataHolder.h"
#include "structure/StructureDerivation.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A design with its structure derived, as the outputs find it.
template <auto Generator>
std::unique_ptr<CardModel> derivedDesign(AppState& app, benchmark::State& state)
{
    // A null model from benchDesign is passed on as it is, so each caller must test it before
    // anything reads the model.
    auto model = benchDesign<Generator>(app, state);
    if (model)
        rebuildStructure(*model);
    return model;
}

// Each iteration times generating the pattern and collecting its lines together; the holder is
// made anew inside the loop, so every collection starts empty rather than adding to the last.
template <auto Generator>
void generateAndCollect(benchmark::State& state)
{
    AppState app;
    auto model = derivedDesign<Generator>(app, state);
    if (!model)
        return;
    // Kept from the last iteration only, so the counter reports one collection's line count, not a
    // sum over iterations.
    std::size_t lines = 0;
    for (auto _ : state) {
        generatePattern(*model);
        CEdgeDataHolder holder;
        holder.collectFromModel(*model);
        lines = holder.segments().size();
        // Passing the segment buffer to DoNotOptimize keeps the collection from being dropped as
        // unused work.
        benchmark::DoNotOptimize(holder.segments().data());
    }
    // Read after the loop, so records are the pattern edges the final generatePattern left in the
    // model.
    state.counters["records"] = static_cast<double>(model->patternEdges.size());
    state.counters["lines"] = static_cast<double>(lines);
}

// The format's writer and the one write of Export Pattern, the questions
// answered as the dialogs offer them first.
template <auto Generator, PatternFormat format>
void writeOutput(benchmark::State& state)
{
    AppState app;
    auto model = derivedDesign<Generator>(app, state);
    if (!model)
        return;
    // The pattern is generated once before the loop, so only building the format's bytes and
    // writing the file are timed.
    generatePattern(*model);
    QTemporaryDir dir;
    const QString path = dir.filePath("pattern.out");
    FormatAnswers answers;
    answers.bitmapWidth = kDefaultBitmapWidth;
    for (auto _ : state) {
        // Every iteration rewrites the same path in the temporary directory, so only one output
        // file exists at a time; the bytes are rebuilt inside the timed loop on each pass.
        if (!writeFileAtomically(path, patternFileBytes(format, *model, {}, answers))) {
            state.SkipWithError("writing the pattern failed");
            break;
        }
    }
}

// For one design generator, registers the generate-and-collect benchmark and the four format
// writers, each at sizes 10 to 10000.
#define VORNEL_PATTERN_BENCHMARKS(generator, label)                                                              \
    BENCHMARK(generateAndCollect<bench_designs::generator>)                                                      \
        ->Name("generatePattern+collect/" label)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);  \
    BENCHMARK(writeOutput<bench_designs::generator, PatternFormat::Svg>)                                                \
        ->Name("writeSVG/" label)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);                 \
    BENCHMARK(writeOutput<bench_designs::generator, PatternFormat::Dxf>)                                                \
        ->Name("writeDXF/" label)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);                 \
    BENCHMARK(writeOutput<bench_designs::generator, PatternFormat::Eps>)                                                \
        ->Name("writeEPS/" label)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);                 \
    BENCHMARK(writeOutput<bench_designs::generator, PatternFormat::Bmp>)                                                \
        ->Name("writeBMP400/" label)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)

VORNEL_PATTERN_BENCHMARKS(staircase, "staircase");
VORNEL_PATTERN_BENCHMARKS(windowGrid, "windowGrid");
VORNEL_PATTERN_BENCHMARKS(overlappingFaces, "overlapping");
VORNEL_PATTERN_BENCHMARKS(textAndStaircase, "textAndStaircase");

// These designs get only the generate-and-collect benchmark, each at sizes of its own rather than
// the shared 10 to 10000.
BENCHMARK(generateAndCollect<bench_designs::selfCrossingStar>)
    ->Name("generatePattern+collect/selfCrossingStar")->Arg(201)->Arg(401)->Unit(benchmark::kMillisecond);
BENCHMARK(generateAndCollect<bench_designs::finelySampledCircle>)
    ->Name("generatePattern+collect/finelySampledCircle")->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(generateAndCollect<bench_designs::weave>)
    ->Name("generatePattern+collect/weave")->Arg(20)->Arg(51)->Arg(101)->Unit(benchmark::kMillisecond);
BENCHMARK(generateAndCollect<bench_designs::scatteredSquares>)
    ->Name("generatePattern+collect/scatteredSquares")->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(generateAndCollect<bench_designs::steppedOutline>)
    ->Name("generatePattern+collect/steppedOutline")->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
