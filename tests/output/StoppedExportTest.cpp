// An export the user stops (the window's Cancel, Ctrl+C in a terminal)
// writes nothing: no file where there was none, an earlier file byte for
// byte as it was, no temporary file left beside it, and nothing said.

#include "model/AppState.h"
#include "model/CardModel.h"
#include "model/WorkProgress.h"
#include "output/PatternExport.h"
#include "support/ExportAnswers.h"
#include "support/FileBytes.h"
#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"
#include "support/StoppingWatcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace testing_support;

namespace {

// Enough pieces and lines that every stage reports more than once.
void addSteps(CardModel& model)
{
    for (int i = 0; i < 6; ++i) {
        const double x = -75 + 25 * i;
        appendRect(model, PlaneKind::Horizontal, 10 + 5 * i, x, 0, x + 20, 10 + 5 * i);
        appendRect(model, PlaneKind::Vertical, 10 + 5 * i, x, -10 - 5 * i, x + 20, 0);
    }
}

struct Case {
    const char* file;
    WorkStage stage;
    std::size_t step;
};

// Every format, stopped while its pattern is made and, where its lines are
// written one by one, while they are.
const Case kCases[] = {
    {"p.svg", WorkStage::MakingPattern, 3},  {"p.svg", WorkStage::WritingOutput, 0},
    {"p.dxf", WorkStage::MakingPattern, 3},  {"p.dxf", WorkStage::WritingOutput, 0},
    {"p.eps", WorkStage::MakingPattern, 3},  {"p.eps", WorkStage::WritingOutput, 0},
    {"p.bmp", WorkStage::MakingPattern, 3},  {"p.bmp", WorkStage::WritingOutput, 200},
    {"p.pdf", WorkStage::MakingPattern, 3},  {"p.svg", WorkStage::DerivingPieces, 4},
};

} // namespace

TEST(StoppedExport, WritesNothingAndKeepsAnEarlierFile)
{
    for (const Case& c : kCases) {
        for (const bool earlierFile : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + " stopped at stage " + std::to_string(static_cast<int>(c.stage)) +
                         (earlierFile ? ", over an earlier file" : ", no file before"));
            QTemporaryDir dir;
            const QString path = dir.filePath(QString::fromLatin1(c.file));
            const QByteArray earlier("the earlier file, which must stay as it is\n");
            if (earlierFile) {
                ASSERT_NO_FATAL_FAILURE(writeAll(path, earlier));
            }
            AppState app;
            CardModel model(app, 160, 80);
            addSteps(model);
            // Pieces left behind by the faces added: the export derives first.
            if (c.stage != WorkStage::DerivingPieces)
                model.rebuildStructure();

            RecordingUserInterface ui;
            StoppingWatcher watcher(c.stage, c.step);
            ExportOutcome outcome;
            {
                WatchedWork watched(watcher);
                outcome = exportPattern(model, path, ui, defaultExportAnswers());
            }
            EXPECT_TRUE(watcher.stopped);
            EXPECT_EQ(outcome, ExportOutcome::Cancelled);
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
            const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            EXPECT_EQ(left, earlierFile ? QStringList{QString::fromLatin1(c.file)} : QStringList{});
            if (earlierFile) {
                EXPECT_EQ(readAll(path), earlier);
            }
        }
    }
}

TEST(StoppedExport, AWatcherThatLetsItRunGetsTheSameFileAsNone)
{
    for (const char* name : {"p.svg", "p.dxf", "p.eps", "p.bmp"}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        AppState app;
        CardModel model(app, 160, 80);
        addSteps(model);
        RecordingUserInterface ui;
        const QString plainPath = dir.filePath(QStringLiteral("plain-") + name);
        ASSERT_EQ(exportPattern(model, plainPath, ui, defaultExportAnswers()), ExportOutcome::Written);

        StoppingWatcher watcher;
        const QString watchedPath = dir.filePath(QStringLiteral("watched-") + name);
        {
            WatchedWork watched(watcher);
            ASSERT_EQ(exportPattern(model, watchedPath, ui, defaultExportAnswers()), ExportOutcome::Written);
        }
        EXPECT_TRUE(watcher.saw(WorkStage::MakingPattern));
        EXPECT_TRUE(watcher.saw(WorkStage::WritingOutput));
        EXPECT_EQ(watcher.reports.back().done, watcher.reports.back().total);
        EXPECT_EQ(readAll(watchedPath), readAll(plainPath));
    }
}

TEST(StoppedExport, AStoppedPatternKeepsTheRecordsBeforeIt)
{
    AppState app;
    CardModel model(app, 160, 80);
    addSteps(model);
    model.generatePattern();
    std::vector<const PatternEdge*> records;
    for (const auto& edge : model.patternEdges)
        records.push_back(edge.get());
    std::vector<std::vector<PatternEdge*>> edgesOfPieces;
    for (const auto& piece : model.derivedFaces)
        edgesOfPieces.push_back(piece->edges);
    ASSERT_FALSE(records.empty());

    StoppingWatcher watcher(WorkStage::MakingPattern, 5);
    {
        WatchedWork watched(watcher);
        EXPECT_THROW(model.generatePattern(), WorkCancelled);
    }
    std::vector<const PatternEdge*> after;
    for (const auto& edge : model.patternEdges)
        after.push_back(edge.get());
    EXPECT_EQ(after, records);
    for (std::size_t i = 0; i < model.derivedFaces.size(); ++i)
        EXPECT_EQ(model.derivedFaces[i]->edges, edgesOfPieces[i]);
}
