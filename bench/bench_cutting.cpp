// Files for cutting machines: the time to join the pattern's lines into
// paths and put them in cutting order, and what that saves the machine:
// pen lifts and the distance it travels lifted, line by line as the
// pattern's SVG has them, as joined paths in the order they come, and as
// the ordered file. Distances in millimetres, from the page's lower left
// corner where a plotter's pen starts.

#include "pattern/PatternGeneration.h"
#include "BenchDesign.h"

#include "designfile/DesignFile.h"
#include "model/UserInterface.h"
#include "output/CutPaths.h"
#include "output/CuttingJob.h"
#include "output/CuttingOrder.h"
#include "structure/StructureDerivation.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace {

// Reading the samples says nothing to anyone.
class SilentUserInterface : public UserInterface {
public:
    using UserInterface::showMessage;
    void showMessage(const QString&) override {}
    bool askYesNo(const QString&) override { return true; }
    void beep() override {}
    SaveChoice askSaveChanges(const QString&) override { return SaveChoice::Discard; }
};

void measure(benchmark::State& state, CardModel& model, const CuttingOptions& options = {})
{
    rebuildStructure(model);
    generatePattern(model);
    const std::vector<PatternSegment> lines = collectedLines(model, {});
    const Point2d home = pageCorner(model.cardWidth, model.cardHeight);
    CuttingJob job;
    for (auto _ : state) {
        job = planCutting(lines, model.cardWidth, model.cardHeight, options);
        benchmark::DoNotOptimize(job.paths.data());
    }
    std::vector<CutPath> lineByLine;
    for (const PatternSegment& s : lines)
        lineByLine.push_back({s.lineType, {{s.x1, s.y1}, {s.x2, s.y2}}, false});
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["paths"] = static_cast<double>(job.paths.size());
    state.counters["travelLines"] = penTravel(lineByLine, home);
    state.counters["travelJoined"] = penTravel(joinSegments(lines), home);
    state.counters["travelOrdered"] = penTravel(job.paths, home);
}

template <auto Generator>
void cutting(benchmark::State& state)
{
    AppState app;
    auto model = benchDesign<Generator>(app, state);
    if (model)
        measure(state, *model);
}

// The folds perforated: 1 mm dashes with 1 mm gaps, many more paths to order.
template <auto Generator>
void cuttingPerforated(benchmark::State& state)
{
    AppState app;
    auto model = benchDesign<Generator>(app, state);
    if (model)
        measure(state, *model, {FoldTreatment::Perforate, 1, 1, false});
}

const bool samplesRegistered = [] {
    const QDir folder(QStringLiteral(VORNEL_SAMPLE_DATA));
    for (const QString& name : folder.entryList({QStringLiteral("*.vnl")}, QDir::Files)) {
        const QString path = folder.filePath(name);
        benchmark::RegisterBenchmark(("cutting/sample/" + name.toStdString()).c_str(),
                                     [path](benchmark::State& state) {
                                         AppState app;
                                         SilentUserInterface ui;
                                         auto model = readDesign(path, app, ui);
                                         if (!model) {
                                             state.SkipWithError("the sample could not be read");
                                             return;
                                         }
                                         measure(state, *model);
                                     })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

BENCHMARK(cutting<bench_designs::staircase>)->Name("cutting/staircase")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(cutting<bench_designs::windowGrid>)->Name("cutting/windowGrid")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(cutting<bench_designs::overlappingFaces>)->Name("cutting/overlappingFaces")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(cutting<bench_designs::scatteredSquares>)->Name("cutting/scatteredSquares")->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(cutting<bench_designs::selfCrossingStar>)->Name("cutting/selfCrossingStar")->Arg(201)->Unit(benchmark::kMillisecond);
BENCHMARK(cutting<bench_designs::finelySampledCircle>)->Name("cutting/finelySampledCircle")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(cutting<bench_designs::nestedRings>)->Name("cutting/nestedRings")->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(cutting<bench_designs::weave>)->Name("cutting/weave")->Arg(51)->Unit(benchmark::kMillisecond);
BENCHMARK(cutting<bench_designs::textAndStaircase>)->Name("cutting/textAndStaircase")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(cuttingPerforated<bench_designs::staircase>)->Name("cuttingPerforated/staircase")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(cuttingPerforated<bench_designs::textAndStaircase>)->Name("cuttingPerforated/textAndStaircase")->Arg(1000)->Unit(benchmark::kMillisecond);
