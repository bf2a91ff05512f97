#pragma once

#include "pattern/EdgeDataHolder.h"

class CardModel;
class QIODevice;

// The EPS line filter: line type t is drawn when bit (1 << t) is set.
constexpr unsigned lineFilterBit(LineType type)
{
    return 1u << static_cast<unsigned>(type);
}
inline constexpr unsigned kAllLineTypes = lineFilterBit(CutLine) | lineFilterBit(MountainLine) | lineFilterBit(ValleyLine);

// The filter for the chosen line types.
constexpr unsigned lineFilterFor(bool cut, bool mountain, bool valley)
{
    return (cut ? lineFilterBit(CutLine) : 0u) | (mountain ? lineFilterBit(MountainLine) : 0u) |
           (valley ? lineFilterBit(ValleyLine) : 0u);
}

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
    int write(QIODevice& file, const CardModel& model, unsigned lineFilter);

    static constexpr double kPointsPerMm = 2.8346456692913384;  // 72 / 25.4

private:
    double scaleX_ = kPointsPerMm;
    double scaleY_ = kPointsPerMm;
    int boundingWidth_ = 0;
    int boundingHeight_ = 0;
};
