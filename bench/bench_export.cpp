// Time of a whole export as vornel-export makes it once the design is read:
// the structure derived, the pattern generated and collected, the SVG file
// written. The designs are the ones built to find the limits.

#include "pattern/PatternGeneration.h"
#include "BenchDesign.h"

#include "model/AtomicFileWrite.h"
#include "output/PatternFormats.h"
#include "structure/StructureDerivation.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

template <auto Generator>
void exportSvg(benchmark::State& state)
{
    AppState app;
    auto model = benchDesign<Generator>(app, state);
    if (!model)
        return;
    QTemporaryDir dir;
    const QString path = dir.filePath("pattern.svg");
    for (auto _ : state) {
        rebuildStructure(*model);
        generatePattern(*model);
        if (!writeFileAtomically(path, patternFileBytes(PatternFormat::Svg, *model))) {
            state.SkipWithError("writing the pattern failed");
            break;
        }
    }
    state.counters["derived"] = static_cast<double>(model->derivedFaces.size());
    state.counters["records"] = static_cast<double>(model->patternEdges.size());
}

} // namespace

BENCHMARK(exportSvg<bench_designs::weave>)->Name("exportSVG/weave")->Arg(51)->Arg(101)->Unit(benchmark::kMillisecond);
BENCHMARK(exportSvg<bench_designs::scatteredSquares>)->Name("exportSVG/scatteredSquares")->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(exportSvg<bench_designs::selfCrossingStar>)->Name("exportSVG/selfCrossingStar")->Arg(201)->Arg(401)->Unit(benchmark::kMillisecond);
BENCHMARK(exportSvg<bench_designs::steppedOutline>)->Name("exportSVG/steppedOutline")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(exportSvg<bench_designs::textAndStaircase>)->Name("exportSVG/textAndStaircase")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
