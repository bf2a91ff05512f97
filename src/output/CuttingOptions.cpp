/*
 * Checks a perforation length against the limits, rejecting NaN and infinity, and gives mountain
 * folds dashes twice the cut.
 */
#include "output/CuttingOptions.h"

#include <cmath>

bool isPerforationLength(double mm)
{
    return std::isfinite(mm) && mm >= kMinPerforationLength && mm <= kMaxPerforationLength;
}

PerforationLengths perforationLengths(const CuttingOptions& options, LineType fold)
{
    const double dash = fold == MountainLine ? 2 * options.perforationCut : options.perforationCut;
    return {dash, options.perforationGap};
}
