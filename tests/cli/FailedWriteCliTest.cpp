// vornel-export when the output cannot be written or the input is no plain
// file: the old file stays byte for byte, the exit status is 1, and the
// message names the path and the system's reason.

#include "ExporterRun.h"
#include "support/ModelBuilders.h"

#include "designfile/DesignFile.h"
#include "support/RecordingUserInterface.h"
#include "support/TinyFileSystem.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Lowers the largest file the exporter may write to `bytes` (the signal that
// limit raises is ignored, so writes past it fail with EFBIG as on a full
// disk); for runExporter's child.
std::function<void()> fileSizeLimitedTo(rlim_t bytes)
{
    return [bytes] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    };
}

// The first line each format's failure is told with; EPS keeps the text it
// has for a file it cannot open.
struct Format {
    const char* extension;
    const char* writeFailure;
    const char* openFailure;
};
constexpr Format kFormats[] = {
    {"svg", "Error: Failed to save.", "Error: Failed to save."},
    {"dxf", "Error: Failed to save.", "Error: Failed to save."},
    {"eps", "Error: Failed to save.", "Error: Unable to open the file."},
    {"bmp", "Error: Failed to save.", "Error: Failed to save."},
    {"pdf", "Error: Failed to save.", "Error: Failed to save."},
};

class FailedWriteCli : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::System); }
    QTemporaryDir dir;
};

TEST_F(FailedWriteCli, AWriteCutShortKeepsTheOldFileAndSaysWhy)
{
    const QByteArray old = "the pattern written the day before\n";
    for (const Format& format : kFormats) {
        const QString target = path(QStringLiteral("kept.") + format.extension);
        const RunResult whole = runExporter({samplePath("house.vnl"), target});
        ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
        const auto size = static_cast<rlim_t>(QFileInfo(target).size());
        // Nothing at all, the first bytes only, and all but the end.
        for (const rlim_t limit : {rlim_t{0}, rlim_t{1}, size / 2, size - 1}) {
            SCOPED_TRACE(std::string(format.extension) + " cut at " + std::to_string(limit) + " of " +
                         std::to_string(size));
            writeAll(target, old);
            const RunResult r = runExporter({samplePath("house.vnl"), target}, fileSizeLimitedTo(limit));
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(readAll(target), old);
            EXPECT_TRUE(r.err.contains(QByteArray(format.writeFailure) + '\n' + (target + ": File too large\n").toUtf8()))
                << r.err.toStdString();
            EXPECT_EQ(filesInFolder(), QStringList{QFileInfo(target).fileName()}) << "a temporary file was left";
        }
        QFile::remove(target);
    }
}

TEST_F(FailedWriteCli, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    const QString folder = path("full");
    ASSERT_TRUE(QDir().mkpath(folder));
    const testing_support::TinyFileSystem disk(folder);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    const QByteArray old = "the pattern written the day before\n";
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.extension);
        const QString target = folder + QStringLiteral("/kept.") + format.extension;
        writeAll(target, old);
        const RunResult r = runExporter({samplePath("house.vnl"), target});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(readAll(target), old);
        EXPECT_TRUE(
            r.err.contains(QByteArray(format.writeFailure) + '\n' + (target + ": No space left on device\n").toUtf8()))
            << r.err.toStdString();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(target).fileName()});
        QFile::remove(target);
    }
}

TEST_F(FailedWriteCli, AnOutputThatCannotBeMadeIsNamedWithTheReason)
{
    writeAll(path("plain.txt"), "a file, not a folder");
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    ASSERT_EQ(chmod(QFile::encodeName(path("locked")).constData(), 0500), 0);
    const struct {
        const char* what;
        QString folder;
        const char* reason;
        bool needsUnprivileged;
    } cases[] = {
        {"folder missing", path("no-such-folder"), "No such file or directory", false},
        {"a file where the folder should be", path("plain.txt"), "Not a directory", false},
        // Root may write anywhere; there the case shows nothing.
        {"permission denied", path("locked"), "Permission denied", true},
    };
    for (const auto& c : cases) {
        if (c.needsUnprivileged && geteuid() == 0)
            continue;
        for (const Format& format : kFormats) {
            SCOPED_TRACE(std::string(c.what) + ", " + format.extension);
            const QString target = c.folder + QStringLiteral("/out.") + format.extension;
            const RunResult r = runExporter({samplePath("box-step.vnl"), target});
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_TRUE(r.err.contains(QByteArray(format.openFailure) + '\n' + (target + ": " + c.reason + "\n").toUtf8()))
                << r.err.toStdString();
            EXPECT_FALSE(QFile::exists(target));
        }
    }
    EXPECT_EQ(QDir(path("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST_F(FailedWriteCli, AnOutputThatIsNoPlainFileIsRefusedAndKept)
{
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.extension);
        const QString pipe = path(QStringLiteral("pipe.") + format.extension);
        const QString folder = path(QStringLiteral("folder.") + format.extension);
        ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        ASSERT_TRUE(QDir(dir.path()).mkdir(QFileInfo(folder).fileName()));
        for (const QString& target : {pipe, folder}) {
            const RunResult r = runExporter({samplePath("box-step.vnl"), target});
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_TRUE(
                r.err.contains(QByteArray(format.openFailure) + '\n' + (target + ": it is not a plain file\n").toUtf8()))
                << r.err.toStdString();
        }
        struct stat info {};
        ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe was replaced";
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
    }
}

// Paths that name no plain file of a sane size: a device, a link to it, a
// pipe nobody writes to, a sparse file of 3 GB and, where it exists, a
// kernel file that reports size 0 and blocks when read.
class NoPlainFileInput : public FailedWriteCli {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero-link")));
        ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
        QFile sparse(path("sparse"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(3LL * 1024 * 1024 * 1024));
        sparse.close();
        inputs = {
            {QStringLiteral("/dev/zero"), "it is not a plain file"},
            {path("zero-link"), "it is not a plain file"},
            {path("pipe"), "it is not a plain file"},
            {path("sparse"), "it is larger than 256 MB"},
        };
        if (QFile::exists(QStringLiteral("/proc/kmsg"))) {
            // Refused as empty where it can be opened, by the system where not.
            inputs.push_back({QStringLiteral("/proc/kmsg"), nullptr});
        }
    }

    struct Input {
        QString path;
        const char* reason;  // nothing: whatever the system says
    };
    std::vector<Input> inputs;
};

TEST_F(NoPlainFileInput, IsRefusedAsADesign)
{
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.path.toStdString());
        const QString target = path("out.svg");
        const RunResult r = runExporter({input.path, target});
        EXPECT_EQ(r.exitCode, 1);
        const QByteArray said = "Error: Unable to open the file.\n" + (input.path + ": ").toUtf8();
        EXPECT_TRUE(r.err.contains(said)) << r.err.toStdString();
        if (input.reason) {
            EXPECT_TRUE(r.err.contains(said + input.reason + "\n")) << r.err.toStdString();
        }
        EXPECT_FALSE(QFile::exists(target));
    }
}

TEST_F(NoPlainFileInput, IsLeftOutAsAPictureAndThePatternIsWritten)
{
    // A design tracing a real picture, then pointed at each input instead.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(path("real.png")));
    AppState app;
    RecordingUserInterface quiet;
    testing_support::NewCard cardMade(app, 160, 80);
    CardModel& card = cardMade.card;
    ASSERT_TRUE(card.frontImage.load(path("real.png"), quiet));
    card.frontImage.width = 40;
    card.frontImage.height = 40;
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.path.toStdString());
        card.frontImage.path = input.path;
        ASSERT_TRUE(writeDesign(card, path("traced.vnl"), quiet));
        const QString target = path("traced.svg");
        QFile::remove(target);
        const RunResult r = runExporter({path("traced.vnl"), target});
        EXPECT_EQ(r.exitCode, 0);
        const QByteArray said = "Error: Unable to read the picture in this file.\n" + (input.path + ": ").toUtf8();
        EXPECT_TRUE(r.err.contains(said)) << r.err.toStdString();
        if (input.reason) {
            EXPECT_TRUE(r.err.contains(said + input.reason + "\n")) << r.err.toStdString();
        }
        EXPECT_TRUE(readAll(target).startsWith("<?xml"));
    }
}

} // namespace
