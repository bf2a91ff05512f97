// Text made to stand on a strip, through the real fonts, the derivation, the
// pattern and the design check: every letter and digit, and a Japanese
// word, is held by its strip and top at every size: nothing falls out,
// swings or shifts, and no paper is too thin to cut.

#include "check/DesignCheck.h"
#include "editing/EditorState.h"
#include "editing/FontOutlineGenerator.h"
#include "editing/FreeTypeGlyphSource.h"
#include "model/CardModel.h"
#include "pattern/PatternGeneration.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr double kDepth = 40.0;
constexpr char16_t kLettersAndDigits[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The font size in points whose em is nearest `millimetres` (the text tool
// takes a pixel of a 96 dpi screen for a millimetre).
int pointSizeForEm(int millimetres)
{
    return static_cast<int>(std::lround(millimetres * 72.0 / 96.0));
}

// The text as Edit > Input Text Shape makes it with the strip chosen, on the
// plane 40 mm in front of the back of a card high enough for the tallest
// letters not to stick out of it when closed.
std::unique_ptr<CardModel> standingText(AppState& app, const QString& text, const QString& font, int pointSize,
                                        bool fillInsides = true, bool onStrip = true)
{
    auto model = std::make_unique<CardModel>(app, 300, 100);
    rebuildStructure(*model);
    FreeTypeGlyphSource glyphs(font, pointSize);
    if (glyphs.status() != FreeTypeGlyphSource::Status::Ready)
        return nullptr;
    EditorState editor(*model);
    editor.editPlaneOffset = kDepth;
    CFontOutlineGenerator generator(text, glyphs, editor, 1.0, {onStrip, fillInsides});
    if (generator.generate() != CFontOutlineGenerator::Outcome::Done)
        return nullptr;
    return model;
}

// Everything the check says, thin paper included.
std::vector<check::Finding> allFindings(CardModel& model)
{
    generatePattern(model);
    return check::checkDesign(model);
}

std::string described(const CardModel& model, const std::vector<check::Finding>& findings)
{
    std::ostringstream text;
    for (const check::Finding& finding : findings) {
        text << " kind " << static_cast<int>(finding.kind) << " measure " << finding.measure << " at "
             << finding.where.minX << "," << finding.where.minY << " " << finding.where.maxX << "," << finding.where.maxY
             << " pieces";
        for (std::size_t piece : finding.pieces) {
            const Face& face = *model.derivedFaces.at(piece);
            text << " " << (face.kind == PlaneKind::Vertical ? "V" : "H") << face.offset;
        }
        text << ";";
    }
    return text.str();
}

class StandingText : public testing::TestWithParam<int> {};

// Nothing at all to say of any letter or digit: none falls out, swings or
// shifts, and no paper is too thin to cut, neither the strokes of small
// letters nor the top's paper in the notches where an arch meets a stem.
TEST_P(StandingText, EveryLetterAndDigitStands)
{
    const int size = pointSizeForEm(GetParam());
    for (const QChar character : QString::fromUtf16(kLettersAndDigits)) {
        SCOPED_TRACE(std::string(1, character.toLatin1()));
        AppState app;
        auto model = standingText(app, QString(character), "DejaVu Sans", size);
        ASSERT_TRUE(model) << "the DejaVu Sans font is missing";
        const std::vector<check::Finding> findings = allFindings(*model);
        EXPECT_TRUE(findings.empty()) << described(*model, findings);
    }
}

// Nothing at all to say of the Japanese word: its strokes narrower than the
// paper can be cut, at the smallest sizes, are made wide enough, and so is
// the top's paper between them.
TEST_P(StandingText, AJapaneseWordStands)
{
    AppState app;
    auto model = standingText(app, QString::fromUtf8("ポップ"), "IPAGothic", pointSizeForEm(GetParam()));
    ASSERT_TRUE(model) << "the IPAGothic font is missing";
    const std::vector<check::Finding> findings = allFindings(*model);
    EXPECT_TRUE(findings.empty()) << described(*model, findings);
}

// The tracker's text, as the guide mends it: nothing at all to say.
TEST(StandingText, PopStands)
{
    AppState app;
    auto model = standingText(app, "Pop", "DejaVu Sans", 30);
    ASSERT_TRUE(model) << "the DejaVu Sans font is missing";
    generatePattern(*model);
    const std::vector<check::Finding> findings = check::checkDesign(*model);
    EXPECT_TRUE(findings.empty()) << described(*model, findings);
}

// With the insides cut out, the paper inside the P, the o and the p drops out as
// their holes ask: notes, and the card still stands.
TEST(StandingText, PopWithItsInsidesCutOutStandsWithTheInsidesAsNotes)
{
    AppState app;
    auto model = standingText(app, "Pop", "DejaVu Sans", 30, /*fillInsides=*/false);
    ASSERT_TRUE(model) << "the DejaVu Sans font is missing";
    generatePattern(*model);
    const std::vector<check::Finding> findings = check::checkDesign(*model);
    EXPECT_EQ(findings.size(), 3u) << described(*model, findings);
    for (const check::Finding& finding : findings)
        EXPECT_EQ(finding.kind, check::FindingKind::HolesPaper) << described(*model, findings);
}

bool hasThinPaper(CardModel& model)
{
    generatePattern(model);
    const std::vector<check::Finding> findings = check::checkDesign(model);
    return std::any_of(findings.begin(), findings.end(),
                       [](const check::Finding& f) { return f.kind == check::FindingKind::TooThin; });
}

// Where the letters alone have no paper too thin to cut, the strip and the
// top add none: the strip's upper edge keeps clear of the bottoms of
// strokes and crosses the letters steeply.
class StandingTextThinPaper : public testing::TestWithParam<int> {};

TEST_P(StandingTextThinPaper, TheStripAddsNoneToTheLettersAlone)
{
    const int size = pointSizeForEm(GetParam());
    for (const QChar character : QString::fromUtf16(kLettersAndDigits)) {
        SCOPED_TRACE(std::string(1, character.toLatin1()));
        AppState app;
        auto alone = standingText(app, QString(character), "DejaVu Sans", size, true, false);
        ASSERT_TRUE(alone) << "the DejaVu Sans font is missing";
        if (hasThinPaper(*alone))
            continue;
        AppState standingApp;
        auto standing = standingText(standingApp, QString(character), "DejaVu Sans", size);
        EXPECT_FALSE(hasThinPaper(*standing));
    }
}

INSTANTIATE_TEST_SUITE_P(EmSizes, StandingTextThinPaper, testing::Values(20, 40, 60));

// Sizes of the letters' em in millimetres.
INSTANTIATE_TEST_SUITE_P(EmSizes, StandingText, testing::Values(10, 20, 30, 40, 60));

} // namespace
