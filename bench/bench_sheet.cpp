// What the Sheet view adds to a change the window makes: the picture of the
// card's pattern and the pieces the check marks taken again, and the sheet
// painted. The pattern itself is made by the design check (bench_live_check).

#include "BenchDesign.h"

#include "check/LiveDesignCheck.h"
#include "structure/StructureDerivation.h"
#include "view/render/SheetPainting.h"

#include <QImage>
#include <QPainter>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

// A design of the benchmark's size, derived and checked as the window
// checks it: the pattern the Sheet view shows is made.
struct CheckedDesign {
    AppState app;
    std::unique_ptr<CardModel> model;
    LiveDesignCheck check;
};

template <auto Generator>
std::unique_ptr<CheckedDesign> checkedDesign(benchmark::State& state)
{
    auto design = std::make_unique<CheckedDesign>();
    design->model = benchDesign<Generator>(design->app, state);
    if (!design->model)
        return nullptr;
    rebuildStructure(*design->model);
    design->check.refresh(*design->model);
    return design;
}

template <auto Generator>
void sheetRefresh(benchmark::State& state)
{
    const auto design = checkedDesign<Generator>(state);
    if (!design)
        return;
    const CardModel* model = design->model.get();
    const LiveDesignCheck& check = design->check;
    QImage image(800, 800, QImage::Format_ARGB32_Premultiplied);
    SheetFrame frame;
    frame.width = image.width();
    frame.height = image.height();
    frame.fit(-model->cardWidth / 2.0, -model->cardHeight, model->cardWidth / 2.0, model->cardHeight, 12);
    std::size_t lines = 0;
    for (auto _ : state) {
        const SheetPicture picture = sheetPictureOf(*model, check);
        QPainter painter(&image);
        paintSheet(painter, picture, frame);
        lines = picture.lines.size();
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["pieces"] = static_cast<double>(model->derivedFaces.size());
}

// The picture alone: what changes in the window's time after each change
// even when the sheet is hidden behind another dock.
template <auto Generator>
void sheetPicture(benchmark::State& state)
{
    const auto design = checkedDesign<Generator>(state);
    if (!design)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(sheetPictureOf(*design->model, design->check));
}

// A change that derived nothing (a tool, a selection): the sheet only asks
// whether the check's marks are still those it shades.
template <auto Generator>
void sheetUnchanged(benchmark::State& state)
{
    const auto design = checkedDesign<Generator>(state);
    if (!design)
        return;
    const SheetPicture picture = sheetPictureOf(*design->model, design->check);
    for (auto _ : state)
        benchmark::DoNotOptimize(shadesAsMarked(picture.shaded, design->check.pieceMarks(*design->model)));
    state.counters["shaded"] = static_cast<double>(picture.shaded.size());
}

#define VORNEL_SHEET_BENCHMARK(generator, label)                                                                 \
    BENCHMARK(sheetRefresh<bench_designs::generator>)->Name("SheetView::refresh/" label)->Arg(1000)->Arg(10000) \
        ->Unit(benchmark::kMillisecond);                                                                         \
    BENCHMARK(sheetPicture<bench_designs::generator>)->Name("sheetPictureOf/" label)->Arg(1000)->Arg(10000)     \
        ->Unit(benchmark::kMillisecond);                                                                         \
    BENCHMARK(sheetUnchanged<bench_designs::generator>)->Name("SheetView::refresh/unchanged/" label)->Arg(1000)  \
        ->Arg(10000)->Unit(benchmark::kMillisecond)

VORNEL_SHEET_BENCHMARK(staircase, "staircase");
VORNEL_SHEET_BENCHMARK(windowGrid, "windowGrid");
VORNEL_SHEET_BENCHMARK(textAndStaircase, "textAndStaircase");

} // namespace
