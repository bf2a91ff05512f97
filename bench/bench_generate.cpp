// Designs made from real models of Debian's assimp-testmodels: the whole
// import (reading through assimp, placement, the staircase solid, widening
// paper too thin to cut, making it stand, the faces) of the largest model,
// over 100,000 triangles, at a 2 mm and a 0.5 mm step, of the animal at
// 0.5 mm and of the other test models at 0.5 mm, finer than the minimum
// width; each stage on its own; and the rebuild and check of the result.
// The per-model figures (faces, braces, pieces held, volume the widening
// and the braces changed) come as counters.

#include "generate/GeneratedDesign.h"
#include "generate/MakeItStand.h"
#include "generate/MeshReading.h"
#include "generate/ModelPlacement.h"
#include "generate/StaircaseFaces.h"
#include "generate/StaircaseFromMesh.h"
#include "generate/WideSteps.h"

#include "check/DesignCheck.h"
#include "check/LiveDesignCheck.h"
#include "editing/FacesOnTrial.h"
#include "model/CardModel.h"
#include "pattern/PatternGeneration.h"
#include "structure/StructureDerivation.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using generate::UpAxis;

struct BenchModel {
    const char* file;
    UpAxis up;
};

// SuzanneSubdiv_252.blend is the largest of the test models (251,904
// triangles), 2CylinderEngine.glb the largest of a common format (121,496).
constexpr BenchModel kLargest{"BLEND/SuzanneSubdiv_252.blend", UpAxis::PlusZ};
constexpr BenchModel kEngine{"glTF2/2CylinderEngine-glTF-Binary/2CylinderEngine.glb", UpAxis::PlusY};
constexpr BenchModel kAnimal{"PLY/Wuson.ply", UpAxis::PlusZ};
constexpr BenchModel kDuck{"Collada/duck.dae", UpAxis::PlusY};
constexpr BenchModel kBuilding{"IFC/AC14-FZK-Haus.ifc", UpAxis::PlusY};
constexpr BenchModel kVehicle{"glTF/CesiumMilkTruck/CesiumMilkTruck.gltf", UpAxis::PlusY};

QString pathOf(const BenchModel& model)
{
    return QStringLiteral("/usr/share/assimp/models/") + model.file;
}

generate::PlacementOptions placementOf(const BenchModel& model)
{
    generate::PlacementOptions placement;
    placement.up = model.up;
    return placement;
}

// The step is the benchmark's argument in tenths of a millimetre.
double stepOf(const benchmark::State& state)
{
    return static_cast<double>(state.range(0)) / 10.0;
}

template <const BenchModel& Model>
void wholeImport(benchmark::State& state)
{
    const generate::GenerationOptions options{.step = stepOf(state)};
    std::size_t faces = 0;
    for (auto _ : state) {
        const generate::GeneratedDesign design = generate::designFromModel(pathOf(Model), placementOf(Model), options);
        if (!design.made()) {
            state.SkipWithError(design.refusal.toStdString().c_str());
            return;
        }
        faces = design.faces.size();
    }
    state.counters["faces"] = static_cast<double>(faces);
}

template <const BenchModel& Model>
void reading(benchmark::State& state)
{
    std::size_t triangles = 0;
    for (auto _ : state)
        triangles = generate::readMesh(pathOf(Model)).mesh.triangles.size();
    state.counters["triangles"] = static_cast<double>(triangles);
}

// Placement and the staircase solid of a model already read.
template <const BenchModel& Model>
void solid(benchmark::State& state)
{
    const generate::MeshReading reading = generate::readMesh(pathOf(Model));
    for (auto _ : state) {
        const generate::Placement placed = generate::placeModel(reading.mesh, placementOf(Model));
        const generate::StaircaseSolid staircase = generate::staircaseOfModel(placed.model, stepOf(state));
        benchmark::DoNotOptimize(staircase.tops.data());
    }
}

// Widening paper too thin to cut alone, of a solid already made.
template <const BenchModel& Model>
void wideSteps(benchmark::State& state)
{
    const generate::MeshReading reading = generate::readMesh(pathOf(Model));
    const generate::Placement placed = generate::placeModel(reading.mesh, placementOf(Model));
    const generate::StaircaseSolid staircase = generate::staircaseOfModel(placed.model, stepOf(state));
    long changed = 0;
    for (auto _ : state)
        changed = generate::withWideSteps(staircase, placed.model.card.height, check::CheckSettings{}.minimumWidth)
                      .cellsChanged;
    state.counters["cellsChanged"] = static_cast<double>(changed);
}

// Widening paper too thin to cut, making it stand and the faces, of a solid
// already made; with the figures of what the widening and the braces did.
template <const BenchModel& Model>
void standAndFaces(benchmark::State& state)
{
    const generate::MeshReading reading = generate::readMesh(pathOf(Model));
    const generate::Placement placed = generate::placeModel(reading.mesh, placementOf(Model));
    const generate::StaircaseSolid staircase = generate::staircaseOfModel(placed.model, stepOf(state));
    const double minimumWidth = check::CheckSettings{}.minimumWidth;
    generate::WideSolid wide;
    generate::StandingSolid standing;
    std::size_t faces = 0;
    for (auto _ : state) {
        wide = generate::withWideSteps(staircase, placed.model.card.height, minimumWidth);
        standing = generate::makeItStand(wide.solid, placed.model.card.height, minimumWidth);
        faces = generate::facesOf(standing.solid).size();
    }
    const generate::StandReport& report = standing.report;
    // Of the plain staircase's volume.
    long plainCells = 0;
    for (const auto& column : staircase.tops)
        for (const int top : column)
            plainCells += top;
    state.counters["widened%"] =
        plainCells > 0 ? 100.0 * static_cast<double>(wide.cellsChanged) / static_cast<double>(plainCells) : 0.0;
    state.counters["faces"] = static_cast<double>(faces);
    state.counters["braces"] = static_cast<double>(report.braces.size());
    state.counters["heldBefore%"] =
        report.piecesBefore ? 100.0 * static_cast<double>(report.heldBefore) / report.piecesBefore : 100.0;
    state.counters["heldAfter%"] =
        report.piecesAfter ? 100.0 * static_cast<double>(report.heldAfter) / report.piecesAfter : 100.0;
    state.counters["volumeChanged%"] =
        report.volumeBefore > 0.0 ? 100.0 * report.volumeChanged / report.volumeBefore : 0.0;
}

// The rebuild of the card with the generated faces and the design check of
// its pattern; the errors and warnings it finds as a counter.
template <const BenchModel& Model>
void rebuildAndCheck(benchmark::State& state)
{
    const generate::GeneratedDesign design =
        generate::designFromModel(pathOf(Model), placementOf(Model), {.step = stepOf(state)});
    if (!design.made()) {
        state.SkipWithError(design.refusal.toStdString().c_str());
        return;
    }
    std::size_t notStanding = 0;
    std::size_t pieces = 0;
    for (auto _ : state) {
        AppState app;
        CardModel card(app, 160, 80);
        for (const auto& face : design.faces)
            card.designFaces.push_back(std::make_unique<Face>(*face));
        rebuildStructure(card);
        generatePattern(card);
        const std::vector<check::Finding> findings = check::checkDesign(card);
        notStanding = static_cast<std::size_t>(std::count_if(findings.begin(), findings.end(), [](const auto& f) {
            return f.severity != check::Severity::Note;
        }));
        pieces = card.derivedFaces.size();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["errorsAndWarnings"] = static_cast<double>(notStanding);
}

#define VORNEL_GENERATE_BENCHMARK(function, model, label)                                                         \
    BENCHMARK(function<model>)->Name(#function "/" label)->Unit(benchmark::kMillisecond)

VORNEL_GENERATE_BENCHMARK(wholeImport, kLargest, "largest")->Arg(5)->Arg(20);
VORNEL_GENERATE_BENCHMARK(wholeImport, kEngine, "engine")->Arg(20);
VORNEL_GENERATE_BENCHMARK(wholeImport, kAnimal, "animal")->Arg(5)->Arg(20);
VORNEL_GENERATE_BENCHMARK(wholeImport, kDuck, "duck")->Arg(5);
VORNEL_GENERATE_BENCHMARK(wholeImport, kBuilding, "building")->Arg(5);
VORNEL_GENERATE_BENCHMARK(wholeImport, kVehicle, "vehicle")->Arg(5);
VORNEL_GENERATE_BENCHMARK(reading, kLargest, "largest");
VORNEL_GENERATE_BENCHMARK(reading, kAnimal, "animal");
VORNEL_GENERATE_BENCHMARK(solid, kLargest, "largest")->Arg(20);
VORNEL_GENERATE_BENCHMARK(solid, kAnimal, "animal")->Arg(5);
VORNEL_GENERATE_BENCHMARK(standAndFaces, kLargest, "largest")->Arg(5)->Arg(10)->Arg(20)->Arg(50);
VORNEL_GENERATE_BENCHMARK(standAndFaces, kEngine, "engine")->Arg(20);
VORNEL_GENERATE_BENCHMARK(standAndFaces, kAnimal, "animal")->Arg(5)->Arg(10)->Arg(20)->Arg(50);
VORNEL_GENERATE_BENCHMARK(standAndFaces, kDuck, "duck")->Arg(5)->Arg(10)->Arg(20)->Arg(50);
VORNEL_GENERATE_BENCHMARK(standAndFaces, kBuilding, "building")->Arg(5)->Arg(10)->Arg(20)->Arg(50);
VORNEL_GENERATE_BENCHMARK(standAndFaces, kVehicle, "vehicle")->Arg(5)->Arg(10)->Arg(20)->Arg(50);
VORNEL_GENERATE_BENCHMARK(wideSteps, kLargest, "largest")->Arg(5);
VORNEL_GENERATE_BENCHMARK(wideSteps, kAnimal, "animal")->Arg(5);
VORNEL_GENERATE_BENCHMARK(wideSteps, kDuck, "duck")->Arg(5);
VORNEL_GENERATE_BENCHMARK(wideSteps, kBuilding, "building")->Arg(5);
VORNEL_GENERATE_BENCHMARK(wideSteps, kVehicle, "vehicle")->Arg(5);
VORNEL_GENERATE_BENCHMARK(rebuildAndCheck, kLargest, "largest")->Arg(20);
VORNEL_GENERATE_BENCHMARK(rebuildAndCheck, kAnimal, "animal")->Arg(5)->Arg(20);
VORNEL_GENERATE_BENCHMARK(rebuildAndCheck, kBuilding, "building")->Arg(20);

// One update of the import dialog's preview, the model read once before: the
// faces made of the options, put on trial in the card (derived), and the
// design check of the card with them, as the window does when an option
// changes (the drawing of the view aside).
template <const BenchModel& Model>
void previewUpdate(benchmark::State& state)
{
    const generate::MeshReading reading = generate::readMesh(pathOf(Model));
    AppState app;
    CardModel card(app, 160, 80);
    rebuildStructure(card);
    EditorState editor(card);
    FacesOnTrial trial(editor);
    LiveDesignCheck check;
    std::size_t faces = 0;
    for (auto _ : state) {
        generate::GeneratedDesign design =
            generate::designFromMesh(reading.mesh, placementOf(Model), {.step = stepOf(state)});
        faces = design.faces.size();
        trial.show(std::move(design.faces));
        check.refresh(card);
    }
    state.counters["faces"] = static_cast<double>(faces);
    state.counters["errorsAndWarnings"] = static_cast<double>(check.errorCount() + check.warningCount());
}

VORNEL_GENERATE_BENCHMARK(previewUpdate, kLargest, "largest")->Arg(20);
VORNEL_GENERATE_BENCHMARK(previewUpdate, kAnimal, "animal")->Arg(5)->Arg(20);

} // namespace
