#include "pattern/PatternGeneration.h"
#include "model/PatternEdge.h"
#include "pattern/EdgeDataHolder.h"
#include "support/ModelBuilders.h"
#include "support/PatternDesigns.h"

#include "DesignGenerators.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

constexpr int kNone = -1;

// A record as seen on the sheet, ends in ascending order, with the indices
// of its faces in `derivedFaces`.
struct Line {
    LineType kind;
    Point2d a;
    Point2d b;
    int vertical = kNone;
    int horizontal = kNone;

    auto key() const { return std::tuple(static_cast<int>(kind), a.x, a.y, b.x, b.y, vertical, horizontal); }
    friend bool operator==(const Line& l, const Line& r) { return l.key() == r.key(); }
    friend bool operator<(const Line& l, const Line& r) { return l.key() < r.key(); }
    friend std::ostream& operator<<(std::ostream& os, const Line& l)
    {
        return os << "{kind " << static_cast<int>(l.kind) << " (" << l.a.x << ", " << l.a.y << ")-(" << l.b.x << ", "
                  << l.b.y << ") v" << l.vertical << " h" << l.horizontal << "}";
    }
};

Line line(LineType kind, Point2d a, Point2d b, int vertical = kNone, int horizontal = kNone)
{
    if (std::tie(b.x, b.y) < std::tie(a.x, a.y))
        std::swap(a, b);
    return {kind, a, b, vertical, horizontal};
}

Line cut(Point2d a, Point2d b, int vertical = kNone, int horizontal = kNone)
{
    return line(CutLine, a, b, vertical, horizontal);
}

int indexOf(const CardModel& model, const Face* face)
{
    for (std::size_t i = 0; i < model.derivedFaces.size(); ++i)
        if (model.derivedFaces[i].get() == face)
            return static_cast<int>(i);
    return kNone;
}

// The records sorted, mapped back onto the sheet without any tolerance: the
// records are made in the exact 90-degree pose.
std::vector<Line> sortedLines(const CardModel& model)
{
    std::vector<Line> lines;
    for (const auto& e : model.patternEdges)
        lines.push_back(line(e->kind, modelToSheet(e->start), modelToSheet(e->end), indexOf(model, e->verticalFace),
                             indexOf(model, e->horizontalFace)));
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::vector<Line> sorted(std::vector<Line> lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Every record must be listed by each face it names, and a face lists only
// records that name it.
void expectFaceLinksConsistent(const CardModel& model)
{
    for (const auto& face : model.derivedFaces) {
        for (const PatternEdge* e : face->edges) {
            const Face* named = face->kind == PlaneKind::Vertical ? e->verticalFace : e->horizontalFace;
            EXPECT_EQ(named, face.get());
        }
    }
    for (const auto& e : model.patternEdges) {
        for (const Face* f : {e->verticalFace, e->horizontalFace}) {
            if (f) {
                EXPECT_EQ(std::count(f->edges.begin(), f->edges.end(), e.get()), 1);
            }
        }
    }
}

TEST(PatternGeneration, NewCardIsCutAroundWithOneValleyAtTheFold)
{
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    generatePattern(model);
    generatePattern(model);  // a second run replaces the first, it does not add to it

    // derivedFaces: 0 the base, 1 the back.
    const std::vector<Line> expected = sorted({
        line(ValleyLine, {-80, 0}, {80, 0}, 1, 0),
        cut({-80, 0}, {-80, -80}, kNone, 0),
        cut({-80, -80}, {80, -80}, kNone, 0),
        cut({80, -80}, {80, 0}, kNone, 0),
        cut({80, 0}, {80, 80}, 1),
        cut({80, 80}, {-80, 80}, 1),
        cut({-80, 80}, {-80, 0}, 1),
    });
    EXPECT_EQ(sortedLines(model), expected);
    EXPECT_EQ(model.derivedFaces[0]->edges.size(), 4u);
    EXPECT_EQ(model.derivedFaces[1]->edges.size(), 4u);
    expectFaceLinksConsistent(model);
}

TEST(PatternGeneration, BoxStepFoldsWhereVerticalAndHorizontalPiecesMeet)
{
    AppState app;
    auto model = boxStepCard(app);
    generatePattern(*model);

    // derivedFaces: 0 base, 1 back, 2 top T (height 20), 3 front V (depth 20).
    const std::vector<Line> expected = sorted({
        line(ValleyLine, {-80, 0}, {-20, 0}, 1, 0),
        line(ValleyLine, {20, 0}, {80, 0}, 1, 0),
        line(ValleyLine, {-20, 20}, {20, 20}, 1, 2),   // foot of the back under T
        line(ValleyLine, {-20, -20}, {20, -20}, 3, 0), // foot of V on the base
        line(MountainLine, {-20, 0}, {20, 0}, 3, 2),   // top edge of V under T
        // The sides of the step: each half once from each piece it separates.
        cut({-20, -20}, {-20, 0}, kNone, 0), cut({20, -20}, {20, 0}, kNone, 0),
        cut({-20, -20}, {-20, 0}, 3), cut({20, -20}, {20, 0}, 3),
        cut({-20, 0}, {-20, 20}, 1), cut({20, 0}, {20, 20}, 1),
        cut({-20, 0}, {-20, 20}, kNone, 2), cut({20, 0}, {20, 20}, kNone, 2),
        // The outline of the sheet.
        cut({80, 0}, {80, -80}, kNone, 0), cut({-80, -80}, {80, -80}, kNone, 0), cut({-80, -80}, {-80, 0}, kNone, 0),
        cut({80, 0}, {80, 80}, 1), cut({-80, 80}, {80, 80}, 1), cut({-80, 0}, {-80, 80}, 1),
    });
    EXPECT_EQ(sortedLines(*model), expected);
    expectFaceLinksConsistent(*model);
}

TEST(PatternGeneration, WindowFlapFoldsAtTheLowerEdgeAndIsCutElsewhere)
{
    AppState app;
    auto model = windowCard(app);
    generatePattern(*model);

    // derivedFaces: 0 base, 1 back with the window as a hole, 2 the flap.
    const std::vector<Line> expected = sorted({
        line(ValleyLine, {-80, 0}, {80, 0}, 1, 0),
        line(MountainLine, {-10, 20}, {10, 20}, 1, 2),
        cut({-10, 40}, {10, 40}, 1), cut({-10, 40}, {10, 40}, kNone, 2),
        cut({-10, 20}, {-10, 40}, 1), cut({-10, 20}, {-10, 40}, kNone, 2),
        cut({10, 20}, {10, 40}, 1), cut({10, 20}, {10, 40}, kNone, 2),
        cut({80, 0}, {80, -80}, kNone, 0), cut({-80, -80}, {80, -80}, kNone, 0), cut({-80, -80}, {-80, 0}, kNone, 0),
        cut({80, 0}, {80, 80}, 1), cut({-80, 80}, {80, 80}, 1), cut({-80, 0}, {-80, 80}, 1),
    });
    EXPECT_EQ(sortedLines(*model), expected);
}

// Records along one sheet line, in the order they were made.
std::vector<Line> linesAlong(const CardModel& model, double sheetY)
{
    std::vector<Line> lines;
    for (const auto& e : model.patternEdges) {
        const Point2d a = modelToSheet(e->start);
        const Point2d b = modelToSheet(e->end);
        if (a.y == sheetY && b.y == sheetY)
            lines.push_back(line(e->kind, a, b, indexOf(model, e->verticalFace), indexOf(model, e->horizontalFace)));
    }
    return lines;
}

// Pieces placed directly as derived faces: the generation works on them as
// they stand.
Face& addDerived(CardModel& model, PlaneKind kind, double offset, double x0, double y0, double x1, double y1)
{
    model.derivedFaces.push_back(makeRect(kind, offset, x0, y0, x1, y1));
    return *model.derivedFaces.back();
}

TEST(PatternGeneration, FootOverTwoSeparatePiecesSplitsIntoValleyCutValley)
{
    AppState app;
    CardModel model(app);
    addDerived(model, PlaneKind::Vertical, 20, -40, 0, 40, 30);      // 0: foot at sheet y 0, height 20
    addDerived(model, PlaneKind::Horizontal, 20, -40, -30, -10, 0);  // 1
    addDerived(model, PlaneKind::Horizontal, 20, 10, -30, 40, 0);    // 2
    generatePatternOfPieces(model);

    const std::vector<Line> expected = {
        line(ValleyLine, {-40, 0}, {-10, 0}, 0, 1),
        line(CutLine, {-10, 0}, {10, 0}, 0),
        line(ValleyLine, {10, 0}, {40, 0}, 0, 2),
    };
    EXPECT_EQ(linesAlong(model, 0), expected);
}

TEST(PatternGeneration, CornersMeetingOnAFoldGiveNoEmptyStretch)
{
    // Two pieces under the foot that meet in one corner at x -10: the foot
    // is split there once, not into a stretch of no length.
    AppState app;
    CardModel model(app);
    addDerived(model, PlaneKind::Vertical, 20, -40, 0, 40, 30);
    addDerived(model, PlaneKind::Horizontal, 20, -40, -30, -10, 0);
    model.derivedFaces.push_back(makeFace(PlaneKind::Horizontal, 20, {{-10, 0}, {0, -30}, {40, -30}, {40, 0}}));
    generatePatternOfPieces(model);

    const std::vector<Line> expected = {
        line(ValleyLine, {-40, 0}, {-10, 0}, 0, 1),
        line(ValleyLine, {-10, 0}, {40, 0}, 0, 2),
    };
    EXPECT_EQ(linesAlong(model, 0), expected);
}

TEST(PatternGeneration, PiecesAtDifferentDepthsSharingASheetLineAreCutApart)
{
    AppState app;
    CardModel model(app);
    addDerived(model, PlaneKind::Vertical, 10, -10, 0, 10, 5);
    addDerived(model, PlaneKind::Vertical, 20, -10, 5, 10, 10);
    generatePatternOfPieces(model);

    const std::vector<Line> along = linesAlong(model, 5);
    ASSERT_EQ(along.size(), 2u);
    EXPECT_EQ(along[0], cut({-10, 5}, {10, 5}, 0));
    EXPECT_EQ(along[1], cut({-10, 5}, {10, 5}, 1));
}

TEST(PatternGeneration, UsesTheUprightPoseWhateverTheViewShows)
{
    AppState app;
    auto model = boxStepCard(app);
    generatePattern(*model);
    std::vector<PatternEdge> upright;
    for (const auto& e : model->patternEdges)
        upright.push_back(*e);

    app.openingAngle = 37;
    generatePattern(*model);
    ASSERT_EQ(model->patternEdges.size(), upright.size());
    for (std::size_t i = 0; i < upright.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(model->patternEdges[i]->start, upright[i].start);
        EXPECT_EQ(model->patternEdges[i]->end, upright[i].end);
        EXPECT_EQ(model->patternEdges[i]->kind, upright[i].kind);
    }
}

// The drawn cut lines lying on a circle: how many separate pieces they
// form, how many of their ends touch no other line, and their length. A
// line touches another where one of its ends lies on it, give or take
// 0.005 mm: the holder joins nearly collinear pieces into chords that stray
// some thousandths of a millimetre from the circle, so two neighbouring
// chords may overlap a little instead of meeting end to end.
struct CutOnCircle {
    int pieces = 0;
    int looseEnds = 0;
    double length = 0.0;
};

CutOnCircle cutOnCircle(const CEdgeDataHolder& holder, Point2d centre, double radius)
{
    std::vector<const PatternSegment*> lines;
    for (const auto& s : holder.segments())
        if (s->lineType == CutLine && std::fabs(std::hypot(s->x1 - centre.x, s->y1 - centre.y) - radius) < 0.01 &&
            std::fabs(std::hypot(s->x2 - centre.x, s->y2 - centre.y) - radius) < 0.01)
            lines.push_back(s.get());
    const auto onLine = [](double x, double y, const PatternSegment& s) {
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        const double t = std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(s.x1 + t * dx - x, s.y1 + t * dy - y) < 0.005;
    };
    std::vector<std::size_t> group(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        group[i] = i;
    const auto root = [&](std::size_t i) {
        while (group[i] != i)
            i = group[i] = group[group[i]];
        return i;
    };
    CutOnCircle result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PatternSegment& a = *lines[i];
        result.length += std::hypot(a.x2 - a.x1, a.y2 - a.y1);
        for (const auto& [x, y] : {std::pair{a.x1, a.y1}, std::pair{a.x2, a.y2}}) {
            bool touches = false;
            for (std::size_t j = 0; j < lines.size(); ++j)
                if (j != i && onLine(x, y, *lines[j])) {
                    touches = true;
                    group[root(i)] = root(j);
                }
            result.looseEnds += touches ? 0 : 1;
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        result.pieces += root(i) == i ? 1 : 0;
    return result;
}

// An outline sampled finer than the fold tolerance: every edge of this
// circle rises less than 0.01 mm, and none lies on a fold. Laid flat along
// the fold direction they would give thousands of dashes and no steep sides.
TEST(PatternGeneration, FinelySampledOutlineIsCutAsOneClosedLine)
{
    constexpr int kPoints = 20000;
    constexpr double kRadius = 30.0;
    const Point2d centre{0, 60};
    std::vector<Point2d> circle;
    for (int k = 0; k < kPoints; ++k) {
        const double a = 2 * std::numbers::pi * k / kPoints;
        circle.push_back({centre.x + kRadius * std::cos(a), centre.y + kRadius * std::sin(a)});
    }
    ASSERT_LT(2 * std::numbers::pi * kRadius / kPoints, 0.01);

    AppState app;
    testing_support::NewCard modelMade(app, 160, 160);
    CardModel& model = modelMade.card;
    appendFace(model, makeFace(PlaneKind::Vertical, 20, circle));
    rebuildStructure(model);
    generatePattern(model);
    CEdgeDataHolder holder;
    holder.collectFromModel(model);

    const CutOnCircle cut = cutOnCircle(holder, centre, kRadius);
    EXPECT_EQ(cut.pieces, 1);
    EXPECT_EQ(cut.looseEnds, 0);
    EXPECT_NEAR(cut.length, 2 * std::numbers::pi * kRadius, 0.05);
}

// A fold still takes an edge that rises a little, laid along the fold, as
// before: a lid whose front edge rises 0.005 mm on the front it rests on.
TEST(PatternGeneration, SlightlySlantedEdgeOnAFoldStaysAFold)
{
    AppState app;
    CardModel model(app);
    addDerived(model, PlaneKind::Vertical, 20, -40, -30, 40, 0);  // 0: top edge at sheet y 0, height 20
    model.derivedFaces.push_back(makeFace(PlaneKind::Horizontal, 20, {{-40, 0}, {40, 0.005}, {40, 30}, {-40, 30}}));
    generatePatternOfPieces(model);

    const std::vector<Line> expected = {line(MountainLine, {-40, 0}, {40, 0}, 0, 1)};
    EXPECT_EQ(linesAlong(model, 0), expected);
}

// Which side of a fold its vertical piece lies on, asked of large pieces
// (a back with a window per flap, letters with finely sampled curves): the
// answer must be the one a plain search through all their triangles gives.
// A fold is a valley where its vertical piece lies just above it on the
// sheet. The piece's triangles answer that (looked up by place in a large
// piece); the answer must be the piece's own, also where the point tested
// falls on a side two triangles share (the middle of a symmetric back).
TEST(PatternGeneration, FoldSidesFollowTheVerticalPieces)
{
    using Generator = std::unique_ptr<CardModel> (*)(AppState&, int);
    const std::tuple<const char*, Generator, int> designs[] = {
        {"window grid", bench_designs::windowGrid, 300},
        {"text and staircase", bench_designs::textAndStaircase, 300},
        {"self-crossing star", bench_designs::selfCrossingStar, 61},
    };
    int largeValleys = 0;
    int largeMountains = 0;
    for (const auto& [name, generator, size] : designs) {
        SCOPED_TRACE(name);
        AppState app;
        auto model = generator(app, size);
        ASSERT_TRUE(model) << "the font for text shapes is missing";
        rebuildStructure(*model);
        generatePattern(*model);
        for (const auto& edge : model->patternEdges) {
            if (!edge->verticalFace || !edge->horizontalFace)
                continue;
            const Point2d s = modelToSheet(edge->start);
            const Point2d e = modelToSheet(edge->end);
            const Point2d beside{(s.x + e.x) * 0.5, s.y + 0.001};
            const auto& loops = edge->verticalFace->loops;
            const auto enclosing =
                std::count_if(loops.begin(), loops.end(), [&](const auto& loop) { return geom::encloses(*loop, beside); });
            const bool inside = enclosing % 2 == 1;
            EXPECT_EQ(edge->kind, inside ? ValleyLine : MountainLine) << "fold at (" << s.x << ", " << s.y << ")";
            if (edge->verticalFace->triangles.size() >= 32)
                ++(inside ? largeValleys : largeMountains);
        }
    }
    // Both answers came from pieces large enough to have their triangles
    // looked up by place.
    EXPECT_GT(largeValleys, 0);
    EXPECT_GT(largeMountains, 0);
}

// A large piece's triangles are looked up by place; one that is no number
// lies nowhere and must not upset the look-up of the others.
TEST(PatternGeneration, TriangleOfNoNumberLeavesTheFoldSidesAlone)
{
    AppState app;
    CardModel model(app);
    Face& wall = addDerived(model, PlaneKind::Vertical, 20, -40, 0, 40, 30);
    wall.triangles.clear();
    for (int i = 0; i < 32; ++i) {
        const double x0 = -40 + 2.5 * i;
        const double x1 = x0 + 2.5;
        wall.triangles.push_back({{x0, 0}, {x1, 0}, {x1, 30}});
        wall.triangles.push_back({{x0, 0}, {x1, 30}, {x0, 30}});
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    wall.triangles.push_back({{nan, 0}, {1, nan}, {nan, nan}});
    addDerived(model, PlaneKind::Horizontal, 20, -40, -30, 40, 0);
    generatePatternOfPieces(model);

    const std::vector<Line> expected = {line(ValleyLine, {-40, 0}, {40, 0}, 0, 1)};
    EXPECT_EQ(linesAlong(model, 0), expected);
}

TEST(PatternGeneration, NoDerivedFacesLeaveNoRecordsBehind)
{
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    generatePatternOfPieces(model);
    model.derivedFaces.clear();
    generatePatternOfPieces(model);
    EXPECT_TRUE(model.patternEdges.empty());
}

} // namespace
