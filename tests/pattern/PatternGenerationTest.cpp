#include "pattern/PatternEdge.h"
#include "support/ModelBuilders.h"
#include "support/PatternDesigns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>
#include <vector>

using namespace testing_support;

namespace {

constexpr int kNone = -1;

// A record as seen on the sheet, ends in ascending order, with the indices
// of its faces in `derivedFaces`.
struct Line {
    LineKind kind;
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

Line line(LineKind kind, Point2d a, Point2d b, int vertical = kNone, int horizontal = kNone)
{
    if (std::tie(b.x, b.y) < std::tie(a.x, a.y))
        std::swap(a, b);
    return {kind, a, b, vertical, horizontal};
}

Line cut(Point2d a, Point2d b, int vertical = kNone, int horizontal = kNone)
{
    return line(LineKind::Cut, a, b, vertical, horizontal);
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
    CardModel model(app, 160, 80);
    model.generatePattern();
    model.generatePattern();  // a second run replaces the first, it does not add to it

    // derivedFaces: 0 the base, 1 the back.
    const std::vector<Line> expected = sorted({
        line(LineKind::Valley, {-80, 0}, {80, 0}, 1, 0),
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
    model->generatePattern();

    // derivedFaces: 0 base, 1 back, 2 top T (height 20), 3 front V (depth 20).
    const std::vector<Line> expected = sorted({
        line(LineKind::Valley, {-80, 0}, {-20, 0}, 1, 0),
        line(LineKind::Valley, {20, 0}, {80, 0}, 1, 0),
        line(LineKind::Valley, {-20, 20}, {20, 20}, 1, 2),   // foot of the back under T
        line(LineKind::Valley, {-20, -20}, {20, -20}, 3, 0), // foot of V on the base
        line(LineKind::Mountain, {-20, 0}, {20, 0}, 3, 2),   // top edge of V under T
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
    model->generatePattern();

    // derivedFaces: 0 base, 1 back with the window as a hole, 2 the flap.
    const std::vector<Line> expected = sorted({
        line(LineKind::Valley, {-80, 0}, {80, 0}, 1, 0),
        line(LineKind::Mountain, {-10, 20}, {10, 20}, 1, 2),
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
    model.generatePattern();

    const std::vector<Line> expected = {
        line(LineKind::Valley, {-40, 0}, {-10, 0}, 0, 1),
        line(LineKind::Cut, {-10, 0}, {10, 0}, 0),
        line(LineKind::Valley, {10, 0}, {40, 0}, 0, 2),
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
    model.generatePattern();

    const std::vector<Line> expected = {
        line(LineKind::Valley, {-40, 0}, {-10, 0}, 0, 1),
        line(LineKind::Valley, {-10, 0}, {40, 0}, 0, 2),
    };
    EXPECT_EQ(linesAlong(model, 0), expected);
}

TEST(PatternGeneration, PiecesAtDifferentDepthsSharingASheetLineAreCutApart)
{
    AppState app;
    CardModel model(app);
    addDerived(model, PlaneKind::Vertical, 10, -10, 0, 10, 5);
    addDerived(model, PlaneKind::Vertical, 20, -10, 5, 10, 10);
    model.generatePattern();

    const std::vector<Line> along = linesAlong(model, 5);
    ASSERT_EQ(along.size(), 2u);
    EXPECT_EQ(along[0], cut({-10, 5}, {10, 5}, 0));
    EXPECT_EQ(along[1], cut({-10, 5}, {10, 5}, 1));
}

TEST(PatternGeneration, UsesTheUprightPoseWhateverTheViewShows)
{
    AppState app;
    auto model = boxStepCard(app);
    model->generatePattern();
    std::vector<PatternEdge> upright;
    for (const auto& e : model->patternEdges)
        upright.push_back(*e);

    app.openingAngle = 37;
    model->generatePattern();
    ASSERT_EQ(model->patternEdges.size(), upright.size());
    for (std::size_t i = 0; i < upright.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(model->patternEdges[i]->start, upright[i].start);
        EXPECT_EQ(model->patternEdges[i]->end, upright[i].end);
        EXPECT_EQ(model->patternEdges[i]->kind, upright[i].kind);
    }
}

TEST(PatternGeneration, NoDerivedFacesLeaveNoRecordsBehind)
{
    AppState app;
    CardModel model(app, 160, 80);
    model.generatePattern();
    model.derivedFaces.clear();
    model.generatePattern();
    EXPECT_TRUE(model.patternEdges.empty());
}

} // namespace
