/*
 * Builds named lists of designs for the cutting-machine tests: shipped samples read from their
 * files, benchmark designs at fixed sizes, and random designs by seed. Each entry keeps a factory
 * rather than a model, so a design is built only when a test calls it with its own AppState. The
 * benchmark and random factories rebuild the structure, and none of them generates the pattern.
 */
#pragma once

// The designs the cutting-machine files are tried on: the shipped samples,
// the designs the benchmarks time, and random designs, each with its
// pattern generated.

#include "DesignGenerators.h"
#include "designfile/DesignFile.h"
#include "model/AppState.h"
#include "structure/RandomDesigns.h"
#include "support/RecordingUserInterface.h"
#include "support/SampleDesigns.h"
#include "structure/StructureDerivation.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cutting_testing {

// make builds a new model on each call, tied to the AppState passed in.
struct NamedDesign {
    std::string name;
    std::function<std::unique_ptr<CardModel>(AppState&)> make;
};

inline std::vector<NamedDesign> sampleDesigns()
{
    std::vector<NamedDesign> designs;
    for (const QString& path : testing_support::samplePaths())
        designs.push_back({QDir(path).dirName().toStdString(), [path](AppState& app) {
                               RecordingUserInterface ui;
                               return readDesign(path, app, ui);
                           }});
    return designs;
}

inline std::vector<NamedDesign> benchDesigns()
{
    using namespace bench_designs;
    // Binds a generator and its size into a factory: staircase with 40 becomes a factory that
    // calls staircase(app, 40).
    auto sized = [](std::unique_ptr<CardModel> (*make)(AppState&, int), int size) {
        return [make, size](AppState& app) {
            auto model = make(app, size);
            // A null result is passed on without a rebuild.
            if (model)
                rebuildStructure(*model);
            return model;
        };
    };
    return {
        {"staircase", sized(staircase, 40)},
        {"window grid", sized(windowGrid, 40)},
        {"overlapping faces", sized(overlappingFaces, 40)},
        {"self-crossing star", sized(selfCrossingStar, 31)},
        {"finely sampled circle", sized(finelySampledCircle, 400)},
        {"weave", sized(weave, 6)},
        {"scattered squares", sized(scatteredSquares, 60)},
        {"stepped outline", sized(steppedOutline, 200)},
        {"text and staircase", sized(textAndStaircase, 150)},
    };
}

inline std::vector<NamedDesign> randomDesigns(unsigned count)
{
    std::vector<NamedDesign> designs;
    // Seeds run from 1 to count, and a count of zero gives an empty list.
    for (unsigned seed = 1; seed <= count; ++seed)
        designs.push_back({"random design " + std::to_string(seed), [seed](AppState& app) {
                               auto model = testing_support::randomDesign(app, seed);
                               rebuildStructure(*model);
                               return model;
                           }});
    return designs;
}

} // namespace cutting_testing
