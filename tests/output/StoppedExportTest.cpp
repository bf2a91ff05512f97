// An export the user stops (the window's Cancel, Ctrl+C in a terminal)
// writes nothing: no file where there was none, an earlier file byte for
// byte as it was, no temporary file left beside it, and nothing said.

#include "pattern/PatternGeneration.h"
#include "model/AppState.h"
#include "model/AtomicFileWrite.h"
#include "model/CardModel.h"
#include "model/WorkProgress.h"
#include "output/PatternExport.h"
#include "support/ExportAnswers.h"
#include "support/FileBytes.h"
#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"
#include "support/StoppedWrites.h"
#include "support/StoppingWatcher.h"
#include "structure/StructureDerivation.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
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
            testing_support::NewCard modelMade(app, 160, 80);
            CardModel& model = modelMade.card;
            addSteps(model);
            // Pieces left behind by the faces added: the export derives first.
            if (c.stage != WorkStage::DerivingPieces)
                rebuildStructure(model);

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
        testing_support::NewCard modelMade(app, 160, 80);
        CardModel& model = modelMade.card;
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
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    addSteps(model);
    generatePattern(model);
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
        EXPECT_THROW(generatePattern(model), WorkCancelled);
    }
    std::vector<const PatternEdge*> after;
    for (const auto& edge : model.patternEdges)
        after.push_back(edge.get());
    EXPECT_EQ(after, records);
    for (std::size_t i = 0; i < model.derivedFaces.size(); ++i)
        EXPECT_EQ(model.derivedFaces[i]->edges, edgesOfPieces[i]);
}

namespace {

// Every output the exporter and the window write, the files for cutting
// machines with perforated folds (many short paths) and with scored ones.
struct FormatCase {
    const char* file;
    bool cuttingMachineSvg;
    FoldTreatment folds;
};

const FormatCase kFormats[] = {
    {"p.svg", false, FoldTreatment::Score},     {"p.dxf", false, FoldTreatment::Score},
    {"p.eps", false, FoldTreatment::Score},     {"p.bmp", false, FoldTreatment::Score},
    {"p.pdf", false, FoldTreatment::Score},     {"p.plt", false, FoldTreatment::Perforate},
    {"m.svg", true, FoldTreatment::Score},      {"m.svg", true, FoldTreatment::Perforate},
};

PatternOutputQuestions answersFor(const FormatCase& format)
{
    PatternOutputQuestions ask = defaultExportAnswers();
    ask.cuttingMachineSvg = format.cuttingMachineSvg;
    CuttingOptions cutting;
    cutting.folds = format.folds;
    cutting.perforationCut = 2;
    ask.cutting = [cutting] { return std::optional<CuttingOptions>(cutting); };
    return ask;
}

// A fresh design whose pieces are not derived yet, so that one export goes
// through every stage: deriving, the pattern, the output, the file.
ExportOutcome exportFreshDesign(const QString& path, const FormatCase& format, ProgressWatcher* watcher,
                                RecordingUserInterface& ui)
{
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    addSteps(model);
    if (!watcher)
        return exportPattern(model, path, ui, answersFor(format));
    WatchedWork watched(*watcher);
    return exportPattern(model, path, ui, answersFor(format));
}

// The PDF writer stamps the time and a fresh document id into each file;
// the other formats are the same bytes every time.
bool sameFile(const QByteArray& written, const QByteArray& expected, const char* file)
{
    if (QByteArray(file).endsWith(".pdf"))
        return written.size() == expected.size() && written.startsWith("%PDF-") &&
               written.trimmed().endsWith("%%EOF");
    return written == expected;
}

} // namespace

// A stop at each report an export makes, one run each: up to the last one,
// which comes right before the new file replaces the old, the export is
// cancelled and the earlier file stays byte for byte, with no temporary
// file beside it; with no report left to stop at, the whole new file is
// there.
TEST(StoppedExport, AStopAtAnyReportKeepsTheEarlierFileAndNoneAfterTheLastLetsTheWholeFileIn)
{
    // The PDF page's texts need the fonts, which an application object
    // makes available; this suite has none of its own.
    static int argc = 1;
    static char name[] = "output_tests";
    static char* argv[] = {name, nullptr};
    std::optional<QGuiApplication> fonts;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        fonts.emplace(argc, argv);
    }
    for (const FormatCase& format : kFormats) {
        SCOPED_TRACE(std::string(format.file) + (format.folds == FoldTreatment::Perforate ? " perforated" : ""));
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(format.file));
        RecordingUserInterface ui;
        ASSERT_EQ(exportFreshDesign(path, format, nullptr, ui), ExportOutcome::Written);
        const QByteArray whole = readAll(path);

        StoppingWatcher seen;
        ASSERT_EQ(exportFreshDesign(dir.filePath(QStringLiteral("seen-") + format.file), format, &seen, ui),
                  ExportOutcome::Written);
        // Every stage reports: the output as it is made, then the file.
        for (const WorkStage stage : {WorkStage::DerivingPieces, WorkStage::MakingPattern, WorkStage::WritingOutput,
                                      WorkStage::WritingFile})
            EXPECT_TRUE(seen.saw(stage)) << "no report of stage " << static_cast<int>(stage);
        ASSERT_FALSE(seen.reports.empty());
        EXPECT_EQ(seen.reports.back().stage, WorkStage::WritingFile);
        EXPECT_EQ(seen.reports.back().done, seen.reports.back().total);

        const QByteArray earlier("the earlier file, which must stay as it is\n");
        for (std::size_t count = 1; count <= seen.reports.size() + 1; ++count) {
            SCOPED_TRACE("stopped at report " + std::to_string(count) + " of " +
                         std::to_string(seen.reports.size()));
            ASSERT_NO_FATAL_FAILURE(writeAll(path, earlier));
            StoppingWatcher watcher = StoppingWatcher::atReport(count);
            const ExportOutcome outcome = exportFreshDesign(path, format, &watcher, ui);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                      QStringList({QString::fromLatin1(format.file), QStringLiteral("seen-") + format.file}));
            if (count <= seen.reports.size()) {
                EXPECT_TRUE(watcher.stopped);
                EXPECT_EQ(outcome, ExportOutcome::Cancelled);
                EXPECT_EQ(readAll(path), earlier);
            } else {
                EXPECT_FALSE(watcher.stopped);
                EXPECT_EQ(outcome, ExportOutcome::Written);
                EXPECT_TRUE(sameFile(readAll(path), whole, format.file));
            }
        }
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
    }
}

// A file of megabytes (a large bitmap) goes out in pieces with a report
// between them, so that a stop is noticed long before the last byte; a stop
// at any of them, or at the last look before the old file is replaced,
// keeps the old file.
TEST(StoppedExport, ALargeFileGoesOutInPiecesAndAStopBetweenThemKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.bmp"));
    QByteArray bytes(3 * 1024 * 1024 + 12345, 'x');
    bytes[0] = 'B';

    StoppingWatcher seen;
    {
        WatchedWork watched(seen);
        ASSERT_TRUE(writeFileAtomically(path, bytes));
    }
    ASSERT_EQ(readAll(path), bytes);
    // Three reports between the four pieces, then the last look.
    ASSERT_EQ(seen.reports.size(), 4u);
    for (const StoppingWatcher::Report& report : seen.reports) {
        EXPECT_EQ(report.stage, WorkStage::WritingFile);
        EXPECT_EQ(report.total, static_cast<std::size_t>(bytes.size()));
    }

    expectEachStopKeepsTheEarlierFile(path, seen.reports.size(), [&] { writeFileAtomically(path, bytes); });
}
