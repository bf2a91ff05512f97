// Moves, drags and scaling of the selection and the shift of a paste change
// the design without deriving its pieces. Whatever writes the pattern
// afterwards must still write the design as it stands: the same lines as a
// card read fresh from that design.

#include "editing/VertexEditing.h"
#include "editing/FaceOperations.h"
#include "support/PatternDesigns.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {

void selectFace(EditorState& editor, std::size_t index)
{
    editor.clearSelection();
    editor.setSelected(*editor.card().designFaces[index], true);
    editor.collectSelection();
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
    rebuildStructure(fresh);
    return patternLinesOf(fresh);
}

struct Case {
    const char* name;
    std::function<void(EditorState&)> change;
};

TEST(PatternAfterMoves, IsThePatternOfTheDesignAsItStands)
{
    const Case cases[] = {
        {"keyboard moves", [](EditorState& mEditor) {
             selectFace(mEditor, 2);
             moveSelectionByKey(mEditor, 10, 0, 0);
             moveSelectionByKey(mEditor, 0, 10, 0);
         }},
        {"a handle drag not yet released", [](EditorState& mEditor) {
             selectFace(mEditor, 3);
             saveSelectionState(mEditor);
             restoreSelectionState(mEditor);
             moveSelection(mEditor, 0, 0, 10);
         }},
        {"scaling", [](EditorState& mEditor) {
             selectFace(mEditor, 2);
             scaleSelection(mEditor, 0.5);
         }},
        {"a paste in Select Faces", [](EditorState& mEditor) {
             mEditor.card().app().editMode = EditMode::SelectFaces;
             selectFace(mEditor, 3);
             copySelection(mEditor);
             pasteClipboard(mEditor);
         }},
        {"a corner dragged and not yet dropped", [](EditorState& mEditor) {
             const VertexRef corner{mEditor.card().designFaces[2].get(), 0, 1};
             grabVertex(mEditor, corner, false);
             moveVertex(mEditor.card(), corner, {40, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState app;
        const auto model = boxStepCard(app);
        EditorState editor(*model);
        const std::vector<PatternSegment> before = patternLinesOf(*model);
        c.change(editor);
        ASSERT_FALSE(structureIsCurrent(*model));

        const std::vector<PatternSegment> after = patternLinesOf(*model);
        EXPECT_TRUE(structureIsCurrent(*model));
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
    EditorState editor(*model);
    selectFace(editor, 2);
    moveSelection(editor, 10, 0, 0);
    moveSelection(editor, -10, 0, 0);
    EXPECT_TRUE(structureIsCurrent(*model));
}

} // namespace
