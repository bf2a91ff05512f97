#pragma once

#include "DesignGenerators.h"
#include "designfile/DesignFile.h"
#include "support/RecordingUserInterface.h"

#include <QString>

#include <memory>

namespace testing_support {

// Saves a design that takes long to open and to export: the benchmarks'
// `faces` overlapping rectangles from a fixed seed on four planes of a
// 200 x 200 card, so that every face cuts into many pieces. Several thousand
// take seconds. False when the file cannot be written.
inline bool writeSlowDesign(const QString& path, int faces)
{
    AppState app;
    const std::unique_ptr<CardModel> model = bench_designs::overlappingFaces(app, faces);
    RecordingUserInterface ui;
    return writeDesign(*model, path, ui);
}

} // namespace testing_support
