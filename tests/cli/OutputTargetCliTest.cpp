// Where vornel-export's answers go: what it prints on standard output must
// arrive there or the run fails, and an output path that names the design
// file itself is refused before the design is replaced.

#include "ExporterRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

// For runExporter's child: standard output goes to /dev/full, where every
// write fails as on a full disk.
void standardOutputToFullDevice()
{
    const int full = ::open("/dev/full", O_WRONLY);
    if (full >= 0) {
        ::dup2(full, STDOUT_FILENO);
        ::close(full);
    }
}

TEST(StandardOutputCli, AnAnswerThatCannotBeWrittenFailsWithAMessage)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral("/dev/full")));
    const struct {
        const char* name;
        QStringList args;
        int exitWhenWritten;
    } cases[] = {
        {"the findings", {QStringLiteral("--check"), samplePath("house.vnl")}, 0},
        {"the findings in JSON", {QStringLiteral("--check"), QStringLiteral("--json"), samplePath("house.vnl")}, 0},
        {"the usage text", {QStringLiteral("--help")}, 0},
        {"the version", {QStringLiteral("--version")}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult written = runExporter(c.args);
        ASSERT_EQ(written.exitCode, c.exitWhenWritten) << written.err.toStdString();
        ASSERT_FALSE(written.out.isEmpty());

        const RunResult lost = runExporter(c.args, standardOutputToFullDevice);
        EXPECT_EQ(lost.exitCode, 1);
        EXPECT_TRUE(lost.err.contains("standard output: No space left on device")) << lost.err.toStdString();
    }
}

// The design under a name with an output's extension, and paths that name
// it: refused with status 2, the design kept byte for byte. A path to
// another file is written as usual.
TEST(SameFileCli, AnOutputThatIsTheDesignIsRefusedAndTheDesignKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray design = readAll(samplePath("house.vnl"));
    const QString path = dir.filePath(QStringLiteral("d.plt"));
    writeAll(path, design);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(path, dir.filePath(QStringLiteral("link.plt"))));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(dir.filePath("hard.svg")).constData()), 0);

    const struct {
        const char* input;
        QString output;
        bool refused;
    } cases[] = {
        {"d.plt", QStringLiteral("d.plt"), true},
        {"./d.plt", QStringLiteral("d.plt"), true},
        {"d.plt", QStringLiteral("./d.plt"), true},
        {"d.plt", QStringLiteral("sub/../d.plt"), true},
        {"d.plt", path, true},
        {"d.plt", QStringLiteral("link.plt"), true},
        {"link.plt", QStringLiteral("d.plt"), true},
        {"d.plt", QStringLiteral("hard.svg"), true},
        {"d.plt", QStringLiteral("other.plt"), false},
    };
    // Made before the run: the child between fork and exec only changes
    // folder.
    const QByteArray folder = QFile::encodeName(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " to " + c.output.toStdString());
        const RunResult r = runExporter({QString::fromLatin1(c.input), c.output},
                                        [&folder] { (void)::chdir(folder.constData()); });
        EXPECT_TRUE(readAll(path) == design) << "the design was replaced";
        if (c.refused) {
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_TRUE(r.err.contains("is the design file " + QByteArray(c.input) + " itself")) << r.err.toStdString();
        } else {
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_TRUE(QFile::exists(dir.filePath(c.output)));
        }
    }
}

} // namespace
