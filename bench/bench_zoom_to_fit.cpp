// View > Zoom to Fit on designs of growing size: collecting the card's points
// and the bisection for the scale, each step of which projects every point.

#include "DesignGenerators.h"

#include "structure/StructureDerivation.h"
#include "view/Camera.h"
#include "view/ZoomToFit.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ZoomToFit(benchmark::State& state)
{
    AppState app;
    std::unique_ptr<CardModel> card = bench_designs::staircase(app, static_cast<int>(state.range(0)));
    rebuildStructure(*card);
    Camera camera;
    camera.resize(1000, 700);
    std::size_t points = 0;
    for (auto _ : state) {
        const std::vector<Point3d> extent = cardExtentPoints(*card, app.openingAngle);
        points = extent.size();
        camera.scale = Camera::kMinimumScale;
        benchmark::DoNotOptimize(camera.zoomToFit(app, card->cardWidth, extent));
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_ZoomToFit)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
