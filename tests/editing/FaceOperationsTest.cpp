/*
 * Exercises the selection operations on a card model without a view: move, save and restore,
 * clear, copy, cut, delete, paste, reorder and scale. Most cases build a fresh 160 by 80 NewCard,
 * whose design list already holds the two card-sheet faces, so face counts start at 2. Faces are
 * appended with appendRect and marked with setSelected, and collectSelection must run before an
 * operation so the selected list and bounding box are filled. The undo stack size shows which
 * operations record a step: move and copy record none, and the others record exactly one.
 */
#include "editing/FaceOperations.h"
#include "editing/DesignHistory.h"
#include "support/ModelBuilders.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

using Names = std::vector<std::string>;

// Each coordinate must match within 1e-9, which leaves room for rounding in the sheet-to-model
// transform.
void expectNear(const Point3d& actual, const Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Maps every point of every loop into model space with sheetToModel at 90, so a move can be
// checked as a plain 3D shift of each point.
std::vector<Point3d> designPosePoints(const Face& face)
{
    std::vector<Point3d> points;
    for (const auto& loop : face.loops)
        for (const Point2d& p : loop->points)
            points.push_back(face.sheetToModel(p, 90));
    return points;
}

// The smallest and largest sheet x of the face's loops.
std::pair<double, double> xRange(const Face& face)
{
    // The ±1e300 start lets the first point replace both ends. A face without points returns this
    // inverted pair.
    std::pair<double, double> range{1e300, -1e300};
    for (const auto& loop : face.loops)
        for (const Point2d& p : loop->points)
            range = {std::min(range.first, p.x), std::max(range.second, p.x)};
    return range;
}

class FaceOperations : public testing::Test {
protected:
    // The face is only marked selected. Callers still run collectSelection before any operation
    // that reads the selection.
    Face& addSelected(PlaneKind kind, double offset, double x0, double y0, double x1, double y1)
    {
        Face& face = appendRect(model, kind, offset, x0, y0, x1, y1);
        editor.setSelected(face, true);
        return face;
    }

    AppState app;
    // The fixture model is shared by the tests that do not loop over cases. The looping tests
    // build their own card for each case.
    testing_support::NewCard modelMade{app, 160, 80};
    CardModel& model = modelMade.card;
    EditorState& editor = modelMade.editor;
};

TEST_F(FaceOperations, MoveShiftsTheSelectionInSpaceWithoutAnUndoStep)
{
    // by is the model-space shift. offsetChange is how much of that shift moves the face's plane:
    // the y part for a vertical face and the z part for a horizontal one. The other axes move the
    // outline within its sheet.
    struct Case {
        PlaneKind kind;
        Point3d by;
        double offsetChange;
    };
    const Case cases[] = {
        {PlaneKind::Vertical, {5, 0, 0}, 0},   {PlaneKind::Vertical, {0, 5, 0}, 5},
        {PlaneKind::Vertical, {0, 0, -5}, 0},  {PlaneKind::Horizontal, {-5, 0, 0}, 0},
        {PlaneKind::Horizontal, {0, -5, 0}, 0}, {PlaneKind::Horizontal, {0, 0, 5}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " by " << c.by.x << "," << c.by.y << ","
                                        << c.by.z);
        // A fresh card for each case keeps offsets, selection and the undo stack from leaking
        // between cases.
        AppState state;
        testing_support::NewCard mMade(state, 160, 80);
        CardModel& m = mMade.card;
        EditorState& mEditor = mMade.editor;
        const double start = 20;
        Face& face = appendRect(m, c.kind, start, 0, 0, 10, 10);
        mEditor.setSelected(face, true);
        mEditor.collectSelection();
        const std::vector<Point3d> before = designPosePoints(face);
        // The box minimum is recorded so the check below can show the selection box moves with the
        // faces.
        const Point3d boxBefore = mEditor.selectionMin;

        moveSelection(mEditor, c.by.x, c.by.y, c.by.z);

        EXPECT_EQ(face.offset, start + c.offsetChange);
        const std::vector<Point3d> after = designPosePoints(face);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            expectNear(after[i], {before[i].x + c.by.x, before[i].y + c.by.y, before[i].z + c.by.z});
        expectNear(mEditor.selectionMin, {boxBefore.x + c.by.x, boxBefore.y + c.by.y, boxBefore.z + c.by.z});
        // The triangles went with the outline.
        EXPECT_DOUBLE_EQ(triangleArea(face), 100.0);
        // The rectangle's left edge starts at sheet x 0, and only an x shift moves it, so
        // afterwards it equals by.x.
        EXPECT_EQ(xRange(face).first, c.by.x);
        EXPECT_TRUE(m.undoStack.empty());
    }
}

TEST_F(FaceOperations, DragStepsStartFromTheSavedStateAndDoNotAccumulate)
{
    Face& face = addSelected(PlaneKind::Vertical, 30, 0, 0, 10, 10);
    const std::vector<Point2d> start = face.loops[0].points;
    editor.collectSelection();

    // One save can be restored many times. Each drag step restores first and then applies the
    // whole offset since the press.
    saveSelectionState(editor);
    moveSelection(editor, 0, 10, 0);
    restoreSelectionState(editor);
    EXPECT_EQ(face.offset, 30);
    EXPECT_EQ(face.loops[0].points, start);

    moveSelection(editor, 0, 5, 0);
    restoreSelectionState(editor);
    moveSelection(editor, 0, 5, 0);
    EXPECT_EQ(face.offset, 35);  // not 40: the second step started from the save
}

TEST_F(FaceOperations, ClearSelectionUnmarksEveryFaceButKeepsTheBox)
{
    addSelected(PlaneKind::Vertical, 30, 0, 0, 10, 10);
    addSelected(PlaneKind::Horizontal, 20, 0, 0, 10, 10);
    editor.collectSelection();
    // The box minimum and anchor are recorded before clearing so they can be compared afterwards.
    const Point3d min = editor.selectionMin;
    const Point3d anchor = editor.selectionAnchor;

    editor.clearSelection();

    EXPECT_TRUE(editor.selectedFaces.empty());
    EXPECT_TRUE(std::none_of(model.designFaces.begin(), model.designFaces.end(),
                             [this](const auto& face) { return editor.isSelected(*face); }));
    EXPECT_EQ(editor.selectionMin, min);
    EXPECT_EQ(editor.selectionAnchor, anchor);
}

TEST_F(FaceOperations, CopyReplacesTheClipboardWithIndependentCopiesAndNoUndoStep)
{
    // A stale clipboard entry shows that copying replaces the clipboard rather than appending to
    // it.
    editor.clipboardFaces.push_back(makeRect(PlaneKind::Vertical, 5, 0, 0, 1, 1));
    Face& low = addSelected(PlaneKind::Vertical, 30, 0, 0, 10, 10);
    // An unselected face sits between the two selected ones. The clipboard must hold only the
    // selected faces, in design order: offset 30, then 20.
    appendRect(model, PlaneKind::Vertical, 40, 20, 0, 30, 10);
    addSelected(PlaneKind::Horizontal, 20, 40, 0, 50, 10);
    editor.collectSelection();

    copySelection(editor);

    ASSERT_EQ(editor.clipboardFaces.size(), 2u);
    EXPECT_EQ(editor.clipboardFaces[0]->offset, 30);
    EXPECT_EQ(editor.clipboardFaces[1]->offset, 20);
    // 2 sheet faces plus 3 appended faces is 5, so copying added nothing to the design.
    EXPECT_EQ(model.designFaces.size(), 5u);
    EXPECT_TRUE(model.undoStack.empty());

    const std::vector<Point2d> copied = low.loops[0].points;
    // Changing the original after the copy must leave the clipboard copy as it was.
    low.loops[0].points[0] = {-50, -50};
    EXPECT_EQ(editor.clipboardFaces[0]->loops[0].points, copied);

    // Copying nothing keeps what the clipboard holds.
    editor.clearSelection();
    copySelection(editor);
    EXPECT_EQ(editor.clipboardFaces.size(), 2u);
}

TEST_F(FaceOperations, CutMovesTheSelectionToTheClipboardInOneUndoStep)
{
    // The kept face is appended first, so after the cut the design list is base, back, kept.
    Face& kept = appendRect(model, PlaneKind::Vertical, 40, 20, 0, 30, 10);
    addSelected(PlaneKind::Vertical, 30, 0, 0, 10, 10);
    editor.collectSelection();

    cutSelection(editor);

    ASSERT_EQ(editor.clipboardFaces.size(), 1u);
    EXPECT_EQ(editor.clipboardFaces[0]->offset, 30);
    ASSERT_EQ(model.designFaces.size(), 3u);
    EXPECT_EQ(model.designFaces.back().get(), &kept);
    EXPECT_TRUE(editor.selectedFaces.empty());
    EXPECT_EQ(model.undoStack.size(), 1u);

    // Undo puts the cut face back, which brings the count from 3 to 4.
    undo(editor);
    EXPECT_EQ(model.designFaces.size(), 4u);
}

TEST_F(FaceOperations, DeleteRemovesTheSelectionAndRebuildsEvenWhenNothingIsSelected)
{
    struct Case {
        const char* name;
        bool select;
        std::size_t facesLeft;
    };
    for (const Case& c : {Case{"selection", true, 3}, Case{"nothing selected", false, 4}}) {
        SCOPED_TRACE(c.name);
        AppState state;
        testing_support::NewCard mMade(state, 160, 80);
        CardModel& m = mMade.card;
        EditorState& mEditor = mMade.editor;
        appendRect(m, PlaneKind::Vertical, 40, 20, 0, 30, 10);
        // The second face is selected only in the "selection" case. In the other case
        // collectSelection finds nothing.
        mEditor.setSelected(appendRect(m, PlaneKind::Vertical, 30, 0, 0, 10, 10), c.select);
        mEditor.collectSelection();
        rebuildStructure(m);
        const std::size_t piecesBefore = m.derivedFaces.size();
        // Emptying the derived pieces shows that deleteSelection rebuilds them even when it
        // removes no face. There are fewer pieces than before only when a face was deleted.
        m.derivedFaces.clear();

        deleteSelection(mEditor);

        EXPECT_EQ(m.designFaces.size(), c.facesLeft);
        EXPECT_TRUE(mEditor.selectedFaces.empty());
        // Even an empty delete records one undo step.
        EXPECT_EQ(m.undoStack.size(), 1u);
        EXPECT_EQ(m.derivedFaces.empty(), false);
        EXPECT_EQ(m.derivedFaces.size() < piecesBefore, c.select);
    }
}

TEST_F(FaceOperations, PasteAddsSelectedCopiesOneGridStepToTheRight)
{
    // A 5 mm grid sets the paste shift, so a copy of x 0..10 lands at 5..15.
    model.setGridSize(5);
    Face& original = addSelected(PlaneKind::Vertical, 30, 0, 0, 10, 10);
    editor.collectSelection();
    copySelection(editor);

    for (std::size_t paste = 1; paste <= 2; ++paste) {
        SCOPED_TRACE(paste);
        // Each paste adds one face and one undo step, and leaves only the new copy selected.
        pasteClipboard(editor);

        ASSERT_EQ(model.designFaces.size(), 3 + paste);
        Face& copy = *model.designFaces.back();
        EXPECT_EQ(editor.selectedFaces, std::vector<Face*>{&copy});
        EXPECT_TRUE(editor.isSelected(copy));
        EXPECT_EQ(copy.offset, 30);
        EXPECT_EQ(xRange(copy), (std::pair{5.0, 15.0}));
        EXPECT_EQ(model.undoStack.size(), paste);
        EXPECT_EQ(editor.clipboardFaces.size(), 1u);
        // The clipboard itself stays at 0..10, so every paste lands at the same 5..15 instead of
        // stepping further right.
        EXPECT_EQ(xRange(*editor.clipboardFaces[0]), (std::pair{0.0, 10.0}));
    }
    EXPECT_FALSE(editor.isSelected(original));
    EXPECT_FALSE(editor.isSelected(*model.designFaces[3]));
    EXPECT_EQ(xRange(*model.designFaces[3]), (std::pair{5.0, 15.0}));  // stacked, not shifted twice
}

TEST_F(FaceOperations, PasteDropsClipboardFacesWithoutArea)
{
    // Three collinear points enclose no area, so only the rectangle is pasted: 2 sheet faces plus
    // 1 is 3.
    editor.clipboardFaces.push_back(makeFace(PlaneKind::Vertical, 30, {{0, 0}, {5, 0}, {10, 0}}));
    editor.clipboardFaces.push_back(makeRect(PlaneKind::Vertical, 30, 0, 0, 10, 10));

    pasteClipboard(editor);

    ASSERT_EQ(model.designFaces.size(), 3u);
    EXPECT_EQ(editor.selectedFaces, std::vector<Face*>{model.designFaces.back().get()});
    EXPECT_EQ(model.undoStack.size(), 1u);
}

// A design of named faces: "base" and "back" are the card sheet, and a name
// that starts with S is selected.
class NamedDesign {
public:
    // Builds the model directly instead of using a NewCard. "base" and "back" become the sheet
    // faces, and every other name becomes a 5 by 5 vertical rectangle at depth 10. Each rectangle
    // sits 10 to the right of the one before, starting at x -80. Every name must be non-empty,
    // because its first letter is read.
    explicit NamedDesign(const Names& names)
    {
        model.cardWidth = 160;
        model.cardHeight = 80;
        double left = -80;
        for (const std::string& name : names) {
            std::unique_ptr<Face> face = name == "base"   ? makeBaseFace(80, 80)
                                         : name == "back" ? makeBackFace(80, 80)
                                                          : makeRect(PlaneKind::Vertical, 10, left, 0, left + 5, 5);
            editor.setSelected(*face, name.front() == 'S');
            // Keyed by face pointer, so order() can read the names back in whatever order an
            // operation leaves the list.
            names_[face.get()] = name;
            model.designFaces.push_back(std::move(face));
            left += 10;
        }
        editor.collectSelection();
    }

    // at() throws for a face that was not built here, so an operation that swaps in new face
    // objects fails loudly.
    Names order() const
    {
        Names result;
        for (const auto& face : model.designFaces)
            result.push_back(names_.at(face.get()));
        return result;
    }

    AppState app;
    CardModel model{app};
    EditorState editor{model};

private:
    std::map<const Face*, std::string> names_;
};

TEST(ReorderSelection, MovesTheSelectionAsOneBlock)
{
    const Names example{"base", "back", "A", "B", "S1", "C", "S2", "D", "E"};
    struct Case {
        const char* name;
        Names design;
        OrderChange change;
        Names expected;
    };
    // The selected faces close up into one block. Up puts the block after the first unselected
    // face beyond the last selected one: in A B S1 C S2 D E, that face is D, giving A B C D S1 S2
    // E. Down puts the block before the last unselected face ahead of the first selected one,
    // which is B. Top moves the block to the end of the list, and Bottom moves it to just after
    // the card sheet. When no face qualifies, the order stays as it was.
    const Case cases[] = {
        {"top", example, OrderChange::Top, {"base", "back", "A", "B", "C", "D", "E", "S1", "S2"}},
        {"up", example, OrderChange::Up, {"base", "back", "A", "B", "C", "D", "S1", "S2", "E"}},
        {"down", example, OrderChange::Down, {"base", "back", "A", "S1", "S2", "B", "C", "D", "E"}},
        {"bottom", example, OrderChange::Bottom, {"base", "back", "S1", "S2", "A", "B", "C", "D", "E"}},
        {"up from the top", {"base", "back", "A", "S1"}, OrderChange::Up, {"base", "back", "A", "S1"}},
        // Only a face beyond the whole selection counts, not one inside it.
        {"up with the last face selected", {"base", "back", "S1", "A", "S2"}, OrderChange::Up,
         {"base", "back", "S1", "A", "S2"}},
        // A design file may hold faces before the card sheet.
        {"down from the first face", {"S1", "A", "S2", "base", "back"}, OrderChange::Down,
         {"S1", "A", "S2", "base", "back"}},
        // Under the card sheet the faces would be covered where they meet it.
        {"down onto the card sheet", {"base", "back", "S1", "A"}, OrderChange::Down, {"base", "back", "S1", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NamedDesign design(c.design);
        CardModel& m = design.model;
        EditorState& mEditor = design.editor;
        const std::vector<Face*> selected = mEditor.selectedFaces;

        reorderSelection(mEditor, c.change);

        EXPECT_EQ(design.order(), c.expected);
        // One undo step is recorded even in the cases where the order does not change.
        EXPECT_EQ(m.undoStack.size(), 1u);
        EXPECT_FALSE(m.derivedFaces.empty());
        // Still selected, listed in their new order, ready for the next step.
        std::vector<Face*> inNewOrder;
        for (const auto& face : m.designFaces)
            if (mEditor.isSelected(*face))
                inNewOrder.push_back(face.get());
        EXPECT_EQ(mEditor.selectedFaces, inNewOrder);
        EXPECT_EQ(mEditor.selectedFaces.size(), selected.size());
    }
}

TEST(ScaleSelection, KeepsTheBottomCentreOfTheSelectionAtAnyOpeningAngle)
{
    // Box: x 0..10, depth 10..30, height 20..30; bottom centre (5, 10, 20).
    const Point3d pivot{5, 10, 20};
    // The 10 by 10 faces double to 20 by 20, which is why the area check expects 400. The flat
    // face lies at the pivot height of 20 and keeps that offset. The upright face's depth of 30
    // becomes 10 + (30 − 10) × 2 = 50.
    const double factor = 2;
    for (int angle : {90, 45, 135, 180}) {
        SCOPED_TRACE(angle);
        AppState state;
        state.openingAngle = angle;
        testing_support::NewCard mMade(state, 160, 80);
        CardModel& m = mMade.card;
        EditorState& mEditor = mMade.editor;
        Face& flat = appendRect(m, PlaneKind::Horizontal, 20, 0, 0, 10, 10);
        Face& upright = appendRect(m, PlaneKind::Vertical, 30, 0, -10, 10, 0);
        mEditor.setSelected(flat, true);
        mEditor.setSelected(upright, true);
        mEditor.collectSelection();
        const std::vector<Point2d> flatBefore = flat.loops[0].points;
        const std::vector<Point2d> uprightBefore = upright.loops[0].points;

        scaleSelection(mEditor, factor);

        EXPECT_DOUBLE_EQ(flat.offset, 20);
        EXPECT_DOUBLE_EQ(upright.offset, 50);
        // In the sheet: u about the pivot's x, v about its height minus depth.
        const double pivotV = pivot.z - pivot.y;
        for (const auto& [face, before] : {std::pair{&flat, flatBefore}, std::pair{&upright, uprightBefore}}) {
            const std::vector<Point2d>& after = face->loops[0].points;
            ASSERT_EQ(after.size(), before.size());
            for (std::size_t i = 0; i < after.size(); ++i) {
                EXPECT_NEAR(after[i].x, pivot.x + (before[i].x - pivot.x) * factor, 1e-9);
                EXPECT_NEAR(after[i].y, pivotV + (before[i].y - pivotV) * factor, 1e-9);
            }
            EXPECT_NEAR(triangleArea(*face), 400.0, 1e-9);
        }
        EXPECT_EQ(m.undoStack.size(), 1u);
        // The model-space pivot is compared only at 90 degrees. At the other angles only the sheet
        // coordinates are checked.
        if (angle == 90)
            expectNear(mEditor.selectionBottomCentre(), pivot);
    }
}

} // namespace
