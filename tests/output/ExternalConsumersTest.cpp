// Our pattern files as the programs people cut with read them.

#include "pattern/PatternGeneration.h"
#include "support/ModelBuilders.h"
#include "OutputTestSupport.h"

#include "editing/FontOutlineGenerator.h"
#include "editing/FreeTypeGlyphSource.h"
#include "output/PatternExport.h"
#include "support/OtherPrograms.h"
#include "support/PatternDesigns.h"
#include "support/RecordingUserInterface.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace output_testing;
using namespace testing_support;

namespace {

int darkness(QRgb c)
{
    return 255 * 3 - (qRed(c) + qGreen(c) + qBlue(c));
}

class ExternalConsumers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        step = boxStepCard(app);
        generatePattern(*step);
    }

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    AppState app;
    std::unique_ptr<CardModel> step;
};

// At 4 pixels per mm the 0.5 mm strokes cover two whole pixel rows; the box
// step's lines lie at page x 5..165 with the step between x 65 and 105, and
// page y 65 (foot of the back under the top), 85 (fold line) and 105 (foot
// of the front).
TEST_F(ExternalConsumers, RsvgDrawsEachLineInTheColourOfItsType)
{
    ASSERT_EQ(writePatternFile(PatternFormat::Svg, path("step.svg"), *step), 0);
    const ToolRun r =
        runTool("rsvg-convert", {"-w", "680", "-h", "680", "-b", "white", "-o", path("step.png"), path("step.svg")});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    const QImage png(path("step.png"));
    ASSERT_EQ(png.size(), QSize(680, 680));

    const struct {
        const char* what;
        int x, y;  // page mm
        QRgb colour;
    } probes[] = {
        {"valley between back and base", 35, 85, qRgb(0, 0, 255)},
        {"mountain at the top of the front", 85, 85, qRgb(255, 0, 0)},
        {"valley at the foot of the back", 85, 65, qRgb(0, 0, 255)},
        {"valley at the foot of the front", 85, 105, qRgb(0, 0, 255)},
        {"cut at the side of the step", 65, 75, qRgb(0, 0, 0)},
        {"cut at the top of the back", 85, 5, qRgb(0, 0, 0)},
        {"paper of the top", 85, 75, qRgb(255, 255, 255)},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.what);
        const QRgb c = png.pixel(p.x * 4, p.y * 4);
        EXPECT_NEAR(qRed(c), qRed(p.colour), 8);
        EXPECT_NEAR(qGreen(c), qGreen(p.colour), 8);
        EXPECT_NEAR(qBlue(c), qBlue(p.colour), 8);
    }
}

// At 72 dpi a point is a pixel: the left side of the sheet is the solid cut
// at x 14.17 pt, and the back at sheet (-50, 50) is blank paper.
TEST_F(ExternalConsumers, GhostscriptRendersTheEps)
{
    ASSERT_EQ(writePatternFile(PatternFormat::Eps, path("step.eps"), *step), 0);

    const ToolRun r = runTool("gs", {"-dSAFER", "-dBATCH", "-dNOPAUSE", "-dQUIET", "-dEPSCrop", "-sDEVICE=png16m",
                                     "-r72", "-o", path("step.png"), path("step.eps")});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString() << r.errors.toStdString();
    const QImage png(path("step.png"));
    ASSERT_EQ(png.size(), QSize(481, 481));

    int darkest = 0;
    for (int x = 13; x <= 15; ++x)
        darkest = std::max(darkest, darkness(png.pixel(x, 240 - 100)));
    EXPECT_GT(darkest, 600);
    EXPECT_EQ(darkness(png.pixel(99, 98)), 0);
}

TEST_F(ExternalConsumers, EzdxfFindsEveryLineOnItsLayer)
{
    ASSERT_EQ(writePatternFile(PatternFormat::Dxf, path("step.dxf"), *step), 0);
    const char* script = R"(
import sys, collections, ezdxf
doc = ezdxf.readfile(sys.argv[1])
lines = doc.modelspace().query('LINE')
counts = collections.Counter((e.dxf.layer, e.dxf.color) for e in lines)
for (layer, colour), n in sorted(counts.items()):
    print(layer, colour, n)
for e in lines.query('*[layer=="MountainLine"]'):
    print('mountain', *('%g' % v for v in (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)))
)";
    const ToolRun r = runTool("/usr/bin/python3", {"-c", script, path("step.dxf")});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();

    // Six cuts (four sides of the sheet and the two sides of the step), the
    // mountain at the top of the front and four valleys.
    EXPECT_EQ(r.output.toStdString(),
              "CutLine 8 6\n"
              "MountainLine 1 1\n"
              "ValleyLine 5 4\n"
              "mountain 65 85 105 85\n");
}

// "Pop" in DejaVu Sans at size 30 (an em of 40 mm, 2048 units), standing on
// the base 20 mm in front of the back, centred on its advance of 3788 units.
// The o begins at the P's advance of 1235 units; its counter, x 307..946 and
// y 127..991 units, is a hole whose paper stays on the base, so a cut line
// runs round it in the pattern.
TEST_F(ExternalConsumers, RsvgShowsTheLettersOfATextShape)
{
    AppState state;
    testing_support::NewCard cardMade(state, 160, 80);
    CardModel& card = cardMade.card;
    EditorState& cardEditor = cardMade.editor;
    cardEditor.editPlaneOffset = 20;
    FreeTypeGlyphSource dejaVu("DejaVu Sans", 30);
    ASSERT_EQ(dejaVu.status(), FreeTypeGlyphSource::Status::Ready);
    ASSERT_EQ(CFontOutlineGenerator("Pop", dejaVu, cardEditor, 1.0).generate(), CFontOutlineGenerator::Outcome::Done);
    RecordingUserInterface ui;
    ASSERT_EQ(exportPattern(card, path("pop.svg"), ui, {}), ExportOutcome::Written);
    const ToolRun r =
        runTool("rsvg-convert", {"-w", "680", "-h", "680", "-b", "white", "-o", path("pop.png"), path("pop.svg")});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    const QImage png(path("pop.png"));
    ASSERT_EQ(png.size(), QSize(680, 680));

    // The counter's middle on the page (4 pixels to the mm), where the
    // sheet's origin lies at (85, 85) mm and its y points up.
    constexpr double mmPerUnit = 40.0 / 2048;
    const double x = 85 + (-3788 / 2.0 + 1235 + (307 + 946) / 2.0) * mmPerUnit;
    const double y = 85 - ((127 + 991) / 2.0 * mmPerUnit - 20);
    const int row = static_cast<int>(std::lround(y * 4));
    const int middle = static_cast<int>(std::lround(x * 4));
    EXPECT_EQ(darkness(png.pixel(middle, row)), 0);
    const double halfWidth = (946 - 307) / 2.0 * mmPerUnit;
    for (const int direction : {-1, 1}) {
        SCOPED_TRACE(direction);
        int column = middle;
        while (std::abs(column - middle) < 40 && darkness(png.pixel(column, row)) < 300)
            column += direction;
        EXPECT_NEAR(std::abs(column - middle) / 4.0, halfWidth, 0.5);
        // A black stroke: a cut, not a fold.
        QRgb cut = png.pixel(column, row);
        for (int k = 1; k <= 3; ++k)
            if (darkness(png.pixel(column + k * direction, row)) > darkness(cut))
                cut = png.pixel(column + k * direction, row);
        EXPECT_GT(darkness(cut), 450);
        EXPECT_NEAR(qRed(cut), qBlue(cut), 16);
    }
}

} // namespace
