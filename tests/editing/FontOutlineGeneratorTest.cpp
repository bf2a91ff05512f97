// Text shapes: flattening glyph outlines and turning them into faces, with
// hand-made outlines and with DejaVu Sans through FreeType.

#include "editing/FontOutlineGenerator.h"
#include "support/ModelBuilders.h"
#include "editing/FreeTypeGlyphSource.h"
#include "model/CardModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace {

using Points = std::vector<Point2d>;
using Type = OutlineRecord::Type;

double distance(const Point2d& a, const Point2d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Distance from a point to a closed polygon's sides.
double distanceToLoop(const Point2d& p, const Points& loop)
{
    double best = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < loop.size(); ++i)
        best = std::min(best, distanceToSegment(p, loop[i], loop[(i + 1) % loop.size()]));
    return best;
}

// A Bezier curve of any degree by de Casteljau's construction.
Point2d bezierAt(Points controls, double t)
{
    for (std::size_t n = controls.size(); n > 1; --n)
        for (std::size_t i = 0; i + 1 < n; ++i)
            controls[i] = {controls[i].x + t * (controls[i + 1].x - controls[i].x),
                           controls[i].y + t * (controls[i + 1].y - controls[i].y)};
    return controls.front();
}

// The contour as the font means it: its lines, quadratic pieces (a run of
// off-curve points joined at their midpoints) and cubic pieces, each given
// by its control points, ending with the side back to the start.
std::vector<Points> piecesOf(const OutlineContour& contour)
{
    std::vector<Points> pieces;
    Point2d at = contour.start;
    for (const OutlineRecord& record : contour.records) {
        const Points& p = record.points;
        if (record.type == Type::Line) {
            for (const Point2d& q : p) {
                pieces.push_back({at, q});
                at = q;
            }
        } else if (record.type == Type::Conic) {
            for (std::size_t i = 0; i + 1 < p.size(); ++i) {
                const Point2d to = i + 2 == p.size() ? p.back()
                                                     : Point2d{(p[i].x + p[i + 1].x) / 2, (p[i].y + p[i + 1].y) / 2};
                pieces.push_back({at, p[i], to});
                at = to;
            }
        } else {
            for (std::size_t i = 0; i + 2 < p.size(); i += 3) {
                pieces.push_back({at, p[i], p[i + 1], p[i + 2]});
                at = p[i + 2];
            }
        }
    }
    pieces.push_back({at, contour.start});
    return pieces;
}

// The contour traced finely enough to stand for the curve itself.
Points traced(const OutlineContour& contour)
{
    Points points;
    for (const Points& piece : piecesOf(contour))
        for (int k = 0; k < 4000; ++k)
            points.push_back(bezierAt(piece, k / 4000.0));
    return points;
}

bool contains(const Points& points, const Point2d& p)
{
    return std::find(points.begin(), points.end(), p) != points.end();
}

struct Box {
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = std::numeric_limits<double>::lowest();
};

Box sheetBox(const Face& face)
{
    Box box;
    for (const auto& loop : face.loops)
        for (const Point2d& p : loop->points)
            box = {std::min(box.minX, p.x), std::min(box.minY, p.y), std::max(box.maxX, p.x),
                   std::max(box.maxY, p.y)};
    return box;
}

// Outlines made by hand; characters without one fail.
class HandMadeGlyphs : public GlyphSource {
public:
    std::optional<GlyphOutline> glyph(char32_t character) override
    {
        const auto found = outlines.find(character);
        if (found == outlines.end())
            return std::nullopt;
        return found->second;
    }

    std::map<char32_t, GlyphOutline> outlines;
};

// A 10 mm square letter with an advance of 12, and a space of 5.
HandMadeGlyphs squaresAndSpaces()
{
    HandMadeGlyphs glyphs;
    glyphs.outlines['A'] = {{{{0, 0}, {{Type::Line, {{10, 0}, {10, 10}, {0, 10}}}}}}, 12};
    glyphs.outlines[' '] = {{}, 5};
    return glyphs;
}

class TextShapes : public ::testing::Test {
protected:
    void SetUp() override { editor.editPlaneOffset = 30; }

    // The faces the text added, in design order.
    std::vector<Face*> newFaces() const
    {
        std::vector<Face*> faces;
        for (std::size_t i = 2; i < model.designFaces.size(); ++i)
            faces.push_back(model.designFaces[i].get());
        return faces;
    }

    AppState app;
    testing_support::NewCard modelMade{app, 160, 80};
    CardModel& model = modelMade.card;
    EditorState& editor = modelMade.editor;
};

} // namespace

// Between two off-curve points of a run lies an on-curve point: the letter
// passes through the midpoint and follows one quadratic piece on either
// side of it (a single curve through all the control points would peak at
// y = 15 in the first case).
TEST_F(TextShapes, CurvesAreFlattenedPieceByPieceThroughTheirOnCurvePoints)
{
    struct Case {
        const char* name;
        OutlineContour contour;
        Points onCurve;
    };
    const Case cases[] = {
        {"run of off-curve points", {{0, 0}, {{Type::Conic, {{0, 20}, {20, 20}, {20, 0}}}}}, {{10, 20}, {20, 0}}},
        {"line, then one quadratic piece",
         {{0, 0}, {{Type::Line, {{30, 0}}}, {Type::Conic, {{30, 30}, {0, 30}}}}},
         {{30, 0}, {0, 30}}},
        {"two cubic pieces",
         {{0, 0}, {{Type::Cubic, {{0, 10}, {10, 20}, {20, 20}, {30, 20}, {40, 10}, {40, 0}}}}},
         {{20, 20}, {40, 0}}},
    };
    for (const Case& c : cases) {
        const Points curve = traced(c.contour);
        HandMadeGlyphs none;
        std::size_t coarser = std::numeric_limits<std::size_t>::max();
        for (const double segmentLength : {0.2, 1.0, 5.0}) {
            SCOPED_TRACE(std::string(c.name) + ", segment length " + std::to_string(segmentLength));
            const Points flat = CFontOutlineGenerator("", none, editor, segmentLength).flatten(c.contour);
            ASSERT_FALSE(flat.empty());
            for (const Point2d& p : c.onCurve)
                EXPECT_TRUE(contains(flat, p)) << p.x << ", " << p.y;
            for (const Point2d& p : flat)
                EXPECT_LT(distanceToLoop(p, curve), 1e-3) << p.x << ", " << p.y;
            // A sample is kept only a segment length away from the point
            // before it; only the on-curve points may come closer.
            for (std::size_t i = 1; i < flat.size(); ++i) {
                if (contains(c.onCurve, flat[i]) || flat[i] == c.contour.start)
                    continue;
                EXPECT_GE(distance(flat[i], flat[i - 1]), segmentLength - 1e-12) << i;
            }
            EXPECT_LT(flat.size(), coarser);
            coarser = flat.size();
        }
    }
}

TEST_F(TextShapes, TextsAreCentredAndACharacterWithoutOutlineEndsThem)
{
    struct Case {
        const char* text;
        CFontOutlineGenerator::Outcome outcome;
        std::vector<double> leftEdges;  // of the letters' faces
    };
    using Outcome = CFontOutlineGenerator::Outcome;
    const Case cases[] = {
        {"A", Outcome::Done, {-6}},
        {"A A", Outcome::Done, {-14.5, 2.5}},  // the space moves the pen on
        {"AxA", Outcome::GlyphMissing, {-6}},  // what came before is finished
        {"xA", Outcome::GlyphMissing, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AppState state;
        state.editMode = EditMode::Rectangle;
        testing_support::NewCard cardMade(state, 160, 80);
        CardModel& card = cardMade.card;
        EditorState& cardEditor = cardMade.editor;
        cardEditor.editPlaneOffset = 30;
        HandMadeGlyphs glyphs = squaresAndSpaces();

        EXPECT_EQ(CFontOutlineGenerator(c.text, glyphs, cardEditor, 1.0).generate(), c.outcome);

        ASSERT_EQ(card.designFaces.size(), 2 + c.leftEdges.size());
        ASSERT_EQ(cardEditor.selectedFaces.size(), c.leftEdges.size());
        for (std::size_t i = 0; i < c.leftEdges.size(); ++i) {
            const Face& face = *card.designFaces[2 + i];
            EXPECT_EQ(cardEditor.selectedFaces[i], &face);
            EXPECT_TRUE(cardEditor.isSelected(face));
            EXPECT_EQ(face.kind, PlaneKind::Vertical);
            EXPECT_EQ(face.offset, 30);
            const Box box = sheetBox(face);
            EXPECT_DOUBLE_EQ(box.minX, c.leftEdges[i]);
            EXPECT_DOUBLE_EQ(box.minY, -30);  // the baseline on the base
            EXPECT_DOUBLE_EQ(box.maxY, -20);
        }
        EXPECT_EQ(state.editMode, EditMode::Rectangle);
        EXPECT_EQ(cardEditor.editPlaneKind, PlaneKind::Vertical);
        EXPECT_EQ(cardEditor.editPlaneOffset, 30);
        EXPECT_TRUE(cardEditor.inputPoints.empty());
    }
}

TEST(FreeTypeFonts, TheFontListOffersEachInstalledFamilyOnce)
{
    const QStringList families = scalableFontFamilies();
    EXPECT_TRUE(families.contains("DejaVu Sans"));
    EXPECT_EQ(std::set<QString>(families.begin(), families.end()).size(), static_cast<std::size_t>(families.size()));
    for (const QString& family : families)
        EXPECT_FALSE(family.startsWith('@')) << family.toStdString();
}

TEST(FreeTypeFonts, TheEmIsTheSizeInPointsOnAScreenOfNinetySixPixelsPerInch)
{
    const std::pair<int, int> sizes[] = {{10, 13}, {30, 40}, {100, 133}, {200, 267}};
    for (const auto& [points, pixels] : sizes)
        EXPECT_EQ(emPixelsForPointSize(points), pixels) << points;
}

// The program starts with a family that Linux desktops rarely have.
TEST(FreeTypeFonts, AFamilyThatIsNotInstalledGetsTheClosestInstalledOne)
{
    FreeTypeGlyphSource glyphs("Microsoft Sans Serif", 30);
    ASSERT_EQ(glyphs.status(), FreeTypeGlyphSource::Status::Ready);
    EXPECT_FALSE(glyphs.familyName().isEmpty());
    const std::optional<GlyphOutline> outline = glyphs.glyph('I');
    ASSERT_TRUE(outline);
    EXPECT_FALSE(outline->contours.empty());
}

namespace {

// DejaVu Sans has 2048 units to the em; at size 30 the em is 40 mm.
constexpr double kMillimetresPerUnit = 40.0 / 2048;
// FreeType places scaled points on a grid of 1/64 pixel.
constexpr double kGrid = 1.0 / 64;

class DejaVuText : public TextShapes {
protected:
    void SetUp() override
    {
        TextShapes::SetUp();
        ASSERT_EQ(dejaVu.status(), FreeTypeGlyphSource::Status::Ready);
        ASSERT_EQ(dejaVu.familyName(), "DejaVu Sans");
    }

    void generate(const char* text) { CFontOutlineGenerator(text, dejaVu, editor, 1.0).generate(); }

    FreeTypeGlyphSource dejaVu{"DejaVu Sans", 30};
};

} // namespace

// The I of DejaVu Sans spans x 201..403 and y 0..1493 of an advance of 604
// units: one face at the plane's depth, centred on the fold, standing on
// the base.
TEST_F(DejaVuText, TheLetterIIsOneVerticalFaceOnTheBaseCentredOnTheFold)
{
    generate("I");
    const std::vector<Face*> faces = newFaces();
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(editor.selectedFaces, faces);
    EXPECT_EQ(faces[0]->kind, PlaneKind::Vertical);
    EXPECT_EQ(faces[0]->offset, 30);
    const Box box = sheetBox(*faces[0]);
    EXPECT_NEAR(box.minX, -101 * kMillimetresPerUnit, kGrid);
    EXPECT_NEAR(box.maxX, 101 * kMillimetresPerUnit, kGrid);
    EXPECT_NEAR(box.minY, -30, kGrid);
    EXPECT_NEAR(box.maxY, 1493 * kMillimetresPerUnit - 30, kGrid);
    EXPECT_EQ(editor.editPlaneKind, PlaneKind::Vertical);
}

// The inside of the O is a hole: a face lying on the base over the same
// sheet area, after the letter, so that the letter gets its hole there.
TEST_F(DejaVuText, TheInsideOfTheLetterOLiesOnTheBase)
{
    generate("O");
    const std::vector<Face*> faces = newFaces();
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(editor.selectedFaces, faces);
    const Face& letter = *faces[0];
    const Face& hole = *faces[1];
    EXPECT_EQ(letter.kind, PlaneKind::Vertical);
    EXPECT_EQ(letter.offset, 30);
    EXPECT_EQ(hole.kind, PlaneKind::Horizontal);
    EXPECT_EQ(hole.offset, 0);

    // O spans x 115..1497 and y -29..1520 of an advance of 1612 units.
    const Box outer = sheetBox(letter);
    EXPECT_NEAR(outer.minX, -691 * kMillimetresPerUnit, kGrid);
    EXPECT_NEAR(outer.maxX, 691 * kMillimetresPerUnit, kGrid);
    EXPECT_NEAR(outer.minY, -29 * kMillimetresPerUnit - 30, kGrid);
    EXPECT_NEAR(outer.maxY, 1520 * kMillimetresPerUnit - 30, kGrid);
    const Box inner = sheetBox(hole);
    EXPECT_GT(inner.minX, outer.minX + 2);
    EXPECT_LT(inner.maxX, outer.maxX - 2);
    EXPECT_GT(inner.minY, outer.minY + 2);
    EXPECT_LT(inner.maxY, outer.maxY - 2);
}

TEST_F(DejaVuText, TheSecondLetterStartsAtTheFirstOnesAdvance)
{
    const double advance = dejaVu.glyph('o')->advance;
    EXPECT_NEAR(advance, 1253 * kMillimetresPerUnit, 1e-4);  // not rounded to a whole pixel

    testing_support::NewCard singleMade(app, 160, 80);
    CardModel& single = singleMade.card;
    EditorState& singleEditor = singleMade.editor;
    singleEditor.editPlaneOffset = 30;
    CFontOutlineGenerator("o", dejaVu, singleEditor, 1.0).generate();
    ASSERT_EQ(single.designFaces.size(), 4u);
    const double alone = sheetBox(*single.designFaces[2]).minX;  // centred by half an advance

    generate("oo");
    const std::vector<Face*> faces = newFaces();
    ASSERT_EQ(faces.size(), 4u);  // letter, hole, letter, hole
    EXPECT_EQ(editor.selectedFaces, faces);
    const PlaneKind kinds[] = {PlaneKind::Vertical, PlaneKind::Horizontal, PlaneKind::Vertical, PlaneKind::Horizontal};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(faces[i]->kind, kinds[i]) << i;
    EXPECT_NEAR(sheetBox(*faces[0]).minX, alone - advance / 2, 1e-9);
    EXPECT_NEAR(sheetBox(*faces[2]).minX, alone + advance / 2, 1e-9);
}

namespace {

// Conic pieces in a row whose joint is the midpoint of their control points
// made into one run of off-curve points, as the font file stores them.
OutlineContour asStoredRuns(const OutlineContour& contour)
{
    OutlineContour runs{contour.start, {}};
    for (const OutlineRecord& record : contour.records) {
        if (!runs.records.empty() && record.type == Type::Conic && runs.records.back().type == Type::Conic) {
            Points& run = runs.records.back().points;
            const Point2d control = run[run.size() - 2];
            const Point2d joint = run.back();
            const Point2d next = record.points.front();
            if (distance(joint, {(control.x + next.x) / 2, (control.y + next.y) / 2}) <= kGrid) {
                run.pop_back();
                run.insert(run.end(), record.points.begin(), record.points.end());
                continue;
            }
        }
        runs.records.push_back(record);
    }
    return runs;
}

} // namespace

// At size 100 the S is 100 mm tall; flattened with the usual segment length
// it keeps within a tenth of a millimetre of the outline FreeType gives: the
// font's own points and the middle of every piece lie on the polygon, and
// every corner of the polygon lies on the outline. So it does when its
// curves come as the runs of off-curve points the font file holds.
TEST(FreeTypeFonts, TheLetterSKeepsToItsOutline)
{
    FreeTypeGlyphSource dejaVu("DejaVu Sans", 100);
    const std::optional<GlyphOutline> s = dejaVu.glyph('S');
    ASSERT_TRUE(s);
    ASSERT_EQ(s->contours.size(), 1u);
    const OutlineContour& pieces = s->contours[0];
    const OutlineContour runs = asStoredRuns(pieces);
    ASSERT_TRUE(std::any_of(runs.records.begin(), runs.records.end(),
                            [](const OutlineRecord& r) { return r.type == Type::Conic && r.points.size() > 2; }));

    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    EditorState& editor = modelMade.editor;
    HandMadeGlyphs none;
    const CFontOutlineGenerator generator("S", none, editor, 1.0);
    const Points outline = traced(pieces);
    for (const OutlineContour* contour : {&pieces, &runs}) {
        SCOPED_TRACE(contour == &pieces ? "pieces" : "runs");
        const Points flat = generator.flatten(*contour);
        for (const Points& piece : piecesOf(pieces)) {
            for (const double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                const Point2d p = bezierAt(piece, t);
                EXPECT_LT(distanceToLoop(p, flat), 0.1) << p.x << ", " << p.y;
            }
        }
        for (const Point2d& p : flat)
            EXPECT_LT(distanceToLoop(p, outline), 0.1) << p.x << ", " << p.y;
    }
}
