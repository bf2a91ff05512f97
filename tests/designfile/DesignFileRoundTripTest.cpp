/*
 * Writes a card full of hard-to-store values with writeDesign, reads it back with readDesign and
 * compares the stored faces bit for bit. The tests also check what reading resets (grid level,
 * undo and redo, mirror editing), which faces become the card sheet, where the front picture is
 * placed, and that writing what was read gives the same bytes again. Further cases delete the
 * picture before reading and edit the header lines to show that only the version line changes the
 * result.
 */
#include "designfile/DesignFile.h"
#include "structure/StructureDerivation.h"

#include "DesignFileTesting.h"
#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing_support::bitsOf;
using testing_support::expectSameStoredFaces;
using testing_support::readFileBytes;
using testing_support::writeFileBytes;

class DesignFileRoundTripTest : public ::testing::Test {
protected:
    // A card with faces of both kinds, a hole, a second face at offset 0,
    // coordinates that no decimal text would keep, a finer grid and a front
    // picture.
    std::unique_ptr<CardModel> awkwardDesign()
    {
        auto card = std::make_unique<CardModel>(app, 120, 90);
        rebuildStructure(*card);
        // 0.1 + 0.2 is not the double nearest 0.3, nextafter gives the next double above 40, and
        // 1e-300 and -0.0 test tiny values and the sign of zero, which bitsOf tells apart.
        auto& raised = testing_support::appendFace(
            *card, testing_support::makeFace(PlaneKind::Horizontal, 0.1 + 0.2,
                                             {{-1.0 / 3.0, -0.0}, {std::nextafter(40.0, 50.0), 1e-300},
                                              {40, -2.0 / 7.0}, {-1.0 / 3.0, -30}}));
        raised.addLoop({{0, -5}, {10, -5}, {10, -10}, {0, -10}}, true);
        // A vertical face at offset 0 that is not the first of its kind, so it must not become a
        // card sheet.
        testing_support::appendRect(*card, PlaneKind::Vertical, 0.0, -20, 0, 20, 123456.789e-3);
        testing_support::appendRect(*card, PlaneKind::Vertical, 17.5, -5, -7.25, 5, 3);
        // Leaves gridLevel at 1, which the read design is expected to reset to 0.
        card->makeGridSmaller();

        QImage picture(30, 20, QImage::Format_RGB888);
        picture.fill(qRgb(10, 200, 30));
        // A name with spaces and non-ASCII letters checks that the picture path comes back
        // unchanged.
        picturePath = dir.filePath(QString::fromUtf8("front picture \u00e9t\u00e9.png"));
        EXPECT_TRUE(picture.save(picturePath));
        EXPECT_TRUE(card->frontImage.load(picturePath, ui));
        // Values with no exact decimal form, later compared bit for bit.
        card->frontImage.x = -0.1;
        card->frontImage.y = 1.0 / 3.0;
        card->frontImage.width = 55.5;
        card->frontImage.height = 37;
        return card;
    }

    QString save(const CardModel& card)
    {
        const QString path = dir.filePath(QStringLiteral("design.vnl"));
        EXPECT_TRUE(writeDesign(card, path, ui));
        return path;
    }

    QTemporaryDir dir;
    QString picturePath;
    AppState app;
    RecordingUserInterface ui;
};

TEST_F(DesignFileRoundTripTest, KeepsTheDesignAndStartsEditingAfresh)
{
    const auto card = awkwardDesign();
    ASSERT_EQ(card->gridLevel, 1);
    const QString path = save(*card);

    // Set beforehand so the test can show that reading a design turns mirror editing off.
    app.mirrorEdit = true;
    const auto read = readDesign(path, app, ui);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(ui.messages.isEmpty());
    expectSameStoredFaces(*card, *read);

    EXPECT_EQ(read->cardWidth, 120);
    EXPECT_EQ(read->cardHeight, 90);
    EXPECT_EQ(read->gridLevel, 0);
    EXPECT_EQ(read->baseGridSize, 10.0);
    EXPECT_EQ(read->gridSize, 10.0);
    EXPECT_FALSE(read->canUndo());
    EXPECT_FALSE(read->canRedo());
    EXPECT_FALSE(app.mirrorEdit);
    // Reading also derives faces and triangulates every design face, not only the stored loops.
    EXPECT_FALSE(read->derivedFaces.empty());

    // Only the first face of each kind at offset 0 is the card sheet.
    std::vector<bool> sheet;
    for (const auto& face : read->designFaces) {
        sheet.push_back(face->isBaseSheet);
        EXPECT_FALSE(face->triangles.empty());
    }
    EXPECT_EQ(sheet, (std::vector<bool>{true, true, false, false, false}));

    const ReferenceImage& front = read->frontImage;
    ASSERT_TRUE(front.hasImage());
    EXPECT_EQ(front.path, picturePath);
    EXPECT_EQ(front.sourceWidth, 30);
    EXPECT_EQ(bitsOf(front.x), bitsOf(-0.1));
    EXPECT_EQ(bitsOf(front.y), bitsOf(1.0 / 3.0));
    EXPECT_EQ(front.width, 55.5);
    EXPECT_EQ(front.height, 37.0);
    EXPECT_FALSE(read->topImage.hasImage());

    // Saving what was read gives the same file again.
    const QByteArray first = readFileBytes(path);
    // Writes over the same file, so the comparison is between the bytes before and after.
    ASSERT_TRUE(writeDesign(*read, path, ui));
    EXPECT_EQ(readFileBytes(path), first);
}

TEST_F(DesignFileRoundTripTest, DeletedPictureIsReportedAndKeepsItsPlacement)
{
    const auto card = awkwardDesign();
    const QString path = save(*card);
    ASSERT_TRUE(QFile::remove(picturePath));

    const auto read = readDesign(path, app, ui);
    ASSERT_NE(read, nullptr);
    // The message holds the full stored path, because the picture was saved with its absolute
    // path.
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Unable to find image file.\n") + picturePath});
    const ReferenceImage& front = read->frontImage;
    EXPECT_FALSE(front.hasImage());
    EXPECT_TRUE(front.path.isEmpty());
    EXPECT_EQ(bitsOf(front.x), bitsOf(-0.1));
    EXPECT_EQ(bitsOf(front.y), bitsOf(1.0 / 3.0));
    EXPECT_EQ(front.width, 55.5);
    EXPECT_EQ(front.height, 37.0);
    expectSameStoredFaces(*card, *read);
}

TEST_F(DesignFileRoundTripTest, HeaderLinesDecideOnlyTheVersion)
{
    const auto card = awkwardDesign();
    const QByteArray written = readFileBytes(save(*card));
    const QString path = dir.filePath(QStringLiteral("edited.vnl"));
    const QString partlyRead = QStringLiteral(
        "The version of this application is lower than that of this data.\nA part of the data may be "
        "missed.\nPlease get the latest application.");

    struct Case {
        const char* from;
        const char* to;
        QStringList messages;
    };
    // A changed comment line is ignored, a higher minor version still reads but warns, and extra
    // spaces, a tab and a CR line ending are accepted silently.
    const Case cases[] = {
        {"# Kestrune\n", "# saved by a friend's copy\n", {}},
        {"version 4 0\n", "version 4 1\n", {partlyRead}},
        {"version 4 0\n", "version   4\t0\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        ui.messages.clear();
        // Copied first because replace works in place, and the written bytes must stay intact for
        // the next case.
        writeFileBytes(path, QByteArray(written).replace(c.from, c.to));
        const auto read = readDesign(path, app, ui);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(ui.messages, c.messages);
        expectSameStoredFaces(*card, *read);
    }
}

} // namespace
