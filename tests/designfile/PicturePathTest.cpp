/*
 * Checks that a picture stored under its bare file name is found beside the design file rather
 * than in the process's current directory. The test saves a red 40 by 30 image and a design that
 * names it only as "trace.png". It then reads the design back while the current directory points
 * elsewhere. The picture must load with its source width and resolve to the same file, with no
 * message.
 */
#include "designfile/DesignFile.h"
#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A design whose picture is stored by its bare name finds the picture
// beside the design file, wherever the process happens to run.
TEST(PicturePath, RelativePathIsFoundBesideTheDesign)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("trace.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));

    AppState app;
    RecordingUserInterface ui;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    ASSERT_TRUE(model.frontImage.load(picture, ui));
    // The full path is replaced by the bare name after loading, so the saved design holds only
    // "trace.png".
    model.frontImage.path = QStringLiteral("trace.png");
    model.frontImage.width = 40;
    model.frontImage.height = 30;
    const QString design = dir.filePath(QStringLiteral("traced.vnl"));
    ASSERT_TRUE(writeDesign(model, design, ui));

    const QString elsewhere = QDir::currentPath();
    // If the current directory were the temporary directory, a lookup relative to the process
    // would also find the picture and the test would prove nothing.
    ASSERT_NE(QDir(elsewhere).canonicalPath(), QDir(dir.path()).canonicalPath());
    const auto read = readDesign(design, app, ui);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u'|').toStdString();
    ASSERT_TRUE(read->frontImage.hasImage());
    EXPECT_EQ(read->frontImage.sourceWidth, 40);
    // Canonical paths are compared because the path that was read may differ in form from the one
    // that was saved, while naming the same file.
    EXPECT_EQ(QFileInfo(read->frontImage.path).canonicalFilePath(), QFileInfo(picture).canonicalFilePath());
}

} // namespace
