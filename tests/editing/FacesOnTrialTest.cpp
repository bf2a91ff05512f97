// Faces on trial: shown in the design any number of times, then kept as one
// undo step or withdrawn leaving the design, its history, its pieces and the
// selection exactly as they were.

#include "editing/FacesOnTrial.h"

#include "support/ModelBuilders.h"
#include "support/StoppingWatcher.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

using testing_support::appendRect;
using testing_support::makeRect;

namespace {

// A box step of the given width and depth, centred across the card.
std::vector<std::unique_ptr<Face>> boxStep(double width, double depth)
{
    std::vector<std::unique_ptr<Face>> faces;
    faces.push_back(makeRect(PlaneKind::Horizontal, depth, -width / 2, 0, width / 2, depth));
    faces.push_back(makeRect(PlaneKind::Vertical, depth, -width / 2, 0, width / 2, depth));
    return faces;
}

// What a withdrawal must leave as it found it.
struct DesignTrace {
    std::size_t faces = 0;
    std::size_t pieces = 0;
    std::size_t undoSteps = 0;
    std::size_t redoSteps = 0;
    std::uint64_t state = 0;
    FacePositions selected;
    std::uint64_t oldestUndoState = 0;

    friend bool operator==(const DesignTrace&, const DesignTrace&) = default;
};

DesignTrace traceOf(const EditorState& editor)
{
    const CardModel& card = editor.card();
    return {card.designFaces.size(),  card.derivedFaces.size(),
            card.undoStack.size(),    card.redoStack.size(),
            card.designState(),       editor.selectedPositions(),
            card.undoStack.empty() ? 0 : card.undoStack.front()->designState};
}

} // namespace

class FacesOnTrialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.editMode = EditMode::SelectFaces;
        // One face of the user's, selected.
        Face& own = appendRect(card.card, PlaneKind::Vertical, 10, -50, 0, -30, 10);
        rebuildStructure(card.card);
        card.editor.setSelected(own, true);
        card.editor.collectSelection();
    }

    // A history full to its limit, with a redo step: a withdrawal that lost
    // the oldest step or the redo step would show.
    void fillHistory()
    {
        CardModel& model = card.card;
        for (std::size_t i = 0; i <= CardModel::kHistoryLimit; ++i) {
            card.editor.pushSnapshot();
            appendRect(model, PlaneKind::Horizontal, 5 + static_cast<double>(i), 40, 0, 50, 5);
        }
        undo(card);
    }

    static void undo(testing_support::NewCard& c)
    {
        c.card.undo(c.editor.selectedPositions(), [&c] { rebuildStructure(c.card); });
    }

    AppState app;
    testing_support::NewCard card{app, 160, 80};
};

TEST_F(FacesOnTrialTest, WithdrawnFacesLeaveNoTrace)
{
    for (const bool fullHistory : {false, true}) {
        SCOPED_TRACE(fullHistory ? "full history" : "short history");
        if (fullHistory)
            fillHistory();
        const DesignTrace before = traceOf(card.editor);
        {
            FacesOnTrial trial(card.editor);
            trial.show(boxStep(40, 20));
            EXPECT_EQ(card.card.designFaces.size(), before.faces + 2);
            EXPECT_TRUE(structureIsCurrent(card.card));
            EXPECT_GT(card.card.derivedFaces.size(), before.pieces);
            trial.show(boxStep(60, 30));
            EXPECT_EQ(card.card.designFaces.size(), before.faces + 2);
            EXPECT_TRUE(trial.showing());
            // Options that make nothing show nothing.
            trial.show({});
            EXPECT_EQ(card.card.designFaces.size(), before.faces);
            EXPECT_FALSE(trial.showing());
            trial.show(boxStep(60, 30));
            trial.withdraw();
        }
        EXPECT_EQ(traceOf(card.editor), before);
        EXPECT_TRUE(structureIsCurrent(card.card));
    }
}

TEST_F(FacesOnTrialTest, ADialogClosedWithoutKeepingWithdrawsOnItsOwn)
{
    const DesignTrace before = traceOf(card.editor);
    {
        FacesOnTrial trial(card.editor);
        trial.show(boxStep(40, 20));
    }
    EXPECT_EQ(traceOf(card.editor), before);
    {
        // Nothing shown, nothing taken.
        FacesOnTrial trial(card.editor);
        EXPECT_FALSE(trial.showing());
    }
    EXPECT_EQ(traceOf(card.editor), before);
}

TEST_F(FacesOnTrialTest, KeptFacesAreOneUndoStepSelected)
{
    const DesignTrace before = traceOf(card.editor);
    {
        FacesOnTrial trial(card.editor);
        trial.show(boxStep(40, 20));
        trial.show(boxStep(60, 30));
        trial.keep();
    }
    CardModel& model = card.card;
    ASSERT_EQ(model.designFaces.size(), before.faces + 2);
    EXPECT_EQ(card.editor.selectedPositions(), (FacePositions{before.faces, before.faces + 1}));
    EXPECT_EQ(model.undoStack.size(), before.undoSteps + 1);
    EXPECT_NE(model.designState(), before.state);
    // The kept faces are the last ones shown.
    EXPECT_DOUBLE_EQ(model.designFaces.back()->offset, 30);
    undo(card);
    EXPECT_EQ(model.designFaces.size(), before.faces);
    EXPECT_EQ(model.designState(), before.state);
}

// A stop while the second faces are derived leaves the first ones shown
// with their pieces; a withdrawal after it still leaves no trace.
TEST_F(FacesOnTrialTest, AStoppedShowKeepsTheFacesShownBefore)
{
    const DesignTrace before = traceOf(card.editor);
    FacesOnTrial trial(card.editor);
    trial.show(boxStep(40, 20));
    const std::size_t firstPieces = card.card.derivedFaces.size();
    {
        StoppingWatcher stopper(WorkStage::DerivingPieces, 1);
        WatchedWork watched(stopper);
        EXPECT_THROW(trial.show(boxStep(60, 30)), WorkCancelled);
        EXPECT_TRUE(stopper.stopped);
    }
    EXPECT_DOUBLE_EQ(card.card.designFaces.back()->offset, 20);
    EXPECT_TRUE(structureIsCurrent(card.card));
    EXPECT_EQ(card.card.derivedFaces.size(), firstPieces);
    trial.withdraw();
    EXPECT_EQ(traceOf(card.editor), before);
}
