#pragma once

#include "designfile/DesignFile.h"
#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"

#include <QString>

#include <random>

namespace testing_support {

// Saves a design that takes long to open and to export: `faces` rectangles
// from a fixed seed, overlapping heavily on four planes of a 200 x 200 card,
// so that every face cuts into many pieces. Several thousand take seconds.
// False when the file cannot be written.
inline bool writeSlowDesign(const QString& path, int faces)
{
    AppState app;
    CardModel model(app, 200, 200);
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> coord(-90.0, 90.0);
    std::uniform_real_distribution<double> size(5.0, 40.0);
    std::uniform_int_distribution<int> plane(0, 3);
    for (int i = 0; i < faces; ++i) {
        const double x0 = coord(rng);
        const double y0 = coord(rng);
        const int p = plane(rng);
        const PlaneKind kind = p % 2 == 0 ? PlaneKind::Vertical : PlaneKind::Horizontal;
        model.designFaces.push_back(makeRect(kind, 10.0 * (p / 2 + 1), x0, y0, x0 + size(rng), y0 + size(rng)));
    }
    RecordingUserInterface ui;
    return writeDesign(model, path, ui);
}

} // namespace testing_support
