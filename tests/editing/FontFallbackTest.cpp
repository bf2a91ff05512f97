// Characters the chosen font lacks: fontconfig's fallback font gives them,
// and a character no installed font has is refused rather than drawn as the
// font's empty box. Real fonts: DejaVu and the IPA Gothic fonts that the
// install script puts on the machine.

#include "editing/FontOutlineGenerator.h"
#include "support/ModelBuilders.h"
#include "editing/FreeTypeGlyphSource.h"
#include "model/CardModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two outlines with the same contours, point for point.
void expectSameOutline(const GlyphOutline& actual, const GlyphOutline& expected)
{
    EXPECT_DOUBLE_EQ(actual.advance, expected.advance);
    ASSERT_EQ(actual.contours.size(), expected.contours.size());
    for (std::size_t c = 0; c < actual.contours.size(); ++c) {
        const OutlineContour& a = actual.contours[c];
        const OutlineContour& e = expected.contours[c];
        EXPECT_EQ(a.start, e.start) << "contour " << c;
        ASSERT_EQ(a.records.size(), e.records.size()) << "contour " << c;
        for (std::size_t r = 0; r < a.records.size(); ++r) {
            EXPECT_EQ(a.records[r].type, e.records[r].type);
            EXPECT_EQ(a.records[r].points, e.records[r].points) << "contour " << c << ", record " << r;
        }
    }
}

std::string utf8(char32_t character)
{
    return QString::fromUcs4(&character, 1).toStdString();
}

const QString kPop = QString::fromUtf8("ポップ");

// Private-use characters: no installed font draws them.
constexpr char32_t kNoFontHas[] = {U'\uE000', U'\U0010FFFD'};

} // namespace

// The card maker's case: Japanese typed with a Latin family chosen (or with
// the program's default, which is not installed and becomes DejaVu Sans).
TEST(FontFallback, AJapaneseWordInALatinFontGetsTheGlyphsOfTheFallbackFont)
{
    for (const char* family : {"Microsoft Sans Serif", "DejaVu Sans", "DejaVu Serif"}) {
        SCOPED_TRACE(family);
        FreeTypeGlyphSource latin(family, 30);
        ASSERT_EQ(latin.status(), FreeTypeGlyphSource::Status::Ready);
        EXPECT_TRUE(latin.familyName().startsWith("DejaVu")) << latin.familyName().toStdString();
        EXPECT_EQ(latin.firstCharacterWithoutFont("Pop " + kPop), std::nullopt);

        // Latin letters keep the chosen font.
        EXPECT_EQ(latin.familyFor(U'P'), latin.familyName());
        for (const uint character : kPop.toUcs4()) {
            SCOPED_TRACE(utf8(character));
            const QString fallback = latin.familyFor(character);
            EXPECT_EQ(fallback, "IPAGothic");
            // The very glyph the Japanese font itself gives at that size, not
            // the Latin font's box for a missing character.
            FreeTypeGlyphSource japanese(fallback, 30);
            ASSERT_EQ(japanese.familyName(), fallback);
            const std::optional<GlyphOutline> got = latin.glyph(character);
            const std::optional<GlyphOutline> wanted = japanese.glyph(character);
            ASSERT_TRUE(got && wanted);
            EXPECT_GE(got->contours.size(), 3u);  // the katakana's strokes and marks
            expectSameOutline(*got, *wanted);
        }
    }
}

TEST(FontFallback, ACharacterNoFontHasGetsNoOutlineAndIsNamed)
{
    FreeTypeGlyphSource glyphs("DejaVu Sans", 30);
    ASSERT_EQ(glyphs.status(), FreeTypeGlyphSource::Status::Ready);
    for (const char32_t character : kNoFontHas) {
        SCOPED_TRACE(static_cast<unsigned>(character));
        EXPECT_EQ(glyphs.glyph(character), std::nullopt);
        EXPECT_EQ(glyphs.familyFor(character), QString());
        EXPECT_EQ(glyphs.firstCharacterWithoutFont("Pop" + QString::fromUcs4(&character, 1) + kPop), character);
    }
    EXPECT_EQ(glyphs.firstCharacterWithoutFont(QString::fromUcs4(&kNoFontHas[1], 1) + QString::fromUcs4(&kNoFontHas[0], 1)),
              kNoFontHas[1]);
}

// Made into faces, the text stops at the character no font has: the letters
// before it are made, nothing is made for it.
TEST(FontFallback, TheTextStopsAtACharacterNoFontHas)
{
    struct Case {
        QString text;
        CFontOutlineGenerator::Outcome outcome;
    };
    using Outcome = CFontOutlineGenerator::Outcome;
    const QString refused = QString::fromUcs4(&kNoFontHas[0], 1);
    const Case cases[] = {
        {QString::fromUtf8("ポ"), Outcome::Done},
        {QString::fromUtf8("ポ") + refused, Outcome::GlyphMissing},
        {QString::fromUtf8("ポ") + refused + QString::fromUtf8("ポ"), Outcome::GlyphMissing},
    };
    std::size_t faces = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        AppState state;
        testing_support::NewCard cardMade(state, 160, 80);
        CardModel& card = cardMade.card;
        EditorState& cardEditor = cardMade.editor;
        const std::size_t before = card.designFaces.size();
        FreeTypeGlyphSource glyphs("DejaVu Sans", 30);
        EXPECT_EQ(CFontOutlineGenerator(c.text, glyphs, cardEditor, 1.0).generate(), c.outcome);
        const std::size_t made = card.designFaces.size() - before;
        EXPECT_GT(made, 0u);
        // Every case makes exactly the faces of one katakana.
        if (faces == 0)
            faces = made;
        EXPECT_EQ(made, faces);
    }
}

TEST(FontFallback, TheFirstFontOfferedHasTheLettersOfTheLanguage)
{
    struct Case {
        const char* family;
        const char* language;
        const char* offered;
    };
    const Case cases[] = {
        {"Microsoft Sans Serif", "ja", "IPAGothic"},  // the default, not installed, stands for DejaVu Sans
        {"DejaVu Sans", "ja", "IPAGothic"},
        {"IPAPGothic", "ja", "IPAPGothic"},           // already Japanese
        {"Microsoft Sans Serif", "en", "Microsoft Sans Serif"},
        {"DejaVu Serif", "en", "DejaVu Serif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + ", " + c.language);
        const QString offered = familyForLanguage(c.family, c.language);
        EXPECT_EQ(offered, c.offered);
        if (QString(c.language) == "ja") {
            // The font offered draws Japanese itself, with no fallback.
            FreeTypeGlyphSource glyphs(offered, 30);
            for (const uint character : kPop.toUcs4())
                EXPECT_EQ(glyphs.familyFor(character), glyphs.familyName()) << utf8(character);
        }
    }
}
