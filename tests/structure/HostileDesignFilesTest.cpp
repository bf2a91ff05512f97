// Design files at the readers' limits that feed the clipper and the
// tessellator their worst cases: a comb of thousands of fine teeth, a fan of
// slivers from one corner, strips crossing on two planes a nanometre apart.
// Each is read and exported, or refused when read with the limit it passes;
// long single steps of the work (one tessellation, the last tessellation of
// the pieces, one piece of the pattern, the line collection) answer a stop.
// How long each takes is measured by bench/bench_hostile, never here.

#include "pattern/PatternGeneration.h"
#include "DesignGenerators.h"
#include "designfile/DesignFile.h"
#include "model/PatternEdge.h"
#include "model/PieceBudget.h"
#include "structure/StructureDerivation.h"
#include "model/WorkProgress.h"
#include "pattern/EdgeDataHolder.h"
#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace testing_support;

namespace {

struct FileCase {
    const char* name;
    std::function<std::unique_ptr<CardModel>(AppState&)> build;
    const char* refusal;  // empty: read
};

const FileCase kFiles[] = {
    {"a comb of 4,900 teeth 0.01 mm wide", [](AppState& app) { return bench_designs::comb(app, 4900); }, ""},
    {"250 such teeth along a square's right side and 250 along its top",
     [](AppState& app) { return bench_designs::combBothWays(app, 250); }, ""},
    {"1,200 such teeth along a square's right side and 1,200 along its top",
     [](AppState& app) { return bench_designs::combBothWays(app, 1200); }, "each cross more than 512 sides of thin faces"},
    {"a fan of 250 slivers from one corner", [](AppState& app) { return bench_designs::fanOfSlivers(app, 250); }, ""},
    {"a fan of 3,000 slivers from one corner", [](AppState& app) { return bench_designs::fanOfSlivers(app, 3000); },
     "each cross more than 512 sides of thin faces"},
    {"a fan of 250 slivers from corners 0.3 um apart",
     [](AppState& app) { return bench_designs::spreadFanOfSlivers(app, 250); }, ""},
    {"a fan of 3,000 slivers from corners 0.3 um apart",
     [](AppState& app) { return bench_designs::spreadFanOfSlivers(app, 3000); }, "each cross more than 512 sides of thin faces"},
    {"a crosshatch of 300 strips on planes a nanometre apart",
     [](AppState& app) { return bench_designs::crosshatch(app, 300); }, ""},
    {"a crosshatch of 1,000 strips on planes a nanometre apart",
     [](AppState& app) { return bench_designs::crosshatch(app, 1000); }, "each cross more than 512 sides of thin faces"},
    {"300 strips, each lying one followed by an upright one",
     [](AppState& app) { return bench_designs::interleavedCrosshatch(app, 300); }, ""},
};

double triangleArea(const std::vector<Triangle>& triangles)
{
    double area = 0.0;
    for (const Triangle& t : triangles)
        area += std::abs(twiceSignedArea(t)) / 2;
    return area;
}

std::unique_ptr<CardModel> writtenAndRead(const FileCase& c, AppState& app, RecordingUserInterface& ui,
                                          const QTemporaryDir& dir)
{
    const QString path = dir.filePath("design.vnl");
    EXPECT_TRUE(writeDesign(*c.build(app), path, ui));
    return readDesign(path, app, ui);
}

// Asks the work to stop at the first report that repeats the one before:
// one that came from within a step, not after it.
class StopWithinAStep : public ProgressWatcher {
public:
    explicit StopWithinAStep(WorkStage stage) : stage_(stage) {}

    bool stepsDone(WorkStage stage, std::size_t done, std::size_t total) override
    {
        const bool repeated = seen_ && stage == stage_ && stage == lastStage_ && done == lastDone_;
        seen_ = true;
        lastStage_ = stage;
        lastDone_ = done;
        stopped = stopped || repeated;
        (void)total;
        return !repeated;
    }
    bool stopped = false;

private:
    WorkStage stage_;
    bool seen_ = false;
    WorkStage lastStage_ = WorkStage::ReadingDesign;
    std::size_t lastDone_ = 0;
};

} // namespace

TEST(HostileDesignFiles, AreReadAndExportedOrRefusedWithTheLimit)
{
    QTemporaryDir dir;
    for (const FileCase& c : kFiles) {
        SCOPED_TRACE(c.name);
        AppState app;
        RecordingUserInterface ui;
        const std::unique_ptr<CardModel> model = writtenAndRead(c, app, ui, dir);
        if (*c.refusal != '\0') {
            EXPECT_EQ(model, nullptr);
            ASSERT_EQ(ui.messageDetails.size(), 1);
            EXPECT_TRUE(ui.messageDetails[0].contains(c.refusal)) << ui.messageDetails[0].toStdString();
            continue;
        }
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(ui.messages.isEmpty());
        // Each face's triangles cover just its area, as made turned or not.
        for (const auto& face : model->designFaces)
            EXPECT_NEAR(triangleArea(face->triangles), loopArea(*face), 1e-6 * (1 + loopArea(*face)));
        // The pieces tile the sheet; clipping rounds new corners to the
        // nanometre.
        double pieces = 0.0;
        double boundary = 0.0;
        for (const auto& piece : model->derivedFaces) {
            pieces += loopArea(*piece);
            boundary += perimeter(*piece);
        }
        EXPECT_NEAR(pieces, 2.0 * model->cardWidth * model->cardHeight, 1e-6 * boundary + 1e-6);

        generatePattern(*model);
        CEdgeDataHolder lines;
        lines.collectFromModel(*model);
        EXPECT_FALSE(lines.segments().empty());
        for (const auto& s : lines.segments())
            ASSERT_NE(s, nullptr);
    }
}

TEST(HostileDesignFiles, AStopWithinALongStepIsAnsweredAndLeavesTheStateSound)
{
    QTemporaryDir dir;
    AppState app;
    RecordingUserInterface ui;

    // Within the tessellation of the comb while it is read: nothing read.
    const QString path = dir.filePath("comb.vnl");
    ASSERT_TRUE(writeDesign(*bench_designs::comb(app, 4900), path, ui));
    {
        StopWithinAStep watcher(WorkStage::ReadingDesign);
        WatchedWork watched(watcher);
        EXPECT_THROW(readDesign(path, app, ui), WorkCancelled);
        EXPECT_TRUE(watcher.stopped);
    }

    // Within the last tessellation of the crosshatch's pieces: the pieces
    // derived before stay, the very same.
    auto crosshatch = bench_designs::crosshatch(app, 100);
    rebuildStructure(*crosshatch);
    std::vector<const Face*> before;
    for (const auto& piece : crosshatch->derivedFaces)
        before.push_back(piece.get());
    {
        StopWithinAStep watcher(WorkStage::DerivingPieces);
        WatchedWork watched(watcher);
        EXPECT_THROW(rebuildStructure(*crosshatch), WorkCancelled);
        EXPECT_TRUE(watcher.stopped);
    }
    std::vector<const Face*> after;
    for (const auto& piece : crosshatch->derivedFaces)
        after.push_back(piece.get());
    EXPECT_EQ(after, before);
    EXPECT_TRUE(structureIsCurrent(*crosshatch));

    // Within the comb's one piece of the pattern: the pattern before stays.
    auto comb = bench_designs::comb(app, 4900);
    generatePattern(*comb);
    const std::size_t records = comb->patternEdges.size();
    const PatternEdge* first = comb->patternEdges.front().get();
    {
        StopWithinAStep watcher(WorkStage::MakingPattern);
        WatchedWork watched(watcher);
        EXPECT_THROW(generatePatternOfPieces(*comb), WorkCancelled);
        EXPECT_TRUE(watcher.stopped);
    }
    EXPECT_EQ(comb->patternEdges.size(), records);
    EXPECT_EQ(comb->patternEdges.front().get(), first);

    // Within the line collection, at its first report after 256 records:
    // the lines added until then are whole.
    {
        struct StopAtOnce : ProgressWatcher {
            bool stepsDone(WorkStage, std::size_t, std::size_t) override { return false; }
        } atOnce;
        CEdgeDataHolder lines;
        {
            WatchedWork stopping(atOnce);
            EXPECT_THROW(lines.collectFromModel(*comb), WorkCancelled);
        }
        EXPECT_FALSE(lines.segments().empty());
        for (const auto& s : lines.segments())
            ASSERT_NE(s, nullptr);
        CEdgeDataHolder whole;
        whole.collectFromModel(*comb);
        EXPECT_LT(lines.segments().size(), whole.segments().size());
    }
}

TEST(HostileDesignFiles, ADerivationBeyondThePieceBudgetStopsWithoutTouchingThePieces)
{
    AppState app;
    auto model = bench_designs::crosshatch(app, 100);
    rebuildStructure(*model);
    const std::size_t pieces = model->derivedFaces.size();
    ASSERT_GT(pieces, 1000u);
    {
        PieceBudget budget(pieces);
        EXPECT_NO_THROW(structure::derivePieces(model->designFaces, model->cardWidth, model->cardHeight));
    }
    {
        PieceBudget budget(1000);
        EXPECT_THROW(structure::derivePieces(model->designFaces, model->cardWidth, model->cardHeight), TooManyPieces);
    }
    // Without a budget, as in the window, there is no bound.
    EXPECT_EQ(structure::derivePieces(model->designFaces, model->cardWidth, model->cardHeight).size(), pieces);
}
