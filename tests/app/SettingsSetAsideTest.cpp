// A settings or profile file that is no plain file of a sensible size is set
// aside: the program starts with its defaults, tells the user which file and
// why, and neither reads it nor writes over it when it ends.

#include "MainFrameFixture.h"

#include "app/CVornelApp.h"
#include "app/ProgramPaths.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using testing_support::readAll;
using testing_support::writeAll;

namespace {

// Frees whoever waits, in opening or reading the pipe at `path`, for a
// writer: after a grace time it opens the pipe for writing and closes it
// again, so that the reader sees its end. A program that reads the pipe
// then goes on, and the test fails on `freedAReader` instead of hanging.
class PipeWatchdog {
public:
    explicit PipeWatchdog(const QString& path, std::chrono::seconds grace)
        : path_(QFile::encodeName(path)), thread_([this, grace] { watch(grace); })
    {
    }
    ~PipeWatchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        woken_.notify_all();
        thread_.join();
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    bool freedAReader() const { return freed_; }

private:
    void watch(std::chrono::seconds grace)
    {
        std::unique_lock lock(mutex_);
        if (woken_.wait_for(lock, grace, [this] { return stopped_; }))
            return;
        // Opening for writing without waiting succeeds only while a reader
        // has the pipe open.
        while (!woken_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopped_; })) {
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                freed_ = true;
            }
        }
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool stopped_ = false;
    std::atomic<bool> freed_ = false;
    std::thread thread_;
};

enum class Kind { Pipe, Folder, Oversized };

bool isFifo(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

class SettingsSetAside : public MainFrameTest {};

TEST_F(SettingsSetAside, TheProgramStartsWithItsDefaultsTellsWhyAndLeavesTheFileAsItIs)
{
    ASSERT_TRUE(QDir(configFolder.path()).mkpath("orlith"));
    // What the oversized files hold first: values that, read, would show.
    const QByteArray jsonStart = R"({"MySettings": {"tenkaizuSizeRatio": 70}})";
    const QByteArray iniStart = "[Recent%20File%20List]\nFile1=/designs/read.vnl\n";
    const struct {
        const char* name;
        QString path;
        Kind kind;
        const char* reason;
    } cases[] = {
        {"a pipe as the settings", settingsstore::settingsPath(), Kind::Pipe, "it is not a plain file"},
        {"a folder as the settings", settingsstore::settingsPath(), Kind::Folder, "it is a folder"},
        {"oversized settings", settingsstore::settingsPath(), Kind::Oversized, "it is larger than 1 MB"},
        {"a pipe as the profile", settingsstore::profilePath(), Kind::Pipe, "it is not a plain file"},
        {"a folder as the profile", settingsstore::profilePath(), Kind::Folder, "it is a folder"},
        {"an oversized profile", settingsstore::profilePath(), Kind::Oversized, "it is larger than 1 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString other = c.path == settingsstore::settingsPath() ? settingsstore::profilePath()
                                                                      : settingsstore::settingsPath();
        QFile::remove(other);
        QFile::remove(c.path);
        QByteArray oversized;
        switch (c.kind) {
        case Kind::Pipe:
            ASSERT_EQ(::mkfifo(QFile::encodeName(c.path).constData(), 0600), 0);
            break;
        case Kind::Folder:
            ASSERT_TRUE(QDir().mkdir(c.path));
            break;
        case Kind::Oversized:
            oversized = (c.path.endsWith(".json") ? jsonStart : iniStart) +
                        QByteArray(settingsstore::kMostBytes, ' ');
            writeAll(c.path, oversized);
            break;
        }
        std::optional<PipeWatchdog> watchdog;
        if (c.kind == Kind::Pipe)
            watchdog.emplace(c.path, std::chrono::seconds(20));

        QString told;
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    told = box->text();
                    box->accept();
                }
        });
        {
            CVornelApp vornel;
            vornel.start();
            EXPECT_TRUE(vornel.mainFrame().isVisible());
            EXPECT_TRUE(told.contains(c.path)) << told.toStdString();
            EXPECT_TRUE(told.contains(c.reason)) << told.toStdString();
            EXPECT_TRUE(told.contains("default settings")) << told.toStdString();
            EXPECT_EQ(vornel.settings().tenkaizuSizeRatio, AppSettings().tenkaizuSizeRatio);
            EXPECT_EQ(vornel.settings().defaultFileDir, paths::dataFolder("sample_data"));
            EXPECT_EQ(vornel.mainFrame().recentFiles().files(), QStringList{});
            vornel.mainFrame().close();
        }
        if (watchdog) {
            EXPECT_FALSE(watchdog->freedAReader()) << "the program waited on the pipe";
            watchdog.reset();
        }

        // Left as it was; the other file is written as always.
        switch (c.kind) {
        case Kind::Pipe:
            EXPECT_TRUE(isFifo(c.path));
            QFile::remove(c.path);
            break;
        case Kind::Folder:
            EXPECT_TRUE(QFileInfo(c.path).isDir());
            EXPECT_EQ(QDir(c.path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
            EXPECT_TRUE(QDir(c.path).removeRecursively());
            break;
        case Kind::Oversized:
            EXPECT_TRUE(readAll(c.path) == oversized) << "the file was written over";
            QFile::remove(c.path);
            break;
        }
        EXPECT_TRUE(QFileInfo(other).isFile());
        EXPECT_EQ(QDir(configFolder.filePath("orlith")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QFileInfo(other).fileName()});
    }
}

} // namespace
