#include "support/ModelBuilders.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

struct ExpectedPiece {
    PlaneKind kind;
    double offset;
    double area;
};

// The box step on a 160 x 80 card: a top at height 20 over sheet y 0..20 and
// a front at depth 20 over sheet y -20..0, both 40 mm wide.
TEST(WorkedExample, BoxStepGivesFourPiecesTilingTheSheet)
{
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    appendRect(model, PlaneKind::Horizontal, 20, -20, 0, 20, 20);
    appendRect(model, PlaneKind::Vertical, 20, -20, -20, 20, 0);
    rebuildStructure(model);

    const ExpectedPiece expected[] = {
        {PlaneKind::Horizontal, 0, 160 * 80 - 40 * 20},  // base less the front
        {PlaneKind::Vertical, 0, 160 * 80 - 40 * 20},    // back less the top
        {PlaneKind::Horizontal, 20, 40 * 20},            // top of the step
        {PlaneKind::Vertical, 20, 40 * 20},              // front of the step
    };
    ASSERT_EQ(model.derivedFaces.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Face& f = *model.derivedFaces[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(f.kind, expected[i].kind);
        EXPECT_EQ(f.offset, expected[i].offset);
        EXPECT_NEAR(faceArea(f), expected[i].area, 1e-9);
        EXPECT_NEAR(triangleArea(f), expected[i].area, 1e-6);
        EXPECT_EQ(f.loops.size(), 1u);
        EXPECT_EQ(f.loops.outlineCount(), 1);
    }
}

} // namespace
