// Small designs whose derived pieces can be worked out by hand.

#include "support/ModelBuilders.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace testing_support;

namespace {

constexpr PlaneKind V = PlaneKind::Vertical;
constexpr PlaneKind H = PlaneKind::Horizontal;

struct Loop {
    double x0, y0, x1, y1;
    bool hole = false;
};

struct DesignFace {
    PlaneKind kind;
    double offset;
    std::vector<Loop> loops;  // rectangles; empty with `points` set
    std::vector<Point2d> points = {};
};

// The back around two squares meeting at a corner may come as a notched
// outline with a hole touching the notch, or otherwise; either is right.
constexpr int kAnyHoles = -1;

struct Piece {
    PlaneKind kind;
    double offset;
    double area;
    int holes;

    auto key() const { return std::tuple(static_cast<int>(kind), offset, area); }
};

struct Case {
    const char* name;
    std::vector<DesignFace> faces;  // drawn after the base and the back
    std::vector<Piece> pieces;      // in any order
};

// On a 160 x 80 card the base and the back have 12800 mm² each.
const Case kCases[] = {
    {"new card: the base and the back", {}, {{H, 0, 12800, 0}, {V, 0, 12800, 0}}},
    {"face wholly off the sheet adds nothing",
     {{V, 10, {{90, 0, 100, 10}}}},
     {{H, 0, 12800, 0}, {V, 0, 12800, 0}}},
    {"face with all points on one line adds and takes nothing",
     {{V, 10, {}, {{0, 10}, {10, 10}, {20, 10}}}},
     {{H, 0, 12800, 0}, {V, 0, 12800, 0}}},
    {"later face keeps the overlap",
     {{V, 10, {{0, 0, 20, 20}}}, {H, 20, {{10, 10, 30, 30}}}},
     {{H, 0, 12800, 0}, {V, 0, 12100, 0}, {V, 10, 300, 0}, {H, 20, 400, 0}}},
    {"swapped order swaps the winner",
     {{H, 20, {{10, 10, 30, 30}}}, {V, 10, {{0, 0, 20, 20}}}},
     {{H, 0, 12800, 0}, {V, 0, 12100, 0}, {V, 10, 400, 0}, {H, 20, 300, 0}}},
    {"overlapping faces of one plane unite",
     {{V, 10, {{0, 0, 20, 20}}}, {V, 10, {{10, 10, 30, 30}}}},
     {{H, 0, 12800, 0}, {V, 0, 12100, 0}, {V, 10, 700, 0}}},
    {"squares of one plane sharing a side unite",
     {{V, 10, {{0, 0, 20, 20}}}, {V, 10, {{20, 0, 40, 20}}}},
     {{H, 0, 12800, 0}, {V, 0, 12000, 0}, {V, 10, 800, 0}}},
    {"faces of one plane apart stay two",
     {{V, 10, {{0, 0, 20, 20}}}, {V, 10, {{30, 0, 50, 20}}}},
     {{H, 0, 12800, 0}, {V, 0, 12000, 0}, {V, 10, 400, 0}, {V, 10, 400, 0}}},
    {"faces of one plane meeting at a corner stay two",
     {{V, 10, {{0, 0, 20, 20}}}, {V, 10, {{20, 20, 40, 40}}}},
     {{H, 0, 12800, 0}, {V, 0, 12000, kAnyHoles}, {V, 10, 400, 0}, {V, 10, 400, 0}}},
    {"offsets a hair apart are not united",
     {{V, 10, {{0, 0, 20, 20}}}, {V, 10.000001, {{20, 0, 40, 20}}}},
     {{H, 0, 12800, 0}, {V, 0, 12000, 0}, {V, 10, 400, 0}, {V, 10.000001, 400, 0}}},
    {"band across the back cuts it in two",
     {{H, 30, {{-80, 30, 80, 40}}}},
     {{H, 0, 12800, 0}, {V, 0, 4800, 0}, {V, 0, 6400, 0}, {H, 30, 1600, 0}}},
    {"face inside a face of its plane leaves no hole",
     {{V, 10, {{0, 0, 40, 40}}}, {V, 10, {{10, 10, 20, 20}}}},
     {{H, 0, 12800, 0}, {V, 0, 11200, 0}, {V, 10, 1600, 0}}},
    {"face of another plane inside a face leaves a hole",
     {{V, 10, {{0, 0, 40, 40}}}, {H, 15, {{10, 10, 20, 20}}}},
     {{H, 0, 12800, 0}, {V, 0, 11200, 0}, {V, 10, 1500, 1}, {H, 15, 100, 0}}},
    {"covering face removes the earlier one",
     {{V, 10, {{0, 0, 20, 20}}}, {H, 5, {{-10, -10, 30, 30}}}},
     {{H, 0, 12400, 0}, {V, 0, 11600, 0}, {H, 5, 1600, 0}}},
    {"face beyond the card depth is derived like any other",
     {{V, 200, {{0, 0, 20, 20}}}},
     {{H, 0, 12800, 0}, {V, 0, 12400, 0}, {V, 200, 400, 0}}},
    {"face reaching off the sheet keeps the part on it",
     {{H, 50, {{70, 60, 100, 100}}}},
     {{H, 0, 12800, 0}, {V, 0, 12600, 0}, {H, 50, 200, 0}}},
    // A ring with a dot in its hole, drawn on one plane: the dot is a piece
    // of its own; the back keeps the rest around the ring (notched, as the
    // ring stands on the fold) and a ring around the dot.
    {"island in a hole of one plane",
     {{V, 10, {{0, 0, 60, 60}, {10, 10, 50, 50, true}}}, {V, 10, {{20, 20, 40, 40}}}},
     {{H, 0, 12800, 0}, {V, 0, 9200, 0}, {V, 0, 1200, 1}, {V, 10, 2000, 1}, {V, 10, 400, 0}}},
    // A U-shaped face of another plane splits a face into a frame and an
    // island; a strip of the first plane over both joins them again.
    {"strip joins a frame and its island",
     {{V, 30, {{-60, -60, 60, 0}}},
      {H, 10, {}, {{-40, -40}, {40, -40}, {40, 0}, {20, 0}, {20, -20}, {-20, -20}, {-20, 0}, {-40, 0}}},
      {V, 30, {{-60, 0, 60, 20}}}},
     {{H, 0, 5600, 0}, {V, 0, 10400, 0}, {V, 30, 7200, 1}, {H, 10, 2400, 0}}},
    {"ring in a ring in a ring of one plane",
     {{V, 10, {{0, 0, 70, 70}, {10, 10, 60, 60, true}}},
      {V, 10, {{20, 20, 50, 50}, {30, 30, 40, 40, true}}},
      {V, 10, {{32, 32, 38, 38}}}},
     {{H, 0, 12800, 0},
      {V, 0, 7900, 0},
      {V, 0, 1600, 1},
      {V, 0, 64, 1},
      {V, 10, 2400, 1},
      {V, 10, 800, 1},
      {V, 10, 36, 0}}},
};

std::unique_ptr<Face> buildFace(const DesignFace& d)
{
    auto face = std::make_unique<Face>(d.kind, d.offset);
    if (!d.points.empty())
        face->loops.add(d.points, false);
    for (const Loop& l : d.loops)
        face->loops.add({{l.x0, l.y1}, {l.x1, l.y1}, {l.x1, l.y0}, {l.x0, l.y0}}, l.hole);
    face->tessellate();
    return face;
}

int holeCount(const Face& f)
{
    return static_cast<int>(f.loops.size()) - f.loops.outlineCount();
}

TEST(DerivationCases, PiecesMatchTheWorkedOutResult)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        AppState app;
        testing_support::NewCard modelMade(app, 160, 80);
        CardModel& model = modelMade.card;
        for (const DesignFace& d : c.faces)
            appendFace(model, buildFace(d));
        rebuildStructure(model);

        std::vector<Piece> actual;
        for (const auto& f : model.derivedFaces) {
            EXPECT_FALSE(f->isBaseSheet);
            EXPECT_EQ(f->loops.outlineCount(), 1);
            EXPECT_NEAR(triangleArea(*f), faceArea(*f), 1e-6);
            actual.push_back({f->kind, f->offset, faceArea(*f), holeCount(*f)});
        }
        std::vector<Piece> expected = c.pieces;
        const auto byKey = [](const Piece& a, const Piece& b) { return a.key() < b.key(); };
        std::sort(actual.begin(), actual.end(), byKey);
        std::sort(expected.begin(), expected.end(), byKey);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(actual[i].kind, expected[i].kind);
            EXPECT_EQ(actual[i].offset, expected[i].offset);
            EXPECT_NEAR(actual[i].area, expected[i].area, 1e-6);
            if (expected[i].holes != kAnyHoles) {
                EXPECT_EQ(actual[i].holes, expected[i].holes);
            }
        }
    }
}

// Each insertion puts the pieces of the new face's plane at the end, then the
// planes it cut apart; untouched pieces keep their places.
TEST(DerivationCases, NewPlaneThenCutApartPlanesGoLast)
{
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    appendRect(model, V, 10, 0, 0, 20, 20);
    appendRect(model, H, 30, -80, 30, 80, 40);  // cuts the back in two
    rebuildStructure(model);

    const std::pair<PlaneKind, double> expected[] = {{H, 0}, {V, 10}, {H, 30}, {V, 0}, {V, 0}};
    ASSERT_EQ(model.derivedFaces.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(model.derivedFaces[i]->kind, expected[i].first);
        EXPECT_EQ(model.derivedFaces[i]->offset, expected[i].second);
    }
}

} // namespace
