// Faces made from a staircase solid: what the planes hold, united across the
// columns, and the card they make through the real derivation, pattern and
// design check.

#include "generate/StaircaseFaces.h"

#include "FaceDescriptions.h"

#include "check/DesignCheck.h"
#include "editing/FacesFromOutlines.h"
#include "model/CardModel.h"
#include "support/PatternDesigns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using generate::StaircaseSolid;

// A face of one outline: its plane and corners in sheet coordinates.
struct PlaneFace {
    PlaneKind kind;
    double offset;
    std::vector<Point2d> outline;
};

PlaneFace rect(PlaneKind kind, double offset, double x0, double y0, double x1, double y1)
{
    return {kind, offset, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

std::vector<std::string> described(const std::vector<PlaneFace>& expected)
{
    std::vector<std::string> out;
    for (const PlaneFace& f : expected)
        out.push_back(testing_support::planeAndCorners(f.kind, f.offset, {f.outline}));
    std::sort(out.begin(), out.end());
    return out;
}

// A solid of `columns` equal columns with the given profile.
StaircaseSolid uniform(double step, double left, int columns, std::vector<int> profile)
{
    StaircaseSolid solid;
    solid.step = step;
    solid.left = left;
    solid.tops.assign(static_cast<std::size_t>(columns), profile);
    return solid;
}

struct FacesCase {
    const char* name;
    StaircaseSolid solid;
    std::vector<PlaneFace> expected;
};

std::vector<FacesCase> facesCases()
{
    // Two columns that share their two-step profile, and a third, to the
    // right, whose upper step reaches no further forward but whose lower one
    // is a step deeper: the shared planes continue across, the rest stays
    // the third column's own.
    StaircaseSolid stairs;
    stairs.step = 10;
    stairs.left = -10;
    stairs.tops = {{2, 1}, {2, 1}, {2, 1, 1}};
    return {
        // The box step of the pattern tests: 40 wide, 20 deep and 20 high
        // against the back, made of 4 mm columns and depth cells.
        {"BoxOfNarrowColumns", uniform(4, -20, 10, {5, 5, 5, 5, 5}),
         {rect(PlaneKind::Horizontal, 20, -20, 0, 20, 20), rect(PlaneKind::Vertical, 20, -20, -20, 20, 0)}},
        {"EmptyColumnsAddNothing", uniform(5, -20, 8, {0, 0}), {}},
        {"Stairs",
         stairs,
         {rect(PlaneKind::Horizontal, 20, -10, 10, 20, 20),
          rect(PlaneKind::Vertical, 10, -10, 0, 20, 10),
          // The lower tread reaches 30 deep in the third column: one face
          // bent round the corner.
          {PlaneKind::Horizontal, 10, {{-10, -10}, {10, -10}, {10, -20}, {20, -20}, {20, 0}, {-10, 0}}},
          rect(PlaneKind::Vertical, 20, -10, -20, 10, -10),
          rect(PlaneKind::Vertical, 30, 10, -30, 20, -20)}},
    };
}

class StaircaseFacesCases : public testing::TestWithParam<FacesCase> {};

TEST_P(StaircaseFacesCases, EachPlaneHoldsItsUnitedParts)
{
    const FacesCase& c = GetParam();
    EXPECT_EQ(testing_support::describedFaces(generate::facesOf(c.solid)), described(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Solids, StaircaseFacesCases, testing::ValuesIn(facesCases()),
                         [](const testing::TestParamInfo<FacesCase>& info) { return info.param.name; });

// The box solid's card is the hand-made box step's card: the same pattern,
// and the design check finds nothing.
TEST(StaircaseFaces, BoxSolidMakesTheBoxStepCard)
{
    AppState app;
    CardModel card(app, 160, 80);
    rebuildStructure(card);
    addDesignFaces(card, generate::facesOf(uniform(4, -20, 10, {5, 5, 5, 5, 5})));
    rebuildStructure(card);
    auto handMade = testing_support::boxStepCard(app);

    const std::vector<PatternSegment> lines = testing_support::patternLinesOf(card);
    const std::vector<PatternSegment> handMadeLines = testing_support::patternLinesOf(*handMade);
    EXPECT_EQ(lines, handMadeLines);
    EXPECT_TRUE(check::checkDesign(card).empty());
}

} // namespace
