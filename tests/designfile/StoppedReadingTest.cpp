// Opening a design can be stopped while its faces are made ready or its
// pieces derived: the reader then hands back nothing, says nothing, and the
// caller's state is as it was.

#include "designfile/DesignFile.h"
#include "model/WorkProgress.h"
#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"
#include "support/StoppingWatcher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace testing_support;

namespace {

// Writes a 160 by 80 card with five vertical rectangles at offsets 10 to 50 and returns its path.
// The first rectangle spans x from -60 to -45 and the last from 20 to 35. EXPECT_TRUE is used
// because gtest allows ASSERT only in functions that return void.
QString savedDesign(const QTemporaryDir& dir)
{
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    for (int i = 0; i < 5; ++i)
        appendRect(model, PlaneKind::Vertical, 10 + 10 * i, -60 + 20 * i, 0, -45 + 20 * i, 30);
    RecordingUserInterface ui;
    const QString path = dir.filePath(QStringLiteral("steps.vnl"));
    EXPECT_TRUE(writeDesign(model, path, ui));
    return path;
}

} // namespace

TEST(StoppedReading, HandsBackNothingAndLeavesTheCallersState)
{
    QTemporaryDir dir;
    const QString path = savedDesign(dir);
    struct Case {
        WorkStage stage;
        std::size_t step;
    };
    // Stops during reading at face steps 1 and 7 and during deriving at step 3, covering both
    // stages that can be stopped.
    for (const Case& c : {Case{WorkStage::ReadingDesign, 1}, Case{WorkStage::ReadingDesign, 7},
                          Case{WorkStage::DerivingPieces, 3}}) {
        SCOPED_TRACE("stage " + std::to_string(static_cast<int>(c.stage)) + ", step " + std::to_string(c.step));
        AppState app;
        // A new model switches mirror editing off; a stopped read must not.
        app.mirrorEdit = true;
        RecordingUserInterface ui;
        StoppingWatcher watcher(c.stage, c.step);
        {
            // The watcher is in effect only inside this block; the checks below run after it has
            // closed.
            WatchedWork watched(watcher);
            // A stop surfaces as a WorkCancelled exception rather than a null result.
            EXPECT_THROW(readDesign(path, app, ui), WorkCancelled);
        }
        // This proves the stop really happened at the requested stage and step.
        EXPECT_TRUE(watcher.stopped);
        EXPECT_TRUE(app.mirrorEdit);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
    }
}

TEST(StoppedReading, AWatcherThatLetsItRunSeesEveryFaceAndGetsTheSameDesign)
{
    QTemporaryDir dir;
    const QString path = savedDesign(dir);
    AppState app;
    RecordingUserInterface ui;
    // A default watcher never stops the work; it only records the reports.
    StoppingWatcher watcher;
    std::unique_ptr<CardModel> watched;
    {
        WatchedWork watching(watcher);
        watched = readDesign(path, app, ui);
    }
    // A read with no watcher gives the design to compare with.
    const std::unique_ptr<CardModel> plain = readDesign(path, app, ui);
    ASSERT_TRUE(watched && plain);
    std::size_t facesReported = 0;
    // Every reading report must carry the face count as its total. The done count of the last one
    // must reach that total.
    for (const StoppingWatcher::Report& r : watcher.reports)
        if (r.stage == WorkStage::ReadingDesign) {
            EXPECT_EQ(r.total, plain->designFaces.size());
            facesReported = r.done;
        }
    EXPECT_EQ(facesReported, plain->designFaces.size());
    EXPECT_TRUE(watcher.saw(WorkStage::DerivingPieces));
    EXPECT_EQ(watched->designFaces.size(), plain->designFaces.size());
    // Watching must not change the result: both reads give the same numbers of design faces and
    // derived pieces.
    EXPECT_EQ(watched->derivedFaces.size(), plain->derivedFaces.size());
}
