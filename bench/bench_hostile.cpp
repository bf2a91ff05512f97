// Time of each stage of the way from a design file to the outputs, on the
// designs at the readers' limits that feed the clipper and the tessellator
// their worst cases: reading (the faces tessellated, the pieces derived),
// the pattern made and its lines collected, the SVG written, the design
// check. Each stage is timed on its own, once: run one benchmark alone
// (--benchmark_filter) to read its own peak memory.

#include "pattern/PatternGeneration.h"
#include "BenchDesign.h"

#include "check/DesignCheck.h"
#include "designfile/DesignFile.h"
#include "model/AtomicFileWrite.h"
#include "model/UserInterface.h"
#include "output/PatternFormats.h"
#include "pattern/EdgeDataHolder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

class QuietUserInterface : public UserInterface {
public:
    void showMessage(const QString& text) override { said = text; }
    void showMessage(const QString& text, const QString& details) override { said = text + ": " + details; }
    bool askYesNo(const QString&) override { return false; }
    void beep() override {}
    SaveChoice askSaveChanges(const QString&) override { return SaveChoice::Cancel; }
    QString said;
};

enum class Stage { Read, Pattern, Svg, Check };

// The design written to a file and read back as the programs read it; the
// stages before the timed one are done untimed.
template <auto Generator, Stage stage>
void hostile(benchmark::State& state)
{
    AppState app;
    auto generated = benchDesign<Generator>(app, state);
    if (!generated)
        return;
    QTemporaryDir dir;
    const QString design = dir.filePath("design.vnl");
    QuietUserInterface ui;
    if (!writeDesign(*generated, design, ui)) {
        state.SkipWithError("the design could not be written");
        return;
    }
    generated.reset();
    std::unique_ptr<CardModel> model;
    const auto read = [&] {
        model = readDesign(design, app, ui);
        return model != nullptr;
    };
    if (stage != Stage::Read && !read()) {
        state.SkipWithError(("refused: " + ui.said).toStdString().c_str());
        return;
    }
    if (stage == Stage::Svg || stage == Stage::Check)
        generatePattern(*model);
    for (auto _ : state) {
        switch (stage) {
        case Stage::Read:
            if (!read()) {
                state.SkipWithError(("refused: " + ui.said).toStdString().c_str());
                return;
            }
            break;
        case Stage::Pattern: {
            generatePattern(*model);
            CEdgeDataHolder lines;
            lines.collectFromModel(*model);
            state.counters["lines"] = static_cast<double>(lines.segments().size());
            break;
        }
        case Stage::Svg:
            if (!writeFileAtomically(dir.filePath("pattern.svg"), patternFileBytes(PatternFormat::Svg, *model))) {
                state.SkipWithError("writing the pattern failed");
                return;
            }
            break;
        case Stage::Check:
            benchmark::DoNotOptimize(check::checkDesign(*model).size());
            break;
        }
    }
    state.counters["pieces"] = static_cast<double>(model->derivedFaces.size());
    state.counters["records"] = static_cast<double>(model->patternEdges.size());
    state.counters["peakMiB"] = peakResidentMiB();
}

} // namespace

#define VORNEL_HOSTILE_BENCHMARKS(generator, label, ...)                                                                 \
    BENCHMARK(hostile<bench_designs::generator, Stage::Read>)->Name("read/" label)->__VA_ARGS__;      \
    BENCHMARK(hostile<bench_designs::generator, Stage::Pattern>)->Name("pattern/" label)->__VA_ARGS__; \
    BENCHMARK(hostile<bench_designs::generator, Stage::Svg>)->Name("svg/" label)->__VA_ARGS__;         \
    BENCHMARK(hostile<bench_designs::generator, Stage::Check>)->Name("check/" label)->__VA_ARGS__

VORNEL_HOSTILE_BENCHMARKS(comb, "comb", Arg(500)->Arg(4900)->Iterations(1)->Unit(benchmark::kMillisecond));
VORNEL_HOSTILE_BENCHMARKS(combBothWays, "combBothWays", Arg(250)->Iterations(1)->Unit(benchmark::kMillisecond));
VORNEL_HOSTILE_BENCHMARKS(fanOfSlivers, "fan", Arg(300)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond));
VORNEL_HOSTILE_BENCHMARKS(spreadFanOfSlivers, "spreadFan", Arg(256)->Iterations(1)->Unit(benchmark::kMillisecond));
VORNEL_HOSTILE_BENCHMARKS(interleavedCrosshatch, "interleavedCrosshatch", Arg(400)->Iterations(1)->Unit(benchmark::kMillisecond));
VORNEL_HOSTILE_BENCHMARKS(crosshatch, "crosshatch", Arg(100)->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond));
