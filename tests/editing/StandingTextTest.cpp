// Text stood on a strip, in DejaVu Sans through FreeType: what faces the
// text tool adds, in what order, and how the letters' parts and insides are
// held.

#include "editing/FontOutlineGenerator.h"
#include "editing/FreeTypeGlyphSource.h"
#include "editing/StandingText.h"
#include "geometry/Clipping.h"
#include "model/CardModel.h"
#include "support/ModelBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kDepth = 40.0;

struct Box {
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = std::numeric_limits<double>::lowest();
    void add(const Face& face)
    {
        for (const auto& loop : face.loops) {
            for (const Point2d& p : loop->points) {
                minX = std::min(minX, p.x);
                minY = std::min(minY, p.y);
                maxX = std::max(maxX, p.x);
                maxY = std::max(maxY, p.y);
            }
        }
    }
};

class StandingTextTool : public ::testing::Test {
protected:
    // The faces the text added, in the order of the design.
    std::vector<const Face*> make(const QString& text, TextStandChoice stand, double depth = kDepth)
    {
        FreeTypeGlyphSource glyphs("DejaVu Sans", 30);
        EXPECT_EQ(glyphs.status(), FreeTypeGlyphSource::Status::Ready) << "the DejaVu Sans font is missing";
        made.editor.editPlaneOffset = depth;
        EXPECT_EQ(CFontOutlineGenerator(text, glyphs, made.editor, 1.0, stand).generate(),
                  CFontOutlineGenerator::Outcome::Done);
        std::vector<const Face*> faces;
        for (std::size_t i = 2; i < made.card.designFaces.size(); ++i)
            faces.push_back(made.card.designFaces[i].get());
        return faces;
    }

    static int holesOf(const Face& face)
    {
        return static_cast<int>(std::count_if(face.loops.begin(), face.loops.end(),
                                              [](const auto& loop) { return loop->isHole; }));
    }

    AppState app;
    testing_support::NewCard made{app, 200, 100};
};

// The strip and the top come first, so that the letters after them win the
// paper they share on the sheet; all of it is selected, ready to move.
TEST_F(StandingTextTool, TheStripAndTheTopComeBeforeTheLettersAndReachPastThem)
{
    const std::vector<const Face*> faces = make("Pop", {true, true});
    ASSERT_GE(faces.size(), 5u);
    const Face& strip = *faces[0];
    const Face& top = *faces[1];
    EXPECT_EQ(strip.kind, PlaneKind::Vertical);
    EXPECT_EQ(strip.offset, kDepth);
    EXPECT_EQ(top.kind, PlaneKind::Horizontal);

    Box stripBox, topBox, letters;
    stripBox.add(strip);
    topBox.add(top);
    for (std::size_t i = 2; i < faces.size(); ++i) {
        EXPECT_EQ(faces[i]->kind, PlaneKind::Vertical) << i;
        EXPECT_EQ(faces[i]->offset, kDepth) << i;
        EXPECT_EQ(holesOf(*faces[i]), 0) << "filled insides";
        letters.add(*faces[i]);
    }
    // The strip stands on the base; the top lies at its upper edge and
    // reaches back to the back.
    EXPECT_DOUBLE_EQ(stripBox.minY, -kDepth);
    EXPECT_DOUBLE_EQ(top.offset, stripBox.maxY + kDepth);
    EXPECT_DOUBLE_EQ(topBox.maxY, top.offset);
    EXPECT_DOUBLE_EQ(topBox.minY, top.offset - kDepth);
    EXPECT_GE(top.offset, 2.5);
    EXPECT_LT(top.offset, letters.maxY + kDepth);
    EXPECT_DOUBLE_EQ(topBox.minX, stripBox.minX);
    EXPECT_DOUBLE_EQ(topBox.maxX, stripBox.maxX);
    EXPECT_LE(stripBox.minX, letters.minX - 5);
    EXPECT_GE(stripBox.maxX, letters.maxX + 5);

    EXPECT_EQ(made.editor.selectedFaces.size(), faces.size());
    EXPECT_EQ(made.editor.editPlaneKind, PlaneKind::Vertical);
    EXPECT_EQ(made.editor.editPlaneOffset, kDepth);
}

// Cut out, an inside is a hole of its letter and the paper in it lies on
// the base, last in the design, to drop out when cut; filled, there is
// neither.
TEST_F(StandingTextTool, InsidesAreFilledOrCutOutAsChosen)
{
    const struct {
        bool fill;
        int holes;
        bool insideOnTheBase;
    } cases[] = {{true, 0, false}, {false, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        made.card.designFaces.resize(2);
        made.editor.clearSelection();
        const std::vector<const Face*> faces = make("o", {true, c.fill});
        const Face& last = *faces.back();
        const bool onTheBase = last.kind == PlaneKind::Horizontal && last.offset == 0.0;
        EXPECT_EQ(onTheBase, c.insideOnTheBase);
        int holes = 0;
        for (const Face* face : faces)
            holes += holesOf(*face);
        EXPECT_EQ(holes, c.holes);
        if (c.insideOnTheBase) {
            // The paper on the base has the outline of the letter's hole.
            const Face& letter = *faces[faces.size() - 2];
            ASSERT_EQ(letter.loops.size(), 2u);
            EXPECT_TRUE(letter.loops[1].isHole);
            EXPECT_NEAR(geom::area(last.loops), std::fabs(geom::signedArea(letter.loops[1].points)), 1e-6);
        }
    }
}

// Without room for a top (at the back itself) the text is made as it
// always was, standing on the base.
TEST_F(StandingTextTool, AtTheBackTheLettersStandOnTheBaseAsAlways)
{
    const std::vector<const Face*> faces = make("I", {true, true}, 0.0);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0]->kind, PlaneKind::Vertical);
}

// Parts of letters that would float above the strip are joined to it: the
// strip, the letters and the bridges make one piece of paper.
TEST(StandingTextParts, EveryPartOfTheLettersIsJoinedToTheStrip)
{
    FreeTypeGlyphSource glyphs("DejaVu Sans", 30);
    ASSERT_EQ(glyphs.status(), FreeTypeGlyphSource::Status::Ready);
    AppState app;
    testing_support::NewCard made(app, 200, 100);
    CFontOutlineGenerator flattening("", glyphs, made.editor, 1.0);
    const struct {
        char32_t character;
        bool floats;  // has parts apart from the strip
    } cases[] = {{U'i', true}, {U'j', true}, {U'o', false}, {U'L', false}, {U'プ', true}, {U'ッ', true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.character));
        const std::optional<GlyphOutline> glyph = glyphs.glyph(c.character);
        ASSERT_TRUE(glyph);
        std::vector<std::vector<Point2d>> outlines;
        for (const OutlineContour& contour : glyph->contours)
            outlines.push_back(flattening.flatten(contour));
        // Only the outer outlines, as the tool hands them over; they run the
        // way the largest one, an outer one, runs.
        const auto largest = std::max_element(outlines.begin(), outlines.end(), [](const auto& a, const auto& b) {
            return std::fabs(geom::signedArea(a)) < std::fabs(geom::signedArea(b));
        });
        const bool outerRunsClockwise = geom::signedArea(*largest) < 0;
        std::vector<std::vector<Point2d>> outer;
        for (const auto& outline : outlines)
            if ((geom::signedArea(outline) < 0) == outerRunsClockwise)
                outer.push_back(outline);
        const StandingTextParts parts = standOnStrip(outer, kDepth, PaperWidening{});
        EXPECT_EQ(!parts.bridges.empty(), c.floats);

        geom::Polygons joined;
        joined.add({{parts.left, 0}, {parts.right, 0}, {parts.right, parts.stripHeight}, {parts.left, parts.stripHeight}},
                   false);
        for (const auto& outline : outer) {
            geom::Polygons one;
            one.add(outline, false);
            joined = geom::unite(joined, one);
        }
        for (const auto& bridge : parts.bridges) {
            geom::Polygons one;
            one.add(bridge, false);
            joined = geom::unite(joined, one);
        }
        EXPECT_EQ(joined.outlineCount(), 1);
    }
}

} // namespace
