/*
 * Builds a valid version-4 binary design in memory, remembers where each field that can be damaged
 * starts, then truncates it, overwrites single fields or swaps in other files, and checks that
 * readDesign refuses each one. The fixture writes the bytes to one temporary file and reads them
 * back through a RecordingUserInterface, so a test can compare both the short message and the
 * details line. The details are expected to start with the file path and give a reason in the
 * user's words. A last test shows that a refused read leaves an existing card, its editor and the
 * app state as they were.
 */
#include "designfile/ByteOrder.h"
#include "support/ModelBuilders.h"
#include "designfile/DesignFile.h"

#include "DesignFileTesting.h"
#include "support/RecordingUserInterface.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>

namespace {

using designfile::LittleEndianWriter;
using testing_support::writeFileBytes;

// The only short message a refused read shows; the reason is carried in the details instead.
const QString kUnableToOpen = QStringLiteral("Error: Unable to open the file.");

// A valid version-4 file assembled field by field, with the position of the
// fields a damage table refers to. Its front picture does not exist, which
// shows only when the file is read in full.
struct AssembledFile {
    // The complete file, header text followed by the little-endian binary body.
    QByteArray bytes;
    // Byte offset of the first byte of each named field, keyed by the names used in the damage
    // table below.
    std::map<std::string, qsizetype> at;
};

AssembledFile assembledFile()
{
    LittleEndianWriter out;
    std::map<std::string, qsizetype> at;
    // Records the writer's current size as the offset of the next field, so it must be called
    // before that field is appended.
    auto mark = [&](const char* field) { at[field] = static_cast<qsizetype>(out.size()); };
    // A loop record; `countField` names its point count.
    auto loop = [&](std::int32_t hole, std::initializer_list<Point2d> points, const char* countField) {
        // Loop layout: an int32 hole flag, an int32 point count, then an x and a y double for each
        // point.
        out.appendInt32(hole);
        mark(countField);
        out.appendInt32(static_cast<std::int32_t>(points.size()));
        for (const Point2d& p : points) {
            out.appendDouble(p.x);
            out.appendDouble(p.y);
        }
    };
    // The binary fields start right after the end_header line.
    out.appendText("# Kestrune\nheader\nversion 4 0\nend_header\n");
    mark("width");
    out.appendInt32(160);
    mark("height");
    out.appendInt32(80);
    mark("grid");
    out.appendDouble(10);
    mark("frontPresent");
    out.appendInt32(1);
    mark("frontX");
    // Front picture placement as four doubles; the valid-file test reads the third one back as the
    // width 100.
    for (double v : {0.0, 5.0, 100.0, 50.0})
        out.appendDouble(v);
    mark("pathLength");
    // The path length 7 matches the seven characters of "pic.png" written right after it.
    out.appendInt32(7);
    out.appendText("pic.png");
    out.appendInt32(0);  // no top picture
    mark("faceCount");
    // Two faces follow, the base and the vertical face, so a larger count makes the reader look
    // past the end.
    out.appendInt32(2);

    out.appendInt32(1);  // the base
    out.appendDouble(0);
    mark("firstLoopCount");
    out.appendInt32(1);
    loop(0, {{-80, 0}, {-80, -80}, {80, -80}, {80, 0}}, "firstPointCount");

    out.appendInt32(0);  // a vertical face with a hole
    mark("lastOffset");
    out.appendDouble(20);
    mark("lastLoopCount");
    out.appendInt32(2);
    loop(0, {{-30, -10}, {30, -10}, {30, 40}, {-30, 40}}, "outlinePointCount");
    loop(1, {{-5, 0}, {5, 0}, {5, 5}, {-5, 5}}, "lastPointCount");
    // The last double written is the y of the hole's last point {-5, 5}, and a double takes 8
    // bytes, so this is where it starts.
    at["lastY"] = static_cast<qsizetype>(out.size()) - 8;
    return {out.bytes(), at};
}

// Takes the bytes by value and replaces exactly 4 of them, so the file keeps its length and the
// caller's valid copy stays intact for the next damage.
QByteArray withInt32(QByteArray bytes, qsizetype at, std::int32_t value)
{
    LittleEndianWriter field;
    field.appendInt32(value);
    return bytes.replace(at, 4, field.bytes());
}

QByteArray withDouble(QByteArray bytes, qsizetype at, double value)
{
    LittleEndianWriter field;
    field.appendDouble(value);
    return bytes.replace(at, 8, field.bytes());
}

// What the message's details say about a damaged field.
const char* reasonFor(const std::string& field)
{
    if (field == "pathLength")
        return "path of a reference picture is damaged";
    if (field == "width" || field == "height" || field == "grid")
        return "card size or the grid is damaged";
    // Every other named field is a count, expected to be reported as the file being cut short.
    return "cut short";
}

class DamagedDesignFileTest : public ::testing::Test {
protected:
    std::unique_ptr<CardModel> read(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("damaged.vnl"));
        writeFileBytes(path, bytes);
        // Only the messages are cleared here; messageDetails keeps growing, so each test clears it
        // itself.
        ui.messages.clear();
        return readDesign(path, app, ui);
    }

    QTemporaryDir dir;
    AppState app;
    RecordingUserInterface ui;
};

TEST_F(DamagedDesignFileTest, AssembledFileIsValid)
{
    const AssembledFile file = assembledFile();
    const auto card = read(file.bytes);
    // The file reads even though its picture is missing; that only produces a message.
    ASSERT_NE(card, nullptr);
    // The stored name is relative, so the message names it beside the design.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral("Unable to find image file.\n")));
    EXPECT_TRUE(ui.messages[0].endsWith(QStringLiteral("/pic.png")));
    EXPECT_EQ(card->frontImage.width, 100.0);
    ASSERT_EQ(card->designFaces.size(), 2u);
    const Face& last = *card->designFaces[1];
    EXPECT_EQ(last.offset, 20.0);
    ASSERT_EQ(last.loops.size(), 2u);
    EXPECT_TRUE(last.loops[1].isHole);
    // The hole's last point is the last thing in the file, so reading it back shows the whole body
    // was read in order.
    EXPECT_EQ(last.loops[1].points.back(), (Point2d{-5, 5}));
}

TEST_F(DamagedDesignFileTest, EveryTruncationIsRefused)
{
    const QByteArray whole = assembledFile().bytes;
    const QString path = dir.filePath(QStringLiteral("damaged.vnl"));
    // Tries every prefix from the empty one up to all but the last byte; the whole file is the
    // valid case above.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(testing::Message() << "first " << length << " bytes");
        EXPECT_EQ(read(whole.left(length)), nullptr);
        EXPECT_EQ(ui.messages, QStringList{kUnableToOpen});
        // The details name the file and say why, in the user's words.
        ASSERT_EQ(ui.messageDetails.size(), 1);
        const QString& details = ui.messageDetails[0];
        EXPECT_TRUE(details.startsWith(path + ": ")) << details.toStdString();
        if (length == 0) {
            // An empty file is refused before anything is read.
            EXPECT_EQ(details, path + ": it is empty");
        } else {
            // Which reason appears depends on where the cut falls: inside the header text, before
            // the file can be recognized, or in the binary body.
            EXPECT_TRUE(details.contains("cut short") || details.contains("ends inside its header") ||
                        details.contains("not a Vornel design file"))
                << details.toStdString();
        }
        ui.messageDetails.clear();
    }
}

TEST_F(DamagedDesignFileTest, DamagedCountsLengthsAndValuesAreRefused)
{
    const AssembledFile file = assembledFile();
    // Extreme values check that counts and lengths are checked against the file before anything is
    // sized from them.
    constexpr std::int32_t huge = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Damage {
        const char* field;
        std::int32_t intValue;
        double doubleValue;
        bool isDouble;
    };
    const Damage damages[] = {
        {"pathLength", -1, 0, false},
        {"pathLength", 260, 0, false},
        {"pathLength", huge, 0, false},
        {"faceCount", -1, 0, false},
        {"faceCount", 3, 0, false},
        {"faceCount", huge, 0, false},
        {"faceCount", lowest, 0, false},
        {"firstLoopCount", -2, 0, false},
        {"firstLoopCount", 100000000, 0, false},
        {"firstPointCount", -1, 0, false},
        {"firstPointCount", huge, 0, false},
        {"lastLoopCount", 3, 0, false},
        {"lastPointCount", 5, 0, false},
        {"lastPointCount", 268435456, 0, false},  // 2^28 points: 4 GiB claimed
        {"width", 0, 0, false},
        {"height", -80, 0, false},
        {"grid", 0, 0.0, true},
        {"grid", 0, -10.0, true},
        {"grid", 0, nan, true},
        {"frontX", 0, inf, true},
        {"lastOffset", 0, nan, true},
        {"lastY", 0, -inf, true},
    };
    for (const Damage& d : damages) {
        // The conditional turns an int value into a double too, so both kinds print through one
        // expression.
        SCOPED_TRACE(testing::Message() << d.field << " = " << (d.isDouble ? d.doubleValue : d.intValue));
        // at() throws for a name missing from the map, so a misspelt field fails the test instead
        // of damaging some other offset.
        const qsizetype at = file.at.at(d.field);
        const QByteArray damaged =
            d.isDouble ? withDouble(file.bytes, at, d.doubleValue) : withInt32(file.bytes, at, d.intValue);
        ui.messageDetails.clear();
        EXPECT_EQ(read(damaged), nullptr);
        EXPECT_EQ(ui.messages, QStringList{kUnableToOpen});
        ASSERT_EQ(ui.messageDetails.size(), 1);
        // Infinity and NaN get one common reason whatever the field, while finite bad values such
        // as a grid of 0 or -10 get their field's reason from reasonFor.
        const bool unreadableNumber = d.isDouble && !std::isfinite(d.doubleValue);
        EXPECT_TRUE(ui.messageDetails[0].contains(unreadableNumber ? "a number is damaged" : reasonFor(d.field)))
            << ui.messageDetails[0].toStdString();
    }
}

TEST_F(DamagedDesignFileTest, FilesThatAreNoDesignsSayWhy)
{
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not a Vornel design file"},
        {"a newer version", "# Kestrune\nheader\nversion 5 0\nend_header\n", "version 5.0"},
        {"a text design cut short", "header\nversion 3 0\nwidth 160\nheight 80\nend_header\nface type 1 t 0 loops 1 0 4 0",
         "cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messageDetails.clear();
        EXPECT_EQ(read(c.bytes), nullptr);
        ASSERT_EQ(ui.messageDetails.size(), 1);
        EXPECT_TRUE(ui.messageDetails[0].contains(c.reason)) << ui.messageDetails[0].toStdString();
    }
    ui.messageDetails.clear();
    // A file that does not exist is reported with the system's own reason after its path.
    EXPECT_EQ(readDesign(dir.filePath("missing.vnl"), app, ui), nullptr);
    ASSERT_EQ(ui.messageDetails.size(), 1);
    EXPECT_TRUE(ui.messageDetails[0].endsWith("missing.vnl: No such file or directory"))
        << ui.messageDetails[0].toStdString();
}

TEST_F(DamagedDesignFileTest, RefusedFileLeavesTheCurrentDesignAlone)
{
    // Sets up a current card with a selection, a finer grid, an edit plane offset and mirror
    // editing, then reads a file whose face count of 3 overruns it; every one of these must be
    // unchanged afterwards.
    testing_support::NewCard currentMade(app, 100, 60);
    CardModel& current = currentMade.card;
    EditorState& currentEditor = currentMade.editor;
    currentEditor.setSelected(*current.designFaces[1], true);
    currentEditor.collectSelection();
    current.makeGridSmaller();
    currentEditor.editPlaneOffset = 20;
    app.mirrorEdit = true;
    // Kept so the check below can tell whether the derived faces were rebuilt or dropped.
    const std::size_t derived = current.derivedFaces.size();

    const AssembledFile file = assembledFile();
    EXPECT_EQ(read(withInt32(file.bytes, file.at.at("faceCount"), 3)), nullptr);

    EXPECT_EQ(current.designFaces.size(), 2u);
    EXPECT_EQ(current.derivedFaces.size(), derived);
    EXPECT_EQ(currentEditor.selectedFaces.size(), 1u);
    EXPECT_EQ(current.cardWidth, 100);
    EXPECT_EQ(current.gridLevel, 1);
    EXPECT_EQ(currentEditor.editPlaneOffset, 20.0);
    // The refused file names a front picture, but none may reach the current card.
    EXPECT_FALSE(current.frontImage.hasImage());
    EXPECT_TRUE(app.mirrorEdit);
}

} // namespace
