// Making a staircase solid stand, through the real derivation, pattern and
// design check: chains of steps, a house, runs one column wide, an animal's
// varied columns; and the pieces the solid is read to give, against those the
// derivation gives.

#include "generate/MakeItStand.h"
#include "generate/StaircaseFaces.h"
#include "generate/StaircasePieces.h"

#include "SolidCard.h"

#include "check/DesignCheck.h"
#include "check/FoldGraph.h"
#include "check/HeldPieces.h"
#include "editing/FacesFromOutlines.h"
#include "model/CardModel.h"
#include "pattern/PatternGeneration.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using generate::StaircaseSolid;

constexpr int kCardHeight = testing_support::kSolidCardHeight;

StaircaseSolid solidOf(double step, std::vector<std::vector<int>> tops)
{
    StaircaseSolid solid;
    solid.step = step;
    solid.left = -static_cast<double>(tops.size()) * step / 2.0;
    solid.tops = std::move(tops);
    return solid;
}

// `columns` equal columns with the given profile.
StaircaseSolid run(double step, int columns, const std::vector<int>& profile)
{
    return solidOf(step, std::vector<std::vector<int>>(static_cast<std::size_t>(columns), profile));
}

// A house seen from the front, its roof a gable across the columns, with a
// lower porch in front of it: every column two steps.
StaircaseSolid house()
{
    std::vector<std::vector<int>> tops;
    for (int c = 0; c < 12; ++c) {
        const int roof = 7 + std::min(c, 11 - c);  // 7 at the eaves to 12 at the ridge
        tops.push_back({roof, roof, roof, 3, 3});
    }
    return solidOf(5.0, std::move(tops));
}

// An animal standing side on, seen from the front: legs, a body, a neck and
// a head, each column with a staircase of its own towards the viewer.
StaircaseSolid animal()
{
    const std::vector<int> heights{0, 2, 3, 3, 5, 6, 6, 6, 7, 7, 6, 6, 6, 8, 10, 11, 11, 9, 3, 3, 2, 0};
    std::vector<std::vector<int>> tops;
    for (std::size_t c = 0; c < heights.size(); ++c) {
        std::vector<int> column;
        const int height = heights[c];
        // Deeper where the body is thick, shallow at the ends; a step down
        // every one to three cells.
        const int stride = 1 + static_cast<int>(c % 3);
        for (int k = 0; height > 0; ++k) {
            const int top = height - k / stride;
            if (top <= 0 || k + 1 + top > kCardHeight / 5)
                break;
            column.push_back(top);
        }
        tops.push_back(column);
    }
    return solidOf(5.0, std::move(tops));
}

struct StandCase {
    const char* name;
    StaircaseSolid solid;
    double minimumWidth = check::CheckSettings{}.minimumWidth;
};

std::vector<StandCase> standCases()
{
    return {
        // A box against the back stands as it is.
        {"Box", run(5.0, 8, {4, 4, 4, 4})},
        {"ChainOfTwoSteps", run(5.0, 8, {6, 6, 3, 3})},
        {"ChainOfThreeSteps", run(5.0, 10, {9, 9, 6, 6, 3, 3})},
        // Five steps: more than one brace can hold in a run.
        {"ChainOfFiveSteps", run(5.0, 10, {10, 8, 6, 4, 2})},
        // Eight steps: more than braces hold in a run; steps are merged first.
        {"ChainOfEightSteps", run(5.0, 16, {8, 7, 6, 5, 4, 3, 2, 1})},
        {"HouseWithGableAndPorch", house()},
        // Runs one column wide: every column differs from its neighbours.
        {"RunsOneColumnWide", solidOf(5.0, {{6, 3}, {7, 4, 2}, {6, 6, 3}, {8, 5, 5, 2}, {6, 3}, {5, 5, 2, 2}})},
        {"AnimalOfVariedColumns", animal()},
        // Columns of 1 mm under a 1.5 mm minimum width: braces at least two
        // columns wide, none leaving a single column of a run beside it.
        {"NarrowColumns", run(1.0, 24, {12, 12, 8, 8, 4, 4}), 1.5},
        {"NarrowColumnsOfTwoRuns",
         solidOf(1.0, {{12, 12, 8, 8, 4, 4}, {12, 12, 8, 8, 4, 4}, {12, 12, 8, 8, 4, 4}, {10, 10, 10, 6, 6, 2, 2},
                       {10, 10, 10, 6, 6, 2, 2}, {10, 10, 10, 6, 6, 2, 2}, {10, 10, 10, 6, 6, 2, 2},
                       {10, 10, 10, 6, 6, 2, 2}}),
         1.5},
        {"Empty", run(5.0, 8, {0, 0})},
    };
}

using testing_support::cardOf;

struct HeldCount {
    std::size_t pieces = 0;
    std::size_t held = 0;

    friend bool operator==(const HeldCount&, const HeldCount&) = default;
};

// The pieces of the solid (not the back and the base) and how many the
// design check's rules hold.
HeldCount realHeld(const CardModel& card)
{
    const std::vector<bool> held = check::heldPieces(check::buildFoldGraph(card), check::piecesHeldByHand(card));
    HeldCount count;
    for (std::size_t i = 0; i < card.derivedFaces.size(); ++i) {
        if (card.derivedFaces[i]->offset == 0.0)
            continue;
        ++count.pieces;
        count.held += held[i] ? 1 : 0;
    }
    return count;
}

std::string described(const CardModel& card, const std::vector<check::Finding>& findings)
{
    std::ostringstream text;
    for (const check::Finding& finding : findings) {
        text << " kind " << static_cast<int>(finding.kind) << " measure " << finding.measure << " pieces";
        for (const std::size_t piece : finding.pieces) {
            const Face& face = *card.derivedFaces.at(piece);
            text << " " << (face.kind == PlaneKind::Vertical ? "V" : "H") << face.offset;
        }
        text << ";";
    }
    return text.str();
}

std::set<int> treadHeights(const std::vector<int>& column)
{
    std::set<int> heights(column.begin(), column.end());
    heights.erase(0);
    return heights;
}

// The depths at which the column drops.
std::set<int> riserDepths(const std::vector<int>& column)
{
    std::set<int> depths;
    for (std::size_t k = 0; k < column.size(); ++k)
        if (column[k] > 0 && generate::topAt(column, k + 1) < column[k])
            depths.insert(static_cast<int>(k) + 1);
    return depths;
}

class MakeItStandCases : public testing::TestWithParam<StandCase> {};

TEST_P(MakeItStandCases, EveryPieceIsHeldAndTheCheckFindsNothing)
{
    const StandCase& c = GetParam();
    const generate::StandingSolid standing = generate::makeItStand(c.solid, kCardHeight, c.minimumWidth);
    AppState app;
    auto card = cardOf(app, standing.solid);
    check::CheckSettings settings;
    settings.minimumWidth = c.minimumWidth;
    const std::vector<check::Finding> findings = check::checkDesign(*card, settings);
    EXPECT_TRUE(findings.empty()) << described(*card, findings);
    const HeldCount held = realHeld(*card);
    EXPECT_EQ(held.held, held.pieces);
    EXPECT_EQ(standing.report.heldAfter, standing.report.piecesAfter);

    const generate::StandReport& report = standing.report;
    std::printf("[ figures  ] %s: %zu faces, %zu braces, %zu merges, held %zu/%zu before, %zu/%zu after, volume %.0f -> %.0f mm3 "
                "(%.1f%% changed)\n",
                c.name, generate::facesOf(standing.solid).size(), report.braces.size(), report.merges.size(),
                report.heldBefore, report.piecesBefore, report.heldAfter, report.piecesAfter, report.volumeBefore, report.volumeAfter,
                report.volumeBefore > 0.0 ? 100.0 * report.volumeChanged / report.volumeBefore : 0.0);
}

// Only braces and merged steps change the solid. A brace is whole columns
// wider than the minimum width, its tread and riser longer, a box step
// whose tread lies on a plane of one of the treads of its columns or of a
// column beside them, and whose riser on one of their risers, inside the
// closed card; merged columns keep fewer of their own treads and risers.
TEST_P(MakeItStandCases, OnlyBracesAndMergedStepsChangeTheSolid)
{
    const StandCase& c = GetParam();
    const generate::StandingSolid standing = generate::makeItStand(c.solid, kCardHeight, c.minimumWidth);
    const std::size_t columns = c.solid.tops.size();
    ASSERT_EQ(standing.solid.tops.size(), columns);
    std::vector<bool> braced(columns, false);
    for (const generate::Brace& brace : standing.report.braces) {
        EXPECT_GT(static_cast<double>(brace.columns) * c.solid.step, c.minimumWidth);
        EXPECT_GT(brace.height * c.solid.step, c.minimumWidth);
        EXPECT_GT(brace.depth * c.solid.step, c.minimumWidth);
        ASSERT_LE(brace.firstColumn + brace.columns, columns);
        EXPECT_LE((brace.height + brace.depth) * c.solid.step, kCardHeight);
        // On the planes of its own columns or of a column beside them.
        bool onOwnPlanes = false;
        const std::size_t from = brace.firstColumn > 0 ? brace.firstColumn - 1 : 0;
        for (std::size_t col = from; col <= brace.firstColumn + brace.columns && col < columns; ++col)
            onOwnPlanes = onOwnPlanes || (treadHeights(c.solid.tops[col]).count(brace.height) &&
                                          riserDepths(c.solid.tops[col]).count(brace.depth));
        for (std::size_t col = brace.firstColumn; col < brace.firstColumn + brace.columns; ++col) {
            braced[col] = true;
            const std::vector<int>& before = c.solid.tops[col];
            std::vector<int> box(std::max<std::size_t>(before.size(), static_cast<std::size_t>(brace.depth)), 0);
            std::fill(box.begin(), box.begin() + brace.depth, brace.height);
            EXPECT_EQ(standing.solid.tops[col], box) << "column " << col;
        }
        EXPECT_TRUE(onOwnPlanes) << "brace at column " << brace.firstColumn;
    }
    std::vector<bool> merged(columns, false);
    for (const generate::MergedSteps& merge : standing.report.merges) {
        ASSERT_LE(merge.firstColumn + merge.columns, columns);
        std::fill(merged.begin() + static_cast<long>(merge.firstColumn),
                  merged.begin() + static_cast<long>(merge.firstColumn + merge.columns), true);
    }
    for (std::size_t col = 0; col < columns; ++col) {
        if (braced[col])
            continue;
        const std::vector<int>& before = c.solid.tops[col];
        const std::vector<int>& after = standing.solid.tops[col];
        if (!merged[col]) {
            EXPECT_EQ(after, before) << "column " << col;
            continue;
        }
        const std::set<int> heights = treadHeights(after);
        const std::set<int> depths = riserDepths(after);
        const std::set<int> beforeDepths = riserDepths(before);
        EXPECT_LT(depths.size(), beforeDepths.size()) << "column " << col;
        EXPECT_TRUE(std::includes(beforeDepths.begin(), beforeDepths.end(), depths.begin(), depths.end()))
            << "column " << col;
        const std::set<int> beforeHeights = treadHeights(before);
        EXPECT_TRUE(std::includes(beforeHeights.begin(), beforeHeights.end(), heights.begin(), heights.end()))
            << "column " << col;
    }
}

// The pieces read from the solid and which of them are held are those the
// real derivation gives and the design check's rules hold, before making the
// solid stand and after.
TEST_P(MakeItStandCases, PiecesReadFromTheSolidAreTheDerivedOnes)
{
    const StandCase& c = GetParam();
    AppState app;
    for (const StaircaseSolid& solid : {c.solid, generate::makeItStand(c.solid, kCardHeight, c.minimumWidth).solid}) {
        const generate::SolidPieces pieces = generate::solidPieces(solid, kCardHeight / solid.step);
        auto card = cardOf(app, solid);
        EXPECT_EQ((HeldCount{pieces.pieceCount, pieces.heldCount()}), realHeld(*card));
    }
}

// What stands is left as it is: a second pass over the result changes
// nothing.
TEST_P(MakeItStandCases, StandingResultIsLeftAsItIs)
{
    const StandCase& c = GetParam();
    const generate::StandingSolid once = generate::makeItStand(c.solid, kCardHeight, c.minimumWidth);
    const generate::StandingSolid twice = generate::makeItStand(once.solid, kCardHeight, c.minimumWidth);
    EXPECT_EQ(twice.solid.tops, once.solid.tops);
    EXPECT_TRUE(twice.report.braces.empty());
    EXPECT_TRUE(twice.report.merges.empty());
}

INSTANTIATE_TEST_SUITE_P(Solids, MakeItStandCases, testing::ValuesIn(standCases()),
                         [](const testing::TestParamInfo<StandCase>& info) { return info.param.name; });

// Solids of random columns, neighbours often sharing planes or meeting only
// at corners: the pieces read from the solid are the derived ones, and the
// solid made to stand is held through the real check.
TEST(MakeItStand, RandomSolidsStandThroughTheRealCheck)
{
    AppState app;
    std::mt19937 random(20261214);
    for (int round = 0; round < 30; ++round) {
        std::vector<std::vector<int>> tops;
        const int columns = std::uniform_int_distribution<int>(2, 9)(random);
        for (int c = 0; c < columns; ++c) {
            // From the back forwards, each cell as high as the last or lower,
            // within the closed card of 16 cells.
            std::vector<int> column;
            int top = std::uniform_int_distribution<int>(1, 10)(random);
            for (int k = 0; top > 0 && k + 1 + top <= kCardHeight / 5; ++k) {
                column.push_back(top);
                top -= std::uniform_int_distribution<int>(0, 2)(random);
            }
            tops.push_back(column);
        }
        const StaircaseSolid solid = solidOf(5.0, tops);
        const generate::StandingSolid standing = generate::makeItStand(solid, kCardHeight, 1.0);
        for (const StaircaseSolid* made : {&solid, &standing.solid}) {
            const generate::SolidPieces pieces = generate::solidPieces(*made, kCardHeight / made->step);
            auto card = cardOf(app, *made);
            EXPECT_EQ((HeldCount{pieces.pieceCount, pieces.heldCount()}), realHeld(*card)) << "round " << round;
            if (made == &standing.solid) {
                const std::vector<check::Finding> findings = check::checkDesign(*card);
                EXPECT_TRUE(findings.empty()) << "round " << round << described(*card, findings);
            }
        }
    }
}

// A minimum width that is no number, or beyond what the check takes, is
// taken as the check takes it: braces stay whole columns at least its
// default (or largest) width wide.
TEST(MakeItStand, MinimumWidthIsTakenAsTheCheckTakesIt)
{
    const StaircaseSolid chain = run(1.0, 40, {12, 12, 8, 8, 4, 4});
    const struct {
        double given;
        double taken;
    } widths[] = {{std::nan(""), 1.0}, {1000.0, check::CheckSettings::kMaxMinimumWidth}, {-5.0, 0.1}};
    for (const auto& width : widths) {
        const generate::StandingSolid given = generate::makeItStand(chain, kCardHeight, width.given);
        const generate::StandingSolid taken = generate::makeItStand(chain, kCardHeight, width.taken);
        EXPECT_EQ(given.solid.tops, taken.solid.tops) << width.given;
        EXPECT_EQ(given.report.braces, taken.report.braces) << width.given;
        EXPECT_FALSE(given.report.braces.empty()) << width.given;
    }
}

TEST(MakeItStand, BoxStaysAsItIs)
{
    const StaircaseSolid box = run(5.0, 8, {4, 4, 4, 4});
    const generate::StandingSolid standing = generate::makeItStand(box, kCardHeight, 1.0);
    EXPECT_EQ(standing.solid.tops, box.tops);
    EXPECT_TRUE(standing.report.braces.empty());
    EXPECT_EQ(standing.report.volumeChanged, 0.0);
    EXPECT_EQ(standing.report.heldBefore, standing.report.piecesBefore);
}

// A run of equal columns of up to three steps needs one brace, on the
// middle step's corner, inside the solid: it takes away and adds nothing.
TEST(MakeItStand, ChainOfThreeStepsTakesOneBraceInsideTheSolid)
{
    const StaircaseSolid chain = run(5.0, 10, {9, 9, 6, 6, 3, 3});
    const generate::StandingSolid standing = generate::makeItStand(chain, kCardHeight, 1.0);
    ASSERT_EQ(standing.report.braces.size(), 1u);
    EXPECT_EQ(standing.report.braces[0].height, 6);
    EXPECT_EQ(standing.report.braces[0].depth, 4);
    EXPECT_EQ(standing.report.volumeBefore - standing.report.volumeAfter, standing.report.volumeChanged);
}

} // namespace
