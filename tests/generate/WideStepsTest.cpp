// Staircase solids at a step finer than the minimum width (0.5 mm under the
// default 1 mm, and 1 mm under 2.5 mm), each with a feature one step wide:
// through the real derivation, pattern and design check the plain solid has
// paper too thin to cut, and the solid with wide steps has none, stands once
// made to stand, and changes no more cells than the cheapest way to widen
// the feature.

#include "generate/MakeItStand.h"
#include "generate/WideSteps.h"

#include "SolidCard.h"

#include "check/DesignCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using generate::StaircaseSolid;
using testing_support::cardOf;
using testing_support::kSolidCardHeight;

constexpr double kStep = 0.5;

StaircaseSolid solidOf(std::vector<std::vector<int>> tops, double step = kStep)
{
    StaircaseSolid solid;
    solid.step = step;
    solid.left = -static_cast<double>(tops.size()) * step / 2.0;
    solid.tops = std::move(tops);
    return solid;
}

// `count` copies of the column.
std::vector<std::vector<int>> columns(int count, const std::vector<int>& column)
{
    return std::vector<std::vector<int>>(static_cast<std::size_t>(count), column);
}

std::vector<std::vector<int>> joined(std::initializer_list<std::vector<std::vector<int>>> parts)
{
    std::vector<std::vector<int>> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The findings of the solid's card other than notes, of the given kind or
// of any kind, as text.
std::string findingsOf(const StaircaseSolid& solid, bool tooThinOnly, double minimumWidth)
{
    AppState app;
    const auto card = cardOf(app, solid);
    check::CheckSettings settings;
    settings.minimumWidth = minimumWidth;
    std::ostringstream text;
    for (const check::Finding& finding : check::checkDesign(*card, settings))
        if (finding.severity != check::Severity::Note &&
            (!tooThinOnly || finding.kind == check::FindingKind::TooThin))
            text << "kind " << static_cast<int>(finding.kind) << " at " << finding.where.minX << ","
                 << finding.where.minY << " " << finding.where.maxX << "," << finding.where.maxY << "; ";
    return text.str();
}

long cellsBetween(const StaircaseSolid& a, const StaircaseSolid& b)
{
    // Columns by their place across the card: the widened solid may have
    // lost columns at its sides.
    const auto at = [](const StaircaseSolid& s, long column, std::size_t k) {
        const long index = column - std::lround(s.left / s.step);
        if (index < 0 || index >= static_cast<long>(s.tops.size()))
            return 0;
        const std::vector<int>& tops = s.tops[static_cast<std::size_t>(index)];
        return k < tops.size() ? tops[k] : 0;
    };
    const long first = std::min(std::lround(a.left / a.step), std::lround(b.left / b.step));
    const long end = std::max(std::lround(a.left / a.step) + static_cast<long>(a.tops.size()),
                              std::lround(b.left / b.step) + static_cast<long>(b.tops.size()));
    long cells = 0;
    for (long c = first; c < end; ++c)
        for (std::size_t k = 0; k < 200; ++k)
            cells += std::abs(at(a, c, k) - at(b, c, k));
    return cells;
}

struct WideCase {
    const char* name;
    StaircaseSolid solid;
    long cheapest;  // cells the cheapest widening changes; -1: not worked out by hand
    double minimumWidth = 1.0;
};

std::vector<WideCase> wideCases()
{
    const std::vector<int> box{8, 8, 8, 8};
    return {
        // One column higher than the ten around it: its tread is a strip.
        {"ColumnOneStepWide",
         solidOf(joined({columns(5, {8, 8, 8, 8, 4, 4, 4, 4}), columns(1, {10, 10, 10, 10, 4, 4, 4, 4}),
                         columns(5, {8, 8, 8, 8, 4, 4, 4, 4})})),
         8},
        // A tread one step deep: moving one of its risers back or forth a
        // step makes it two, two cells a column.
        {"TreadOneStepDeep", solidOf(columns(8, {8, 8, 8, 8, 6, 4, 4, 4})), 16},
        // A riser one step high: one of the treads moves up or down a step.
        {"RiserOneStepHigh", solidOf(columns(8, {8, 8, 8, 8, 7, 7, 7, 7})), 32},
        // An empty column between two boxes: a strip of the back and the base.
        {"GapOneColumnWide", solidOf(joined({columns(5, box), columns(1, {0, 0, 0, 0}), columns(5, box)})), 32},
        // A column at the side of the solid, lower than the rest.
        {"SideColumnOneStepWide", solidOf(joined({columns(1, {4, 4, 4, 4}), columns(6, box)})), 16},
        // Columns all different, as a rounded model gives: a slope across.
        {"SlopeAcross",
         solidOf({{4, 4, 4}, {5, 5, 5}, {6, 6, 6}, {7, 7, 7}, {8, 8, 8}, {9, 9, 9}, {10, 10, 10}, {11, 11, 11}}),
         -1},
        // Two runs whose treads on one plane meet along one step only: a
        // neck between them.
        {"TreadsMeetingAlongOneStep",
         solidOf(joined({columns(4, {6, 6, 6, 6, 2, 2}), columns(4, {8, 8, 8, 6, 6, 6, 6, 2, 2})})), -1},
        // A 1 mm step under a 2.5 mm minimum width: everything at least
        // three steps long; a column and a tread one step wide.
        {"ColumnAndTreadUnderAWiderMinimum",
         solidOf(joined({columns(6, {9, 9, 9, 9, 5, 5, 5}), columns(1, {12, 12, 12, 12, 5, 5, 5}),
                         columns(6, {9, 9, 9, 9, 5, 5, 5})}),
                 1.0),
         -1, 2.5},
    };
}

class WideStepCases : public testing::TestWithParam<WideCase> {};

TEST_P(WideStepCases, LeaveNoPaperTooThinAndStandWhenMadeToStand)
{
    const WideCase& c = GetParam();
    ASSERT_NE(findingsOf(c.solid, true, c.minimumWidth), "") << "the plain solid has no feature too thin";

    const generate::WideSolid wide = generate::withWideSteps(c.solid, kSolidCardHeight, c.minimumWidth);
    EXPECT_EQ(findingsOf(wide.solid, true, c.minimumWidth), "");
    EXPECT_EQ(wide.cellsChanged, cellsBetween(c.solid, wide.solid));
    if (c.cheapest >= 0) {
        EXPECT_EQ(wide.cellsChanged, c.cheapest);
    }
    for (std::size_t col = 0; col < wide.solid.tops.size(); ++col)
        for (std::size_t k = 0; k < wide.solid.tops[col].size(); ++k)
            EXPECT_LE((wide.solid.tops[col][k] + static_cast<double>(k) + 1) * wide.solid.step, kSolidCardHeight);

    const generate::StandingSolid standing = generate::makeItStand(wide.solid, kSolidCardHeight, c.minimumWidth);
    EXPECT_EQ(findingsOf(standing.solid, false, c.minimumWidth), "");
}

INSTANTIATE_TEST_SUITE_P(Solids, WideStepCases, testing::ValuesIn(wideCases()),
                         [](const testing::TestParamInfo<WideCase>& info) { return std::string(info.param.name); });

// At a step as wide as the minimum width every step is paper wide enough.
TEST(WideSteps, SolidAtAStepAsWideAsTheWidthStaysAsItIs)
{
    StaircaseSolid solid = solidOf({{4, 4, 3}, {6, 6, 6, 1}, {2}});
    solid.step = 1.0;
    const generate::WideSolid wide = generate::withWideSteps(solid, kSolidCardHeight, 1.0);
    EXPECT_EQ(wide.solid.tops, solid.tops);
    EXPECT_EQ(wide.solid.left, solid.left);
    EXPECT_EQ(wide.cellsChanged, 0);
}

// A run already wide enough everywhere is left as it is at a fine step.
TEST(WideSteps, SolidWithWideFeaturesStaysAsItIs)
{
    const StaircaseSolid solid =
        solidOf(joined({columns(3, {9, 9, 9, 6, 6, 2, 2}), columns(2, {6, 6, 6, 6, 6, 2, 2}), columns(4, {4, 4})}));
    const generate::WideSolid wide = generate::withWideSteps(solid, kSolidCardHeight, 1.0);
    EXPECT_EQ(wide.solid.tops, solid.tops);
    EXPECT_EQ(wide.solid.left, solid.left);
    EXPECT_EQ(wide.cellsChanged, 0);
}

} // namespace
