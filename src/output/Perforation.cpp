/*
 * Splits a fold into evenly spaced dashes: perforationDashCount rounds the fold's length over one
 * cut-plus-gap period to a dash count, and perforate divides the fold into that many equal
 * stretches with one centred cut line in each.
 */
#include "output/Perforation.h"

#include <algorithm>
#include <cmath>

namespace {

double lengthOf(const PatternSegment& fold)
{
    return std::hypot(fold.x2 - fold.x1, fold.y2 - fold.y1);
}

} // namespace

double perforationDashCount(const PatternSegment& fold, double cut, double gap)
{
    const double length = lengthOf(fold);
    // The negated tests also turn away NaN; a zero count makes perforate return no dashes.
    if (!(length > 0.0) || !(cut > 0.0) || !(gap >= 0.0))
        return 0.0;
    // Length 10, cut 2, gap 1 gives round(3.33) = 3; length 1 rounds to 0, raised to one dash.
    return std::max(1.0, std::round(length / (cut + gap)));
}

std::vector<CutPath> perforate(const PatternSegment& fold, double cut, double gap)
{
    std::vector<CutPath> dashes;
    const double count = perforationDashCount(fold, cut, gap);
    if (count == 0.0)
        return dashes;
    const double dx = fold.x2 - fold.x1;
    const double dy = fold.y2 - fold.y1;
    const double length = lengthOf(fold);
    const double period = cut + gap;
    const double stretch = length / count;
    // With 3 dashes over length 10: stretch 3.33, dash 2.22, margin 0.56 each side.
    const double dash = stretch * cut / period;
    const double margin = (stretch - dash) / 2;
    auto at = [&](double along) {
        // Clamping keeps the last dash's end on the fold despite rounding.
        const double t = std::clamp(along / length, 0.0, 1.0);
        return Point2d{fold.x1 + dx * t, fold.y1 + dy * t};
    };
    const auto n = static_cast<std::size_t>(count);
    dashes.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double from = static_cast<double>(i) * stretch + margin;
        dashes.push_back(CutPath{CutLine, {at(from), at(from + dash)}, false});
    }
    return dashes;
}
