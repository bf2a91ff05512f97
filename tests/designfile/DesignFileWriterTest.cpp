/*
 * Checks the exact bytes writeDesign produces for a new card and how it behaves when writing
 * cannot succeed. Failures come from paths that cannot be opened, paths that are not plain files,
 * a locked folder and a lowered file-size limit that stops the write partway. Each failure must
 * return false, show the same short message with a "path: reason" details line, and leave the
 * previous file content with no extra file beside it. FileSizeLimit lowers RLIMIT_FSIZE while
 * SIGXFSZ is ignored, so going over the limit becomes a failed write instead of ending the
 * process. The last test shows that a picture path too long to store is left out and reported
 * while the design is still saved.
 */
#include "designfile/DesignFile.h"
#include "support/ModelBuilders.h"

#include "DesignFileTesting.h"
#include "support/RecordingUserInterface.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::readFileBytes;
using testing_support::writeFileBytes;

const QString kUnableToOpen = QStringLiteral("Error: Unable to open the file.");

class DesignFileWriterTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    AppState app;
    RecordingUserInterface ui;
};

TEST_F(DesignFileWriterTest, NewCardIsWrittenByteForByte)
{
    const CardModel card(app, 160, 80);
    const QString path = dir.filePath(QStringLiteral("card.vnl"));
    ASSERT_TRUE(writeDesign(card, path, ui));
    EXPECT_TRUE(ui.messages.isEmpty());

    const QByteArray header("# Kestrune\nheader\nversion 4 0\nend_header\n");
    const QByteArray body = QByteArray::fromHex(
        "a0000000 50000000 0000000000002440"  // width 160, height 80, grid 10.0
        "00000000 00000000"                   // no front image, no top image
        "02000000"                            // two faces
        // the base: horizontal, offset 0, one outline of four points
        "01000000 0000000000000000 01000000 00000000 04000000"
        "00000000000054c0 0000000000000000  00000000000054c0 00000000000054c0"
        "0000000000005440 00000000000054c0  0000000000005440 0000000000000000"
        // the back: vertical, offset 0, one outline of four points
        "00000000 0000000000000000 01000000 00000000 04000000"
        "00000000000054c0 0000000000000000  0000000000005440 0000000000000000"
        "0000000000005440 0000000000005440  00000000000054c0 0000000000005440");
    // 28 bytes of card fields, then two faces of 24 bytes each plus 4 points of 16 bytes (88
    // each): 28 + 176 = 204.
    ASSERT_EQ(body.size(), 204);
    // 41 header bytes plus 204 gives the 245 bytes that the file-size limit tests rely on.
    EXPECT_EQ(readFileBytes(path), header + body);
}

TEST_F(DesignFileWriterTest, FileThatCannotBeOpenedIsReported)
{
    const CardModel card(app, 100, 50);
    EXPECT_FALSE(writeDesign(card, dir.filePath(QStringLiteral("no-such-folder/card.vnl")), ui));
    EXPECT_EQ(ui.messages, QStringList{kUnableToOpen});
}

// Lowers the largest file size this process may write, so that writing
// fails after the file was opened; restores the limit when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The signal is ignored before the limit is lowered, so a write past the limit fails with
        // an error instead of terminating the test.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        // active_ stays false if the limit cannot be set, and the tests assert on it before
        // relying on the limit.
        active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        // Restores the saved limit and handler, so later tests can write files of any size.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};

TEST_F(DesignFileWriterTest, FailedWriteIsReportedAndKeepsThePreviousFile)
{
    const QString path = dir.filePath(QStringLiteral("card.vnl"));
    const QByteArray previous("an earlier save");
    writeFileBytes(path, previous);

    const CardModel card(app, 160, 80);
    bool written = true;
    {
        // 100 bytes is less than the 245 the file needs, so the write fails after the file has
        // been opened.
        const FileSizeLimit limit(100);  // the new card needs 245 bytes
        ASSERT_TRUE(limit.active());
        written = writeDesign(card, path, ui);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ui.messages, QStringList{kUnableToOpen});
    EXPECT_EQ(readFileBytes(path), previous);
    // Only card.vnl is in the folder, so the failed write left no other file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("card.vnl")});
}

TEST_F(DesignFileWriterTest, AWriteCutShortAnywhereKeepsThePreviousFileAndSaysWhy)
{
    const QString path = dir.filePath(QStringLiteral("card.vnl"));
    const QByteArray previous("an earlier save");
    const CardModel card(app, 160, 80);
    // The new card takes 245 bytes: nothing of it, its first byte, the
    // header only, all but its last byte.
    for (const rlim_t bytes : {rlim_t{0}, rlim_t{1}, rlim_t{41}, rlim_t{244}}) {
        SCOPED_TRACE(bytes);
        writeFileBytes(path, previous);
        ui.messages.clear();
        ui.messageDetails.clear();
        bool written = true;
        {
            const FileSizeLimit limit(bytes);
            ASSERT_TRUE(limit.active());
            written = writeDesign(card, path, ui);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(ui.messages, QStringList{kUnableToOpen});
        // "File too large" is the system's text for the error the lowered limit causes.
        EXPECT_EQ(ui.messageDetails, QStringList{path + QStringLiteral(": File too large")});
        EXPECT_EQ(readFileBytes(path), previous);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("card.vnl")});
    }
}

TEST_F(DesignFileWriterTest, APathThatCannotBeWrittenIsNamedWithTheReason)
{
    writeFileBytes(dir.filePath(QStringLiteral("plain.txt")), "a file, not a folder");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.vnl")));
    const QString pipe = dir.filePath(QStringLiteral("pipe.vnl"));
    // A named pipe, used to show that a path which is not a plain file is refused and not
    // replaced.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {dir.filePath(QStringLiteral("no-such-folder/card.vnl")), "No such file or directory"},
        {dir.filePath(QStringLiteral("plain.txt/card.vnl")), "Not a directory"},
        {dir.filePath(QStringLiteral("folder.vnl")), "it is not a plain file"},
        {pipe, "it is not a plain file"},
    };
    const CardModel card(app, 100, 50);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ui.messages.clear();
        ui.messageDetails.clear();
        EXPECT_FALSE(writeDesign(card, c.path, ui));
        EXPECT_EQ(ui.messages, QStringList{kUnableToOpen});
        EXPECT_EQ(ui.messageDetails, QStringList{c.path + QStringLiteral(": ") + QLatin1String(c.reason)});
    }
    // Root may write into any folder; there a locked one shows nothing.
    if (geteuid() != 0) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        // 0500 lets the owner read and enter the folder but not create files in it.
        ASSERT_EQ(chmod(QFile::encodeName(dir.filePath(QStringLiteral("locked"))).constData(), 0500), 0);
        const QString locked = dir.filePath(QStringLiteral("locked/card.vnl"));
        ui.messageDetails.clear();
        EXPECT_FALSE(writeDesign(card, locked, ui));
        EXPECT_EQ(ui.messageDetails, QStringList{locked + QStringLiteral(": Permission denied")});
    }
    // After all the refused writes the pipe is still a pipe and the folder still a folder.
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe was replaced";
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.vnl"))).isDir());
}

TEST_F(DesignFileWriterTest, PictureWithOverlongPathIsLeftOutAndReported)
{
    // 260 bytes of UTF-8 from fewer characters: the limit counts bytes.
    const QString longFolder = dir.filePath(QString(120, QChar(0x00e9)));
    ASSERT_TRUE(QDir().mkpath(longFolder));
    const QString picture = longFolder + QStringLiteral("/p.png");
    // 120 copies of a two-byte UTF-8 letter give 240 bytes before the rest of the path, so the
    // whole path is longer than 259 bytes.
    ASSERT_GT(picture.toUtf8().size(), 259);
    QImage pixels(8, 8, QImage::Format_RGB888);
    pixels.fill(Qt::red);
    ASSERT_TRUE(pixels.save(picture));

    testing_support::NewCard cardMade(app, 160, 80);
    CardModel& card = cardMade.card;
    ASSERT_TRUE(card.frontImage.load(picture, ui));
    card.frontImage.width = 40;
    card.frontImage.height = 40;
    const QString path = dir.filePath(QStringLiteral("card.vnl"));
    // The save still succeeds; the only message names the picture that was left out.
    ASSERT_TRUE(writeDesign(card, path, ui));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains(picture));

    // The design itself was saved and reads back, without the picture.
    ui.messages.clear();
    const auto read = readDesign(path, app, ui);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(ui.messages.isEmpty());
    // Nothing was stored for the picture, so reading back gives no picture and no missing-file
    // message.
    EXPECT_FALSE(read->frontImage.hasImage());
    testing_support::expectSameStoredFaces(card, *read);
}

} // namespace
