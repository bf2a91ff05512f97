// The files for cutting machines as real consumers read them: Inkscape finds
// the layers of the SVG and draws the lines the pattern's SVG draws; hp2xx
// draws the HPGL the same way up and in the same places.

#include "pattern/PatternGeneration.h"
#include "CuttingDesigns.h"

#include "OutputTestSupport.h"
#include "output/PatternExport.h"
#include "support/OtherPrograms.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

using namespace cutting_testing;

namespace {

using testing_support::runTool;
using testing_support::ToolRun;

// What a pixel shows: paper, or a line of one of the three colours (faint
// where a thin stroke covers part of the pixel).
enum class Ink { Paper, Black, Red, Blue };

Ink inkOf(QRgb c)
{
    const int r = qRed(c);
    const int g = qGreen(c);
    const int b = qBlue(c);
    if (255 * 3 - (r + g + b) < 90)
        return Ink::Paper;
    if (std::max({r, g, b}) - std::min({r, g, b}) < 60)
        return Ink::Black;
    return r > b ? Ink::Red : Ink::Blue;
}

QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inkOf(image.pixel(x, y)) != Ink::Paper)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The share of the line pixels of `a` (within `aArea`) that have a pixel of
// the same colour within `reach` pixels at the same place in `b` (within
// `bArea`, whose corner lies on `aArea`'s).
double sharedInk(const QImage& a, const QRect& aArea, const QImage& b, const QRect& bArea, int reach)
{
    long inked = 0;
    long matched = 0;
    for (int y = aArea.top(); y <= aArea.bottom(); ++y)
        for (int x = aArea.left(); x <= aArea.right(); ++x) {
            const Ink ink = inkOf(a.pixel(x, y));
            if (ink == Ink::Paper)
                continue;
            ++inked;
            const int bx = x - aArea.left() + bArea.left();
            const int by = y - aArea.top() + bArea.top();
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx)
                    found = bArea.contains(bx + dx, by + dy) && inkOf(b.pixel(bx + dx, by + dy)) == ink;
            matched += found ? 1 : 0;
        }
    return inked == 0 ? 0.0 : static_cast<double>(matched) / static_cast<double>(inked);
}

class CuttingConsumers : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        RecordingUserInterface ui;
        model = readDesign(QString::fromStdString(GetParam()), app, ui);
        ASSERT_TRUE(model);
        generatePattern(*model);
        ASSERT_EQ(output_testing::writePatternFile(PatternFormat::Svg, path("plain.svg"), *model), 0);
    }

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    void writeForMachine(const char* name, bool cuttingSvg = false)
    {
        RecordingUserInterface ui;
        PatternOutputQuestions ask;
        ask.cuttingMachineSvg = cuttingSvg;
        ASSERT_EQ(exportPattern(*model, path(name), ui, ask), ExportOutcome::Written);
    }

    // The pattern's SVG drawn by rsvg-convert at 10 pixels to the millimetre.
    QImage plainRender()
    {
        const int width = static_cast<int>(std::lround((model->cardWidth + 10) * 10));
        const int height = static_cast<int>(std::lround((2 * model->cardHeight + 10) * 10));
        const ToolRun r = runTool("rsvg-convert", {"-w", QString::number(width), "-h", QString::number(height), "-b",
                                                   "white", "-o", path("plain.png"), path("plain.svg")});
        EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
        return QImage(path("plain.png"));
    }

    QTemporaryDir dir;
    QTemporaryDir home;
    AppState app;
    std::unique_ptr<CardModel> model;
};

TEST_P(CuttingConsumers, InkscapeFindsTheThreeLayersAndDrawsThePatternsLines)
{
    writeForMachine("machine.svg", true);

    const ToolRun layers =
        runTool("inkscape", {path("machine.svg"), "--actions=select-all:layers;select-list"}, home.path());
    ASSERT_EQ(layers.exitCode, 0) << layers.errors.toStdString();
    QStringList found;
    for (const QByteArray& line : layers.output.split('\n'))
        if (!line.trimmed().isEmpty())
            found << QString::fromUtf8(line.split(' ').front());
    EXPECT_EQ(found, QStringList({"layer-cut", "layer-mountain", "layer-valley"}));

    // The layers' names, in Inkscape's own namespace.
    QFile file(path("machine.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList labels;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"g")
            continue;
        const QString inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");
        EXPECT_EQ(xml.attributes().value(inkscape, "groupmode"), u"layer");
        labels << xml.attributes().value(inkscape, "label").toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(labels, QStringList({"Cut", "Mountain", "Valley"}));

    const ToolRun png = runTool("inkscape",
                                {path("machine.svg"), "--export-type=png", "--export-filename=" + path("machine.png"),
                                 "--export-area-page", "--export-dpi=254", "--export-background=white",
                                 "--export-background-opacity=1"},
                                home.path());
    ASSERT_EQ(png.exitCode, 0) << png.errors.toStdString();
    const QImage machine(path("machine.png"));
    const QImage plain = plainRender();
    ASSERT_EQ(machine.size(), plain.size());
    // The thin strokes lie inside the thick ones: every line pixel of the
    // machine's drawing is a line of its colour in the plain one, and the
    // plain lines are all drawn, within their half width.
    EXPECT_GT(sharedInk(machine, machine.rect(), plain, plain.rect(), 1), 0.99);
    EXPECT_GT(sharedInk(plain, plain.rect(), machine, machine.rect(), 3), 0.99);
}

TEST_P(CuttingConsumers, Hp2xxDrawsTheHpglAsThePatternsSvg)
{
    writeForMachine("machine.plt");
    // 254 dots per inch: 10 pixels to the millimetre; pens 1, 2, 3 black,
    // red and blue.
    const ToolRun r = runTool("hp2xx", {"-q", "-t", "-m", "png", "-d", "254", "-c", "1241", "-p", "1111", "-f",
                                        path("machine.png"), path("machine.plt")});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    const QImage machine(path("machine.png"));
    ASSERT_FALSE(machine.isNull());
    const QImage plain = plainRender();
    // hp2xx draws the lines' extent only; both are compared from the
    // corner of their lines.
    const QRect machineInk = inkBounds(machine);
    const QRect plainInk = inkBounds(plain);
    EXPECT_NEAR(machineInk.width(), plainInk.width(), 6);
    EXPECT_NEAR(machineInk.height(), plainInk.height(), 6);
    EXPECT_GT(sharedInk(machine, machineInk, plain, plainInk, 3), 0.98);
    EXPECT_GT(sharedInk(plain, plainInk, machine, machineInk, 3), 0.98);
}

std::vector<std::string> samplePaths()
{
    std::vector<std::string> paths;
    for (const QString& path : testing_support::samplePaths())
        paths.push_back(path.toStdString());
    return paths;
}

INSTANTIATE_TEST_SUITE_P(Samples, CuttingConsumers, ::testing::ValuesIn(samplePaths()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return QFileInfo(QString::fromStdString(info.param)).completeBaseName().remove(u'-').toStdString();
                         });

} // namespace
