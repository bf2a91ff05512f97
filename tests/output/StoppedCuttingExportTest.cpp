// A file for a cutting machine stopped while its paths are joined, nested,
// ordered and written: nothing at the path, an earlier file as it was, and
// nothing said.

#include "DesignGenerators.h"

#include "model/AppState.h"
#include "model/WorkProgress.h"
#include "output/PatternExport.h"
#include "support/ExportAnswers.h"
#include "support/FileBytes.h"
#include "support/RecordingUserInterface.h"
#include "structure/StructureDerivation.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace testing_support;

namespace {

// Counts the reports and asks the work to stop at report number `stopAt`
// (never when it is 0).
class CountingWatcher : public ProgressWatcher {
public:
    explicit CountingWatcher(std::size_t stopAt = 0) : stopAt_(stopAt) {}

    bool stepsDone(WorkStage, std::size_t, std::size_t) override { return ++reports != stopAt_; }

    std::size_t reports = 0;

private:
    std::size_t stopAt_;
};

ExportOutcome exportWatched(CardModel& model, const QString& path, bool machineSvg, ProgressWatcher& watcher)
{
    RecordingUserInterface ui;
    PatternOutputQuestions ask = defaultExportAnswers();
    ask.cuttingMachineSvg = machineSvg;
    ask.cutting = [] { return std::optional<CuttingOptions>(CuttingOptions{FoldTreatment::Perforate, 0.5, 0.5, false}); };
    WatchedWork watched(watcher);
    const ExportOutcome outcome = exportPattern(model, path, ui, ask);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
    return outcome;
}

} // namespace

// Twenty nested rings with their folds perforated, stopped at reports spread
// over the whole export, the last one included.
TEST(StoppedCuttingExport, WritesNothingWhereverItStops)
{
    AppState app;
    auto model = bench_designs::nestedRings(app, 20);
    rebuildStructure(*model);
    for (const char* name : {"rings.plt", "rings.svg"}) {
        const bool machineSvg = std::string(name).ends_with(".svg");
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(name));
        CountingWatcher counting;
        ASSERT_EQ(exportWatched(*model, path, machineSvg, counting), ExportOutcome::Written);
        ASSERT_GT(counting.reports, 20u);
        const QByteArray earlier("the earlier file, which must stay as it is\n");
        for (const std::size_t stopAt : {std::size_t{1}, counting.reports / 3, counting.reports * 2 / 3, counting.reports}) {
            SCOPED_TRACE(std::string(name) + " stopped at report " + std::to_string(stopAt) + " of " +
                         std::to_string(counting.reports));
            ASSERT_NO_FATAL_FAILURE(writeAll(path, earlier));
            CountingWatcher stopping(stopAt);
            EXPECT_EQ(exportWatched(*model, path, machineSvg, stopping), ExportOutcome::Cancelled);
            EXPECT_EQ(readAll(path), earlier);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromLatin1(name)});
        }
    }
}
