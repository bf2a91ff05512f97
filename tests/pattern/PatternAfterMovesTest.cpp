// Moves, drags and scaling of the selection and the shift of a paste change
// the design without deriving its pieces. Whatever writes the pattern
// afterwards must still write the design as it stands: the same lines as a
// card read fresh from that design.

#include "editing/VertexEditing.h"
#include "editing/FaceOperations.h"
#include "support/PatternDesigns.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {

void selectFace(CardModel& model, std::size_t index)
{
    model.clearSelection();
    model.designFaces[index]->isSelected = true;
    model.collectSelection();
}

// The pattern of a new card holding copies of the model's faces.
std::vector<PatternSegment> freshPatternOf(const CardModel& model)
{
    AppState app;
    CardModel fresh(app);
    fresh.cardWidth = model.cardWidth;
    fresh.cardHeight = model.cardHeight;
    fresh.setGridSize(model.gridSize);
    for (const auto& face : model.designFaces)
        fresh.designFaces.push_back(std::make_unique<Face>(*face));
    fresh.rebuildStructure();
    return patternLinesOf(fresh);
}

struct Case {
    const char* name;
    std::function<void(CardModel&)> change;
};

TEST(PatternAfterMoves, IsThePatternOfTheDesignAsItStands)
{
    const Case cases[] = {
        {"keyboard moves", [](CardModel& m) {
             selectFace(m, 2);
             moveSelectionByKey(m, 10, 0, 0);
             moveSelectionByKey(m, 0, 10, 0);
         }},
        {"a handle drag not yet released", [](CardModel& m) {
             selectFace(m, 3);
             saveSelectionState(m);
             restoreSelectionState(m);
             moveSelection(m, 0, 0, 10);
         }},
        {"scaling", [](CardModel& m) {
             selectFace(m, 2);
             scaleSelection(m, 0.5);
         }},
        {"a paste in Select Faces", [](CardModel& m) {
             m.app().editMode = EditMode::SelectFaces;
             selectFace(m, 3);
             copySelection(m);
             pasteClipboard(m);
         }},
        {"a corner dragged and not yet dropped", [](CardModel& m) {
             const VertexRef corner{m.designFaces[2].get(), 0, 1};
             grabVertex(m, corner, false);
             moveVertex(m, corner, {40, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState app;
        const auto model = boxStepCard(app);
        const std::vector<PatternSegment> before = patternLinesOf(*model);
        c.change(*model);
        ASSERT_FALSE(model->structureIsCurrent());

        const std::vector<PatternSegment> after = patternLinesOf(*model);
        EXPECT_TRUE(model->structureIsCurrent());
        EXPECT_NE(after, before);
        EXPECT_EQ(after, freshPatternOf(*model));
    }
}

TEST(PatternAfterMoves, LeavesCurrentPiecesAsTheyAre)
{
    AppState app;
    const auto model = boxStepCard(app);
    const Face* firstPiece = model->derivedFaces.front().get();
    patternLinesOf(*model);
    // Nothing changed: the pieces are not derived again.
    EXPECT_EQ(model->derivedFaces.front().get(), firstPiece);

    // A move there and back leaves the design as derived.
    selectFace(*model, 2);
    moveSelection(*model, 10, 0, 0);
    moveSelection(*model, -10, 0, 0);
    EXPECT_TRUE(model->structureIsCurrent());
}

} // namespace
