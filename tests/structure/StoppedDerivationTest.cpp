// Deriving the pieces can be stopped by the one watching it (the window's
// Cancel). A stopped derivation leaves the pieces it would have replaced;
// a change whose derivation was stopped is withdrawn whole, with its undo
// step, and a stopped undo or redo leaves the design and both stacks.

#include "editing/DesignHistory.h"
#include "editing/FacesFromOutlines.h"
#include "editing/FaceOperations.h"
#include "model/WorkProgress.h"
#include "support/ModelBuilders.h"
#include "support/StoppingWatcher.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace testing_support;

namespace {

constexpr PlaneKind V = PlaneKind::Vertical;
constexpr PlaneKind H = PlaneKind::Horizontal;

// A card with steps on several planes, its structure derived, with one
// change undone so that there is a redo step to keep.
std::unique_ptr<NewCard> designedCard(AppState& app)
{
    auto made = std::make_unique<NewCard>(app, 160, 80);
    CardModel* model = &made->card;
    for (int i = 0; i < 4; ++i) {
        const double x = -70 + 35 * i;
        appendRect(*model, H, 20 + 5 * i, x, 0, x + 25, 20 + 5 * i);
        appendRect(*model, V, 20 + 5 * i, x, -20 - 5 * i, x + 25, 0);
    }
    rebuildStructure(*model);
    made->editor.pushSnapshot();
    appendRect(*model, V, 60, -10, 0, 10, 10);
    rebuildStructure(*model);
    undo(made->editor);
    return made;
}

// The design face at `index` selected in the Select Faces mode, as a click
// on it selects it.
void selectFace(EditorState& editor, std::size_t index)
{
    editor.card().app().editMode = EditMode::SelectFaces;
    editor.setSelected(*editor.card().designFaces[index], true);
    editor.collectSelection();
}

std::vector<const Face*> piecesOf(const CardModel& model)
{
    std::vector<const Face*> pieces;
    for (const auto& piece : model.derivedFaces)
        pieces.push_back(piece.get());
    return pieces;
}

// What a test compares before and after: the design, its history and the
// very pieces (by address, so a derivation made anew would show).
struct ModelState {
    std::size_t faces;
    std::uint64_t designState;
    std::size_t undo;
    std::size_t redo;
    std::vector<const Face*> pieces;
    bool current;

    explicit ModelState(const CardModel& m)
        : faces(m.designFaces.size()), designState(m.designState()), undo(m.undoStack.size()),
          redo(m.redoStack.size()), pieces(piecesOf(m)), current(structureIsCurrent(m))
    {
    }
    bool operator==(const ModelState&) const = default;
};

} // namespace

TEST(StoppedDerivation, StoppedAtAnyFaceKeepsThePiecesItWouldHaveReplaced)
{
    for (const std::size_t step : {std::size_t{1}, std::size_t{5}, std::size_t{10}}) {
        SCOPED_TRACE("stopped after face " + std::to_string(step));
        AppState app;
        auto modelMade = designedCard(app);
        CardModel* model = &modelMade->card;
        // A face moved without deriving, as a drag leaves it.
        model->designFaces[3]->offset += 10;
        const std::vector<const Face*> before = piecesOf(*model);

        StoppingWatcher watcher(WorkStage::DerivingPieces, step);
        {
            WatchedWork watched(watcher);
            EXPECT_THROW(rebuildStructure(*model), WorkCancelled);
        }
        EXPECT_TRUE(watcher.stopped);
        EXPECT_EQ(watcher.reports.back().total, model->designFaces.size());
        EXPECT_EQ(piecesOf(*model), before);
        EXPECT_FALSE(structureIsCurrent(*model));

        // Unwatched, the same derivation then runs through.
        rebuildStructure(*model);
        EXPECT_TRUE(structureIsCurrent(*model));
    }
}

TEST(StoppedDerivation, AWatcherThatLetsItRunSeesEveryFaceAndChangesNothing)
{
    AppState app;
    auto watchedModelMade = designedCard(app);
    CardModel* watchedModel = &watchedModelMade->card;
    auto plainModelMade = designedCard(app);
    CardModel* plainModel = &plainModelMade->card;
    StoppingWatcher watcher;
    {
        WatchedWork watched(watcher);
        rebuildStructure(*watchedModel);
    }
    rebuildStructure(*plainModel);
    ASSERT_EQ(watcher.reports.size(), watchedModel->designFaces.size());
    for (std::size_t i = 0; i < watcher.reports.size(); ++i)
        EXPECT_EQ(watcher.reports[i].done, i + 1);
    ASSERT_EQ(watchedModel->derivedFaces.size(), plainModel->derivedFaces.size());
    for (std::size_t i = 0; i < plainModel->derivedFaces.size(); ++i)
        EXPECT_EQ(faceArea(*watchedModel->derivedFaces[i]), faceArea(*plainModel->derivedFaces[i]));
}

TEST(StoppedDerivation, AChangeWhoseDerivationIsStoppedIsWithdrawnWithItsUndoStep)
{
    struct Case {
        const char* name;
        std::function<void(EditorState&)> change;
    };
    const Case cases[] = {
        // A closing click: the new face alone is inserted into the pieces.
        {"closing click",
         [](EditorState& mEditor) {
             mEditor.card().app().editMode = EditMode::Rectangle;
             mEditor.editPlaneKind = V;
             mEditor.editPlaneOffset = 50;
             setInputFromSheet(mEditor, {{-20, 0}, {20, 0}, {20, 10}, {-20, 10}});
             closeInput(mEditor);
         }},
        // Deleting a face derives the whole design again.
        {"delete",
         [](EditorState& mEditor) {
             selectFace(mEditor, 4);
             deleteSelection(mEditor);
         }},
        {"change of order",
         [](EditorState& mEditor) {
             selectFace(mEditor, 2);
             reorderSelection(mEditor, OrderChange::Top);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState app;
        auto modelMade = designedCard(app);
        CardModel* model = &modelMade->card;
        const ModelState before(*model);
        ASSERT_TRUE(before.current);
        ASSERT_EQ(before.redo, 1u);

        StoppingWatcher watcher(WorkStage::DerivingPieces, 0);
        {
            WatchedWork watched(watcher);
            EXPECT_THROW(c.change(modelMade->editor), WorkCancelled);
        }
        ASSERT_TRUE(watcher.stopped);
        withdrawUnderivedChange(modelMade->editor);

        EXPECT_EQ(ModelState(*model), before);
        // The redo step of before the change is back; redoing it brings the
        // change undone earlier, not the stopped one.
        redo(modelMade->editor);
        EXPECT_EQ(model->designFaces.size(), before.faces + 1);
        EXPECT_EQ(model->designFaces.back()->offset, 60);
    }
}

TEST(StoppedDerivation, WithdrawingLeavesADesignWhosePiecesAreCurrentAlone)
{
    AppState app;
    auto modelMade = designedCard(app);
    CardModel* model = &modelMade->card;
    const ModelState before(*model);
    withdrawUnderivedChange(modelMade->editor);
    EXPECT_EQ(ModelState(*model), before);
}

TEST(StoppedDerivation, StoppedUndoAndRedoLeaveTheDesignAndBothStacks)
{
    struct Case {
        const char* name;
        bool undo;
    };
    for (const Case& c : {Case{"undo", true}, Case{"redo", false}}) {
        SCOPED_TRACE(c.name);
        AppState app;
        auto modelMade = designedCard(app);
        CardModel* model = &modelMade->card;
        if (c.undo)
            redo(modelMade->editor);  // one undo step, no redo step
        const ModelState before(*model);
        ASSERT_TRUE(before.current);

        StoppingWatcher watcher(WorkStage::DerivingPieces, 3);
        {
            WatchedWork watched(watcher);
            EXPECT_THROW(c.undo ? undo(modelMade->editor) : redo(modelMade->editor), WorkCancelled);
        }
        ASSERT_TRUE(watcher.stopped);
        EXPECT_EQ(ModelState(*model), before);
        // Nothing is left for the window to withdraw.
        withdrawUnderivedChange(modelMade->editor);
        EXPECT_EQ(ModelState(*model), before);
        // And the step still works when let run.
        c.undo ? undo(modelMade->editor) : redo(modelMade->editor);
        EXPECT_EQ(model->designFaces.size(), c.undo ? before.faces - 1 : before.faces + 1);
    }
}
