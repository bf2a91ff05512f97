// A face of a design file that encloses area but keeps none by the even-odd
// rule on the clipper's grid is left out of the card; reading the file says
// so once, instead of the face going missing from the pattern unnoticed.

#include "designfile/DesignFile.h"

#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const std::vector<Point2d> kTriangle = {{0, 10}, {5, 10}, {2, 14}};

struct LostCase {
    const char* name;
    std::vector<std::vector<Point2d>> loops;  // of one face after the base and the back
    const char* note;                         // in the details; empty: no message at all
};

} // namespace

TEST(LostFaces, AFaceWithNoAreaLeftIsNamedOnceWhenTheDesignIsRead)
{
    const LostCase cases[] = {
        {"one triangle", {kTriangle}, ""},
        {"points on one line", {{{0, 10}, {5, 10}, {9, 10}}}, ""},
        {"two copies of one triangle cancel", {kTriangle, kTriangle}, "1 face(s) of the design have no area left"},
        {"a triangle and its copy a tenth of a nanometre away", {kTriangle, {{0, 10 + 1e-7}, {5, 10}, {2, 14}}},
         "the first being face 3"},
    };
    QTemporaryDir dir;
    for (const LostCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppState app;
        testing_support::NewCard designMade(app, 160, 80);
        CardModel& design = designMade.card;
        auto face = std::make_unique<Face>(PlaneKind::Vertical, 20);
        for (const auto& loop : c.loops)
            face->loops.add(loop, false);
        design.designFaces.push_back(std::move(face));
        RecordingUserInterface ui;
        const QString path = dir.filePath("design.vnl");
        ASSERT_TRUE(writeDesign(design, path, ui));

        const std::unique_ptr<CardModel> read = readDesign(path, app, ui);
        ASSERT_NE(read, nullptr);
        if (*c.note == '\0') {
            EXPECT_TRUE(ui.messages.isEmpty());
            continue;
        }
        EXPECT_EQ(ui.messages, QStringList{"Some faces of the design are left out."});
        ASSERT_EQ(ui.messageDetails.size(), 1);
        EXPECT_TRUE(ui.messageDetails[0].startsWith(path)) << ui.messageDetails[0].toStdString();
        EXPECT_TRUE(ui.messageDetails[0].contains(c.note)) << ui.messageDetails[0].toStdString();
        // The face is read as it stands; only the card leaves it out.
        EXPECT_EQ(read->designFaces.size(), 3u);
        for (const auto& piece : read->derivedFaces)
            EXPECT_FALSE(piece->kind == PlaneKind::Vertical && piece->offset == 20);
    }
}
