#pragma once

#include "pattern/EdgeDataHolder.h"

class CardModel;
class QIODevice;

// Writes the cutting pattern as Encapsulated PostScript in points: each line
// its own stroked path in the default width and colour, mountain folds dashed
// and valley folds dash-dotted.
class CExportEPS {
public:
    CExportEPS() = default;
    virtual ~CExportEPS();

    // Writes to a device the caller has opened and will close. The pattern
    // must have been generated just before. Returns 0 on success and 1 when
    // the device refused part of the text.
    int write(QIODevice& file, const CardModel& model, const PatternLines& lines);

    static constexpr double kPointsPerMm = 2.8346456692913384;  // 72 / 25.4

private:
    double scaleX_ = kPointsPerMm;
    double scaleY_ = kPointsPerMm;
    long long boundingWidth_ = 0;
    long long boundingHeight_ = 0;
};
