// vornel-export's files for cutting machines: the options and their refusals.

#include "ExporterRun.h"

#include "designfile/DesignFile.h"
#include "support/LongFoldsDesign.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class MachineCli : public ::testing::Test {
protected:
    QString out(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

// What each choice puts into the file of the box step (one mountain fold,
// four valley folds, cuts around the sheet and beside the step).
TEST_F(MachineCli, OptionsShapeTheFile)
{
    const struct {
        const char* output;
        QStringList options;
        QList<QByteArray> present;
        QList<QByteArray> absent;
    } cases[] = {
        {"a.plt", {}, {"IN;", "SP1;", "SP2;", "SP3;", "200,3400", "6600,3400"}, {"<svg"}},
        {"b.PLT", {"--folds", "none"}, {"IN;", "SP1;"}, {"SP2;", "SP3;"}},
        {"c.plt", {"--folds", "perforate=2,1"}, {"SP1;"}, {"SP2;", "SP3;", "PD2600,3400"}},
        {"d.svg", {"--machine"}, {"inkscape:label=\"Cut\"", "inkscape:label=\"Valley\"", "stroke-width:0.1", " Z\""},
         {"stroke-width:0.5"}},
        {"e.svg", {"--machine", "--folds=perforate"}, {"inkscape:label=\"Mountain\""}, {"id=\"mountain1\""}},
        {"f.svg", {"--machine", "--lines", "cut"}, {"id=\"cut1\""}, {"id=\"valley1\"", "id=\"mountain1\""}},
        {"g.svg", {}, {"stroke-width:0.5"}, {"inkscape:label=\"Cut\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const RunResult r = runExporter(QStringList{samplePath("box-step.vnl"), out(c.output)} + c.options);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QByteArray file = readAll(out(c.output));
        for (const QByteArray& text : c.present)
            EXPECT_TRUE(file.contains(text)) << text.toStdString();
        for (const QByteArray& text : c.absent)
            EXPECT_FALSE(file.contains(text)) << text.toStdString();
    }
}

// The folds come first when asked: the first pen taken is a fold's.
TEST_F(MachineCli, FoldsFirstScoresBeforeCutting)
{
    ASSERT_EQ(runExporter({samplePath("house.vnl"), out("first.plt"), "--folds-first"}).exitCode, 0);
    ASSERT_EQ(runExporter({samplePath("house.vnl"), out("last.plt")}).exitCode, 0);
    EXPECT_TRUE(readAll(out("first.plt")).startsWith("IN;PA;SP2;"));
    EXPECT_TRUE(readAll(out("last.plt")).startsWith("IN;PA;SP1;"));
}

// Refused before anything is written, naming the option, with exit status 2.
TEST_F(MachineCli, BadValuesAreRefusedNamingTheOption)
{
    const struct {
        QStringList options;
        const char* output;
        const char* named;
    } cases[] = {
        {{"--folds", "perforate=0,0"}, "x.plt", "--folds"},
        {{"--folds", "perforate=-1,1"}, "x.plt", "--folds"},
        {{"--folds", "perforate=1,-0.5"}, "x.plt", "--folds"},
        {{"--folds", "perforate=1"}, "x.plt", "--folds"},
        {{"--folds", "perforate=a,b"}, "x.plt", "--folds"},
        {{"--folds", "perforate=1,1,1"}, "x.plt", "--folds"},
        {{"--folds", "perforate=1000,1"}, "x.plt", "--folds"},
        {{"--folds", "perforate=1,0.05"}, "x.plt", "--folds"},
        {{"--folds", "cut"}, "x.plt", "--folds"},
        {{"--folds", "score=1,1"}, "x.plt", "--folds"},
        {{"--folds"}, "x.plt", "--folds"},
        {{"--machine"}, "x.dxf", "--machine"},
        {{"--folds", "none"}, "x.svg", "--folds"},
        {{"--folds-first"}, "x.eps", "--folds-first"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString() + " " + c.output);
        // The option's value comes last, so that a missing one is missing.
        const RunResult r = runExporter(QStringList{samplePath("box-step.vnl"), out(c.output)} + c.options);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(c.named)) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out(c.output)));
    }
}

void writeLongFoldsDesign(const QString& path)
{
    AppState app;
    RecordingUserInterface ui;
    ASSERT_TRUE(writeDesign(*testing_support::longFoldsCard(app), path, ui)) << ui.messages.join(u'\n').toStdString();
}

// Folds perforated into more dashes than a file may take are refused after
// the design is read, naming the option and the count, with exit status 2
// and nothing written; coarser dashes of the same folds are written.
TEST_F(MachineCli, PerforationsPastTheLimitAreRefused)
{
    const QString design = out("long-folds.vnl");
    ASSERT_NO_FATAL_FAILURE(writeLongFoldsDesign(design));
    const struct {
        QStringList options;
        const char* output;
        bool refused;
    } cases[] = {
        {{"--folds", "perforate=0.1,0.1"}, "fine.plt", true},
        {{"--machine", "--folds=perforate=0.1,0.1"}, "fine.svg", true},
        {{"--folds", "perforate=0.1,0.1", "--folds-first"}, "first.plt", true},
        {{"--folds", "perforate=0.25,0.25"}, "coarser.plt", false},
        {{"--folds", "score"}, "scored.plt", false},
    };
    const QRegularExpression counted(QStringLiteral("would cut ([0-9,]+) dashes; at most 1,000,000"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        const RunResult r = runExporter(QStringList{design, out(c.output)} + c.options);
        if (!c.refused) {
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_TRUE(readAll(out(c.output)).startsWith("IN;PA;SP1;"));
            continue;
        }
        EXPECT_EQ(r.exitCode, 2);
        const QString err = QString::fromUtf8(r.err);
        EXPECT_TRUE(err.contains(u"--folds perforate=0.1,0.1")) << r.err.toStdString();
        const QRegularExpressionMatch m = counted.match(err);
        ASSERT_TRUE(m.hasMatch()) << r.err.toStdString();
        EXPECT_GT(m.captured(1).remove(u',').toLongLong(), 1'000'000);
        EXPECT_FALSE(QFile::exists(out(c.output)));
    }
}

// A file that cannot be written is named with the reason; an earlier file
// at the path (here a folder) stays as it was.
TEST_F(MachineCli, AFileThatCannotBeWrittenIsNamedAndWhatIsThereStays)
{
    const QString missing = out("no-such-folder/card.plt");
    const RunResult r = runExporter({samplePath("box-step.vnl"), missing});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(missing.toUtf8())) << r.err.toStdString();

    const QString folder = out("folder.svg");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(runExporter({samplePath("box-step.vnl"), folder, "--machine"}).exitCode, 1);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(MachineCli, HelpListsTheOptions)
{
    QProcess process;
    process.start(QStringLiteral(VORNEL_EXPORT_PATH), {"--help"});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray help = process.readAllStandardOutput() + process.readAllStandardError();
    for (const char* text : {"plt", "--machine", "--folds score|perforate[=CUT,GAP]|none", "--folds-first"})
        EXPECT_TRUE(help.contains(text)) << text;
}

} // namespace

namespace {

// The manual page describes the same options (in roff, a dash is "\-").
TEST(MachineCliManual, DescribesTheOptions)
{
    QFile manual(QStringLiteral(VORNEL_SAMPLE_DATA "/../packaging/vornel-export.1.in"));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QByteArray text = manual.readAll();
    for (const char* option : {".B \\-\\-machine", ".BR \\-\\-folds \" \" score | perforate [= \\fIcut\\fP , \\fIgap\\fP ]| none",
                               ".B \\-\\-folds\\-first", ".B plt"})
        EXPECT_TRUE(text.contains(option)) << option;
}

} // namespace
