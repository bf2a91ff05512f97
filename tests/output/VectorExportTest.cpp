#include "OutputTestSupport.h"

#include "output/ExportEPS.h"
#include "output/ExporterDXF.h"
#include "output/ExporterSVG.h"
#include "output/PatternFormat.h"
#include "support/PatternDesigns.h"
#include "support/TinyFileSystem.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace output_testing;
using namespace testing_support;

namespace {

class VectorExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        model.generatePattern();
    }

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    AppState app;
    CardModel model{app, 160, 80};
};

// The goldens hold the fold line at (5, 85)-(165, 85) mm on a 170 x 170 mm
// page (DXF with y up, SVG with y down), and at (14.173228, 240.944882)-
// (467.716535, 240.944882) pt in a 481 x 481 pt EPS box.
TEST_F(VectorExport, NewCardMatchesGoldenFiles)
{
    ASSERT_EQ(CExporterSVG(path("card.svg")).write(model), 0);
    EXPECT_EQ(readAll(path("card.svg")), readAll(goldenPath("new-card-160x80.svg")));

    ASSERT_EQ(CExporterDXF(path("card.dxf")).write(model), 0);
    EXPECT_EQ(readAll(path("card.dxf")), readAll(goldenPath("new-card-160x80.dxf")));

    QBuffer eps;
    eps.open(QIODevice::WriteOnly);
    ASSERT_EQ(CExportEPS().write(eps, model, {}), 0);
    EXPECT_EQ(eps.data(), readAll(goldenPath("new-card-160x80.eps")));
}

TEST_F(VectorExport, EpsFilterLeavesOutUnselectedLineTypes)
{
    auto step = boxStepCard(app);
    step->generatePattern();
    QBuffer eps;
    eps.open(QIODevice::WriteOnly);
    ASSERT_EQ(CExportEPS().write(eps, *step, {lineFilterFor(false, false, true)}), 0);

    const QList<QByteArray> lines = eps.data().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], "%!PS-Adobe-2.0 EPSF-2.0");
    EXPECT_EQ(lines[1], "%%BoundingBox:0 0 481 481");
    int dashes = 0;
    for (const QByteArray& line : lines) {
        if (line.endsWith("setdash")) {
            ++dashes;
            EXPECT_EQ(line, "[8 4 4 4] 0 setdash");
        }
    }
    EXPECT_EQ(dashes, 4);  // the box step has four valley lines
    EXPECT_FALSE(eps.data().endsWith('\n'));
}

TEST(EpsBoundingBox, StaysDefinedForACardBeyondAnyPage)
{
    AppState app;
    CardModel model(app);
    model.cardWidth = std::numeric_limits<std::int32_t>::max();
    model.cardHeight = std::numeric_limits<std::int32_t>::max();
    model.generatePattern();
    QBuffer eps;
    ASSERT_TRUE(eps.open(QIODevice::WriteOnly));
    ASSERT_EQ(CExportEPS().write(eps, model, {}), 0);
    // (2^31 - 1 + 10) mm in points, cut toward zero; twice that plus 10 up.
    EXPECT_TRUE(eps.data().contains("%%BoundingBox:0 0 6087355248 12174710468\n")) << eps.data().left(80).toStdString();
}

TEST(PatternFormat, ChosenByExtensionIgnoringCase)
{
    const struct {
        const char* path;
        PatternFormat format;
    } cases[] = {
        {"a.svg", PatternFormat::Svg},       {"a.SVG", PatternFormat::Svg},
        {"/x/b.Eps", PatternFormat::Eps},    {"c.dxf", PatternFormat::Dxf},
        {"d.bmp", PatternFormat::Bmp},       {"e.tar.svg", PatternFormat::Svg},
        {"a.txt", PatternFormat::Invalid},   {"noext", PatternFormat::Invalid},
        {"svg", PatternFormat::Invalid},     {"dir.svg/file", PatternFormat::Invalid},
        {"f.svg.", PatternFormat::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(patternFormatForPath(QString::fromUtf8(c.path)), c.format);
    }
}

using Writer = int (*)(const QString&, const CardModel&);
const Writer kFileWriters[] = {
    [](const QString& p, const CardModel& m) { return CExporterSVG(p).write(m); },
    [](const QString& p, const CardModel& m) { return CExporterDXF(p).write(m); },
};

TEST_F(VectorExport, FileThatCannotBeCreatedIsReported)
{
    for (Writer write : kFileWriters) {
        const QString missing = path("no-such-folder/out.svg");
        EXPECT_EQ(write(missing, model), 1);
        EXPECT_FALSE(QFile::exists(missing));
    }
}

TEST_F(VectorExport, FailedWriteIsReportedAndKeepsTheOldFile)
{
    const QString folder = path("full");
    ASSERT_TRUE(QDir().mkpath(folder));
    TinyFileSystem disk(folder);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";

    const QByteArray old = "the previous pattern\n";
    const QString target = folder + "/kept.out";
    ASSERT_TRUE(writeAll(target, old));
    for (Writer write : kFileWriters) {
        EXPECT_EQ(write(target, model), 1);
        EXPECT_EQ(readAll(target), old);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"kept.out"});  // no temporary left
    }
}

TEST_F(VectorExport, EpsReportsADeviceThatRefusesTheText)
{
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    EXPECT_EQ(CExportEPS().write(full, model, {}), 1);
}

} // namespace
