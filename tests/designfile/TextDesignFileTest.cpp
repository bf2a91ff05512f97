/*
 * Checks how readDesign handles hand-written text design files. The fixture writes the given bytes
 * to one temporary file and reads it back with a shared AppState and a recording interface. The
 * tests cover header values and faces, version 2 grid and picture lines, which faces become base
 * sheets, files without a version line, and refusals along with the exact messages shown. Words
 * are split on any whitespace, so the inputs mix line breaks and spaces freely.
 */
#include "designfile/DesignFile.h"

#include "DesignFileTesting.h"
#include "support/RecordingUserInterface.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::writeFileBytes;

// These texts must match what the reader shows character for character, because the messages are
// compared as whole lists.
const QString kUnableToOpen = QStringLiteral("Error: Unable to open the file.");
const QString kTooOld =
    QStringLiteral("This file is formatted into too old version.\n This aplication can not read.");
const QString kTooNew = QStringLiteral(
    "The version of this application is lower than that of this data.\nPlease get the latest application.");

// A version 3 header for a 160 by 80 card, used as the start of most inputs.
const char kHeader[] = "# Kestrune\nheader\nversion 3 0\nwidth 160\nheight 80\nend_header\n";
// Type 1 at offset 0 with one outer loop of four points; here it is the horizontal base. kBack
// below uses type 0, which is read as vertical.
const char kBase[] = "face\ntype 1\nt 0\nloops 1\n0 4\n-80 0\n-80 -80\n80 -80\n80 0\n";
const char kBack[] = "face\ntype 0\nt 0\nloops 1\n0 4\n-80 0\n80 0\n80 80\n-80 80\n";

class TextDesignFileTest : public ::testing::Test {
protected:
    // Every call writes over the same "old.vnl", so only the latest text is read.
    std::unique_ptr<CardModel> read(const QByteArray& text)
    {
        const QString path = dir.filePath(QStringLiteral("old.vnl"));
        writeFileBytes(path, text);
        return readDesign(path, app, ui);
    }

    QTemporaryDir dir;
    AppState app;
    RecordingUserInterface ui;
};

TEST_F(TextDesignFileTest, ReadsCardGridAndFaces)
{
    // Shows that tokens need not follow lines. "12.5mm" reads as 12.5 from its leading number, and
    // unknown words before "loops" are skipped. Each loop is given as a hole flag, a point count
    // and then that many x y pairs.
    const auto card = read(QByteArray(kHeader) + kBase + kBack +
                           "face type 2 t 12.5mm ignored words loops 2\n"
                           "0 3 0 0 10 0 10 10\n"
                           "2 3 1 1 2 1 2 2\n");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(card->cardWidth, 160);
    EXPECT_EQ(card->cardHeight, 80);
    EXPECT_EQ(card->baseGridSize, 16.0);  // no "initGridSize"
    EXPECT_EQ(card->gridSize, 16.0);
    EXPECT_FALSE(card->derivedFaces.empty());

    ASSERT_EQ(card->designFaces.size(), 3u);
    const Face& base = *card->designFaces[0];
    EXPECT_EQ(base.kind, PlaneKind::Horizontal);
    EXPECT_TRUE(base.isBaseSheet);
    EXPECT_EQ(base.loops[0].points, (std::vector<Point2d>{{-80, 0}, {-80, -80}, {80, -80}, {80, 0}}));
    // The four-point base outline is split into two triangles when it is read.
    EXPECT_EQ(base.triangles.size(), 2u);
    EXPECT_TRUE(card->designFaces[1]->isBaseSheet);

    const Face& third = *card->designFaces[2];
    EXPECT_EQ(third.kind, PlaneKind::Vertical);  // any type but 1
    EXPECT_EQ(third.offset, 12.5);
    EXPECT_FALSE(third.isBaseSheet);
    ASSERT_EQ(third.loops.size(), 2u);
    EXPECT_FALSE(third.loops[0].isHole);
    EXPECT_TRUE(third.loops[1].isHole);  // any non-zero flag
    EXPECT_EQ(third.loops[1].points, (std::vector<Point2d>{{1, 1}, {2, 1}, {2, 2}}));
}

TEST_F(TextDesignFileTest, ReadsGridAndPictureLinesOfVersion2)
{
    QImage picture(10, 10, QImage::Format_RGB888);
    picture.fill(Qt::blue);
    const QString picturePath = dir.filePath(QStringLiteral("my picture.bmp"));
    ASSERT_TRUE(picture.save(picturePath));

    // Uses CRLF line ends. The four numbers after imageTop are read and the rest of that line is
    // dropped. The picture path follows on its own line, so a path containing a space is kept
    // whole.
    const QByteArray text = "# Kestrune\r\nheader\r\nversion 2 0\r\nwidth 100\r\nheight 60\r\ninitGridSize 5\r\n"
                            "imageTop 1.5 -2 40 30.25 rest of the line\r\n" +
                            picturePath.toUtf8() + "\r\nend_header\r\n" + kBack;
    const auto card = read(text);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(card->baseGridSize, 5.0);
    EXPECT_EQ(card->cardWidth, 100);
    const ReferenceImage& top = card->topImage;
    ASSERT_TRUE(top.hasImage());
    EXPECT_EQ(top.path, picturePath);
    EXPECT_EQ(top.x, 1.5);
    EXPECT_EQ(top.y, -2.0);
    EXPECT_EQ(top.width, 40.0);
    EXPECT_EQ(top.height, 30.25);
    EXPECT_FALSE(card->frontImage.hasImage());
    EXPECT_EQ(card->designFaces.size(), 1u);
}

TEST_F(TextDesignFileTest, FirstFaceOfEachKindAtZeroIsTheSheet)
{
    struct Case {
        const char* name;
        const char* body;
        std::vector<PlaneKind> kinds;
        std::vector<bool> sheet;
    };
    const auto H = PlaneKind::Horizontal;
    const auto V = PlaneKind::Vertical;
    // The rule marks the first face of each kind whose offset reads as zero. A later face of the
    // same kind at zero is not marked, and an offset of 0.0001 counts as nonzero.
    const Case cases[] = {
        {"two horizontal faces at 0", "face type 1 t 0 loops 0 face type 1 t 0.000001 loops 0", {H, H}, {true, false}},
        {"offset beyond the tolerance", "face type 1 t 0.0001 loops 0 face type 1 t 0 loops 0", {H, H}, {false, true}},
        // The rule looks at the kind read so far: "t" before "type" counts as vertical.
        {"t before type",
         "face t 0 type 1 loops 0 face type 0 t 0 loops 0 face type 1 t 0 loops 0",
         {H, V, H},
         {true, false, true}},
        {"no t at all", "face type 1 loops 0", {H}, {false}},
        {"face cut off before its loops", "face type 1 t 0", {H}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each body follows the standard header, so only the face tokens differ between cases.
        const auto card = read(QByteArray(kHeader) + c.body);
        ASSERT_NE(card, nullptr);
        std::vector<PlaneKind> kinds;
        std::vector<bool> sheet;
        for (const auto& face : card->designFaces) {
            kinds.push_back(face->kind);
            sheet.push_back(face->isBaseSheet);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(sheet, c.sheet);
    }
}

TEST_F(TextDesignFileTest, FileWithoutVersionIsReadAsText)
{
    // Without a "header" or "version" line, the width, height and faces are still read as text.
    const auto card = read(QByteArray("width 50 height 70 end_header ") + kBase);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cardWidth, 50);
    EXPECT_EQ(card->cardHeight, 70);
    EXPECT_EQ(card->designFaces.size(), 1u);
}

TEST_F(TextDesignFileTest, UnreadableFilesAreRefused)
{
    struct Case {
        const char* name;
        QByteArray text;
        QStringList messages;
    };
    // Only a major version outside the readable range adds its own message before the general one;
    // every other fault shows the general one alone.
    const Case cases[] = {
        {"major 1", "version 1 9\nwidth 160 height 80 end_header\n", {kTooOld, kUnableToOpen}},
        {"major 5", "version 5 0\nwidth 160 height 80 end_header\n", {kTooNew, kUnableToOpen}},
        {"width 0", "version 3 0 width 0 height 80 end_header\n", {kUnableToOpen}},
        {"negative height", "version 3 0 width 160 height -80 end_header\n", {kUnableToOpen}},
        {"grid 0", "version 3 0 width 160 height 80 initGridSize 0 end_header\n", {kUnableToOpen}},
        {"offset not a number", QByteArray(kHeader) + "face type 1 t nan loops 0", {kUnableToOpen}},
        {"point beyond any double", QByteArray(kHeader) + "face loops 1 0 1 1e999 0", {kUnableToOpen}},
        {"height missing", "version 3 0 width 160 end_header\n", {kUnableToOpen}},
        {"header without end", "version 3 0 width 160 height 80\n", {kUnableToOpen}},
        {"number cut off in the header", "version 3 0 width 160 height", {kUnableToOpen}},
        {"picture path cut off", "width 160 height 80 imageFront 1 2 3 4", {kUnableToOpen}},
        {"number cut off in a face", QByteArray(kHeader) + "face type 1 t 0 loops 1 0 4 1 2 3", {kUnableToOpen}},
        {"type cut off", QByteArray(kHeader) + "face type", {kUnableToOpen}},
        {"empty file", "", {kUnableToOpen}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        // The flag is set before each read so that a refusal can be shown to leave the caller's
        // state as it was.
        app.mirrorEdit = true;
        EXPECT_EQ(read(c.text), nullptr);
        EXPECT_EQ(ui.messages, c.messages);
        EXPECT_TRUE(app.mirrorEdit);
    }

    ui.messages.clear();
    // A file that does not exist also gives only the general message.
    EXPECT_EQ(readDesign(dir.filePath(QStringLiteral("missing.vnl")), app, ui), nullptr);
    EXPECT_EQ(ui.messages, QStringList{kUnableToOpen});
}

} // namespace
