// Saving a design can be stopped while its bytes go to the disk, up to the
// moment the earlier file is replaced: the earlier file then stays byte for
// byte, no temporary file is left and nothing is said.

#include "designfile/DesignFile.h"
#include "model/WorkProgress.h"
#include "support/FileBytes.h"
#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"
#include "support/StoppedWrites.h"
#include "support/StoppingWatcher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace testing_support;

TEST(StoppedSaving, AStopAtAnyReportKeepsTheEarlierFileAndSaysNothing)
{
    // A small design goes out in one piece; a large one (over a megabyte)
    // in several, with a report between them.
    for (const int faces : {3, 15000}) {
        SCOPED_TRACE(std::to_string(faces) + " faces");
        AppState app;
        testing_support::NewCard modelMade(app, 200, 200);
        CardModel& model = modelMade.card;
        for (int i = 0; i < faces; ++i) {
            const double x = -90 + (i % 90) * 2;
            appendRect(model, PlaneKind::Vertical, 10 + i % 50, x, 0, x + 1.5, 10 + i % 20);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("design.vnl"));
        RecordingUserInterface ui;
        StoppingWatcher seen;
        {
            WatchedWork watched(seen);
            ASSERT_TRUE(writeDesign(model, path, ui));
        }
        const QByteArray whole = readAll(path);
        EXPECT_EQ(seen.reports.size(), static_cast<std::size_t>(whole.size() / (1024 * 1024) + 1));

        expectEachStopKeepsTheEarlierFile(path, seen.reports.size(), [&] { writeDesign(model, path, ui); });
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
    }
}
