#include "pattern/PatternGeneration.h"
#include "check/DesignCheck.h"
#include "check/ThinPaperMemo.h"
#include "check/MemoDesigns.h"

#include "DesignGenerators.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testing_support;

namespace {

constexpr auto V = PlaneKind::Vertical;
constexpr auto H = PlaneKind::Horizontal;

using memo_designs::moveFace;
using memo_designs::neckCard;

// Narrowing the neck changes the top alone: that piece is searched again and
// its finding follows, while the pieces unchanged are not searched again.
TEST(ThinPaperMemo, ChangedPieceIsSearchedAgain)
{
    AppState app;
    auto model = neckCard(app, 0.7);
    check::ThinPaperMemo memo;
    generatePatternOfPieces(*model);
    auto findings = check::checkDesign(*model, {}, &memo);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NEAR(findings[0].measure, 0.7, 0.005);
    const std::size_t pieces = model->derivedFaces.size();
    EXPECT_EQ(memo.searches(), pieces);
    EXPECT_EQ(memo.reuses(), 0u);

    // The same pieces again: nothing is searched.
    check::checkDesign(*model, {}, &memo);
    EXPECT_EQ(memo.searches(), pieces);
    EXPECT_EQ(memo.reuses(), pieces);

    // The neck's two inner corners come 0.2 mm down.
    Face& top = *model->designFaces.at(model->designFaces.size() - 2);
    ASSERT_EQ(top.kind, H);
    for (auto& loop : top.loops)
        for (Point2d& p : loop->points)
            if (std::abs(p.y - 10.7) < 1e-9)
                p.y = 10.5;
    top.tessellate();
    rebuildStructure(*model);
    generatePatternOfPieces(*model);
    const std::size_t searchedBefore = memo.searches();
    findings = check::checkDesign(*model, {}, &memo);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NEAR(findings[0].measure, 0.5, 0.005);
    EXPECT_GE(memo.searches() - searchedBefore, 1u) << "the changed top was not searched again";
    EXPECT_LT(memo.searches() - searchedBefore, model->derivedFaces.size()) << "unchanged pieces were searched again";
}

// The memo keeps the last check's pieces alone: after a large design, a
// small one leaves no more than its own pieces in it.
TEST(ThinPaperMemo, KeepsOnlyTheLastCheck)
{
    AppState app;
    auto large = bench_designs::textAndStaircase(app, 120);
    ASSERT_TRUE(large);
    rebuildStructure(*large);
    generatePatternOfPieces(*large);
    check::ThinPaperMemo memo;
    check::checkDesign(*large, {}, &memo);
    // Pieces alike share one result.
    EXPECT_GT(memo.size(), 100u);
    EXPECT_LE(memo.size(), large->derivedFaces.size());

    auto small = neckCard(app, 0.7);
    generatePatternOfPieces(*small);
    check::checkDesign(*small, {}, &memo);
    EXPECT_EQ(memo.size(), small->derivedFaces.size());
}

} // namespace
