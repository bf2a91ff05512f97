/*
 * Tests writing a card's pattern as SVG, DXF and EPS. The fixture makes a new 160 x 80 mm card
 * beside a temporary directory and generates its pattern in SetUp, so every writer here reads
 * records that already exist. The tests compare whole files with goldens, check what the EPS line
 * filter keeps, check the EPS box for a card at the largest int32 size, and check how the format
 * follows from the file's extension. The last tests check that a write which cannot create or
 * finish its file returns 1 and leaves any earlier file as it was.
 */
#include "pattern/PatternGeneration.h"
#include "support/ModelBuilders.h"
#include "OutputTestSupport.h"

#include "output/PatternFormat.h"
#include "support/PatternDesigns.h"
#include "support/TinyFileSystem.h"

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
    // An ASSERT in SetUp ends the test before its body, so no test runs without a usable
    // directory; the pattern must be generated here because the writers read the model's records
    // and do not make them.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        generatePattern(model);
    }

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    AppState app;
    // Members are built in declaration order: app before the card that takes it, and the card
    // before the `model` reference bound to it. Reordering these three lines would bind to objects
    // not yet built.
    testing_support::NewCard modelMade{app, 160, 80};
    CardModel& model = modelMade.card;
};

// The goldens hold the fold line at (5, 85)-(165, 85) mm on a 170 x 170 mm
// page (DXF with y up, SVG with y down), and at (14.173228, 240.944882)-
// (467.716535, 240.944882) pt in a 481 x 481 pt EPS box.
TEST_F(VectorExport, NewCardMatchesGoldenFiles)
{
    // A writer returns 0 when the file is written and 1 when it is not.
    ASSERT_EQ(writePatternFile(PatternFormat::Svg, path("card.svg"), model), 0);
    EXPECT_EQ(readAll(path("card.svg")), readAll(goldenPath("new-card-160x80.svg")));

    ASSERT_EQ(writePatternFile(PatternFormat::Dxf, path("card.dxf"), model), 0);
    EXPECT_EQ(readAll(path("card.dxf")), readAll(goldenPath("new-card-160x80.dxf")));

    // The EPS text is compared in memory, without writing a file.
    EXPECT_EQ(patternFileBytes(PatternFormat::Eps, model), readAll(goldenPath("new-card-160x80.eps")));
}

TEST_F(VectorExport, EpsFilterLeavesOutUnselectedLineTypes)
{
    auto step = boxStepCard(app);
    generatePattern(*step);
    // With this filter, every dash setting left in the text is one pattern, four times, matching
    // the four valley lines of the box step.
    const QByteArray eps = patternFileBytes(PatternFormat::Eps, *step, {lineFilterFor(false, false, true)});

    const QList<QByteArray> lines = eps.split('\n');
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
    // The EPS text has no newline after its last line.
    EXPECT_FALSE(eps.endsWith('\n'));
}

TEST(EpsBoundingBox, StaysDefinedForACardBeyondAnyPage)
{
    AppState app;
    CardModel model(app);
    // The expected box figures are larger than a 32-bit int can hold, so the box must be worked
    // out in a wider type to come out as below.
    model.cardWidth = std::numeric_limits<std::int32_t>::max();
    model.cardHeight = std::numeric_limits<std::int32_t>::max();
    generatePattern(model);
    const QByteArray eps = patternFileBytes(PatternFormat::Eps, model);
    // (2^31 - 1 + 10) mm in points, cut toward zero; twice that plus 10 up.
    EXPECT_TRUE(eps.contains("%%BoundingBox:0 0 6087355248 12174710468\n")) << eps.left(80).toStdString();
}

// Only the text after the last dot of the file name counts, in any case: a bare "svg", a folder
// named .svg and a name ending in a dot all give Invalid.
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
    [](const QString& p, const CardModel& m) { return writePatternFile(PatternFormat::Svg, p, m); },
    [](const QString& p, const CardModel& m) { return writePatternFile(PatternFormat::Dxf, p, m); },
};

// The folder is never made, so each writer must return 1 and leave no file at that path.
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
    // Without root no small file system can be mounted, and the test is skipped instead of failed.
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";

    const QByteArray old = "the previous pattern\n";
    const QString target = folder + "/kept.out";
    ASSERT_NO_FATAL_FAILURE(writeAll(target, old));
    // Each writer must fail on this small file system, keep the old bytes, and leave only the old
    // file in the folder.
    for (Writer write : kFileWriters) {
        EXPECT_EQ(write(target, model), 1);
        EXPECT_EQ(readAll(target), old);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"kept.out"});  // no temporary left
    }
}

TEST_F(VectorExport, EpsReportsADeviceThatRefusesTheText)
{
    QString failure;
    // Writes to /dev/full fail; the message starts with the path and ": ".
    EXPECT_FALSE(writeFileAtomically(QStringLiteral("/dev/full"), patternFileBytes(PatternFormat::Eps, model), &failure));
    EXPECT_TRUE(failure.startsWith(QStringLiteral("/dev/full: "))) << failure.toStdString();
}

} // namespace
