#pragma once

#include "model/LineTypes.h"

// How the files for cutting machines treat the folds, and when they come.
enum class FoldTreatment {
    Score,      // each kind of fold on its own layer and pen, for a scoring or embossing tool
    Perforate,  // folds cut as short dashes with gaps, into the cuts
    None,       // folds left out
};

// The choices of a cutting-machine file (SVG with layers, HPGL).
struct CuttingOptions {
    FoldTreatment folds = FoldTreatment::Score;
    // Perforated valley folds: dashes of `perforationCut` with gaps of
    // `perforationGap` (mm). Mountain folds get dashes twice as long with the
    // same gaps, so that the two kinds can be told apart on the sheet.
    double perforationCut = 1.0;
    double perforationGap = 1.0;
    // Folds before the cuts (scoring before cutting, while the sheet is whole).
    bool foldsFirst = false;

    friend bool operator==(const CuttingOptions&, const CuttingOptions&) = default;
};

// The shortest dash and gap a perforation takes, and the longest: below a
// tenth of a millimetre no blade makes a separate cut (and a long fold would
// become hundreds of thousands of cuts), above 100 mm a fold is no longer
// perforated.
inline constexpr double kMinPerforationLength = 0.1;
inline constexpr double kMaxPerforationLength = 100.0;

// Whether a dash or gap length can be used for a perforation (a number
// within the limits above).
bool isPerforationLength(double mm);

// The dash and the gap of a perforated fold of this type.
struct PerforationLengths {
    double cut = 0.0;
    double gap = 0.0;
};
PerforationLengths perforationLengths(const CuttingOptions& options, LineType fold);
