// What the files for cutting machines hold, line for line.

#include "pattern/PatternGeneration.h"
#include "OutputTestSupport.h"

#include "output/CuttingJob.h"
#include "output/CuttingSvg.h"
#include "output/HpglText.h"
#include "support/PatternDesigns.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using namespace testing_support;

namespace {

// The "x y" points of an SVG's paths, as written.
std::set<std::string> svgPoints(const std::string& text)
{
    std::set<std::string> points;
    const QRegularExpression point(QStringLiteral("(-?\\d+\\.\\d{6}) (-?\\d+\\.\\d{6})"));
    const QString svg = QString::fromStdString(text);
    for (auto it = point.globalMatch(svg.mid(svg.indexOf(u"<path"))); it.hasNext();) {
        const auto m = it.next();
        points.insert(m.captured(1).toStdString() + " " + m.captured(2).toStdString());
    }
    return points;
}

// The box step (one mountain fold, four valley folds) with its pattern.
class CuttingFiles : public ::testing::Test {
protected:
    void SetUp() override { generatePattern(*step); }

    AppState app;
    std::unique_ptr<CardModel> step = boxStepCard(app);
};

// The machine's SVG lies on the pattern's page: its points are the pattern
// SVG's points, mirrored or not alike.
TEST_F(CuttingFiles, TheSvgLiesOnThePatternsPage)
{
    QTemporaryDir dir;
    for (const bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "mirrored" : "as drawn");
        const QString plainPath = dir.filePath(mirror ? "m.svg" : "p.svg");
        ASSERT_EQ(output_testing::writePatternFile(PatternFormat::Svg, plainPath, *step, {kAllLineTypes, mirror}), 0);
        QFile plain(plainPath);
        ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
        const std::string machine = cuttingSvgText(planCutting(*step, {kAllLineTypes, mirror}, {}));
        EXPECT_EQ(svgPoints(machine), svgPoints(plain.readAll().toStdString()));
        EXPECT_NE(machine.find("width=\"170.000000mm\" height=\"170.000000mm\""), std::string::npos);
        EXPECT_NE(machine.find("viewBox=\"0 0 170.000000 170.000000\""), std::string::npos);
    }
}

// The box step in HPGL: the sheet's outline one closed run of pen 1, the
// mountain fold at the top of the front on pen 2, the valleys on pen 3; the
// centre fold lies 85 mm up the page, 3400 units.
TEST_F(CuttingFiles, HpglOfTheBoxStep)
{
    const std::string hpgl = hpglText(planCutting(*step, {}, {}));
    EXPECT_EQ(hpgl.rfind("IN;PA;SP1;\n", 0), 0u);
    EXPECT_NE(hpgl.find("PU6600,200;PD200,200,200,6600,6600,6600,6600,200;\n"), std::string::npos);
    EXPECT_NE(hpgl.find("SP2;\nPU4200,3400;PD2600,3400;\nSP3;\n"), std::string::npos);
    EXPECT_EQ(hpgl.substr(hpgl.size() - 8), "PU;SP0;\n");
    // Nothing but whole units.
    EXPECT_EQ(hpgl.find('.'), std::string::npos);
    EXPECT_EQ(hpgl.find('-'), std::string::npos);
}

// Folds first: their layers come first in the SVG, their pens first in the
// HPGL; the layers are always all three.
TEST_F(CuttingFiles, FoldsFirstLeadWithTheFoldLayers)
{
    const struct {
        CuttingOptions options;
        const char* firstLayer;
        const char* firstPen;
    } cases[] = {
        {{}, "inkscape:label=\"Cut\"", "SP1;"},
        {{FoldTreatment::Score, 1, 1, true}, "inkscape:label=\"Mountain\"", "SP2;"},
        {{FoldTreatment::None, 1, 1, true}, "inkscape:label=\"Mountain\"", "SP1;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLayer);
        const CuttingJob job = planCutting(*step, {}, c.options);
        const std::string svg = cuttingSvgText(job);
        const std::size_t layer = svg.find("<g ");
        EXPECT_EQ(svg.find(c.firstLayer), svg.find("inkscape:label", layer));
        for (const char* label : {"\"Cut\"", "\"Mountain\"", "\"Valley\""})
            EXPECT_NE(svg.find(label), std::string::npos) << label;
        EXPECT_EQ(hpglText(job).find(c.firstPen), 6u);
    }
}

} // namespace
