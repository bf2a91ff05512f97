#include "editing/FaceOperations.h"
#include "support/ModelBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

using Names = std::vector<std::string>;

void expectNear(const Point3d& actual, const Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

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
    std::pair<double, double> range{1e300, -1e300};
    for (const auto& loop : face.loops)
        for (const Point2d& p : loop->points)
            range = {std::min(range.first, p.x), std::max(range.second, p.x)};
    return range;
}

class FaceOperations : public testing::Test {
protected:
    Face& addSelected(PlaneKind kind, double offset, double x0, double y0, double x1, double y1)
    {
        Face& face = appendRect(model, kind, offset, x0, y0, x1, y1);
        face.isSelected = true;
        return face;
    }

    AppState app;
    CardModel model{app, 160, 80};
};

TEST_F(FaceOperations, MoveShiftsTheSelectionInSpaceWithoutAnUndoStep)
{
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
        AppState state;
        CardModel m(state, 160, 80);
        const double start = 20;
        Face& face = appendRect(m, c.kind, start, 0, 0, 10, 10);
        face.isSelected = true;
        m.collectSelection();
        const std::vector<Point3d> before = designPosePoints(face);
        const Point3d boxBefore = m.selectionMin;

        moveSelection(m, c.by.x, c.by.y, c.by.z);

        EXPECT_EQ(face.offset, start + c.offsetChange);
        const std::vector<Point3d> after = designPosePoints(face);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            expectNear(after[i], {before[i].x + c.by.x, before[i].y + c.by.y, before[i].z + c.by.z});
        expectNear(m.selectionMin, {boxBefore.x + c.by.x, boxBefore.y + c.by.y, boxBefore.z + c.by.z});
        // The triangles went with the outline.
        EXPECT_DOUBLE_EQ(triangleArea(face), 100.0);
        EXPECT_EQ(xRange(face).first, c.by.x);
        EXPECT_TRUE(m.undoStack.empty());
    }
}

TEST_F(FaceOperations, DragStepsStartFromTheSavedStateAndDoNotAccumulate)
{
    Face& face = addSelected(PlaneKind::Vertical, 30, 0, 0, 10, 10);
    const std::vector<Point2d> start = face.loops[0].points;
    model.collectSelection();

    saveSelectionState(model);
    moveSelection(model, 0, 10, 0);
    restoreSelectionState(model);
    EXPECT_EQ(face.offset, 30);
    EXPECT_EQ(face.loops[0].points, start);

    moveSelection(model, 0, 5, 0);
    restoreSelectionState(model);
    moveSelection(model, 0, 5, 0);
    EXPECT_EQ(face.offset, 35);  // not 40: the second step started from the save
}

TEST_F(FaceOperations, ClearSelectionUnmarksEveryFaceButKeepsTheBox)
{
    addSelected(PlaneKind::Vertical, 30, 0, 0, 10, 10);
    addSelected(PlaneKind::Horizontal, 20, 0, 0, 10, 10);
    model.collectSelection();
    const Point3d min = model.selectionMin;
    const Point3d anchor = model.selectionAnchor;

    model.clearSelection();

    EXPECT_TRUE(model.selectedFaces.empty());
    EXPECT_TRUE(std::none_of(model.designFaces.begin(), model.designFaces.end(),
                             [](const auto& face) { return face->isSelected; }));
    EXPECT_EQ(model.selectionMin, min);
    EXPECT_EQ(model.selectionAnchor, anchor);
}

TEST_F(FaceOperations, CopyReplacesTheClipboardWithIndependentCopiesAndNoUndoStep)
{
    model.clipboardFaces.push_back(makeRect(PlaneKind::Vertical, 5, 0, 0, 1, 1));
    Face& low = addSelected(PlaneKind::Vertical, 30, 0, 0, 10, 10);
    appendRect(model, PlaneKind::Vertical, 40, 20, 0, 30, 10);
    addSelected(PlaneKind::Horizontal, 20, 40, 0, 50, 10);
    model.collectSelection();

    copySelection(model);

    ASSERT_EQ(model.clipboardFaces.size(), 2u);
    EXPECT_EQ(model.clipboardFaces[0]->offset, 30);
    EXPECT_EQ(model.clipboardFaces[1]->offset, 20);
    EXPECT_EQ(model.designFaces.size(), 5u);
    EXPECT_TRUE(model.undoStack.empty());

    const std::vector<Point2d> copied = low.loops[0].points;
    low.loops[0].points[0] = {-50, -50};
    EXPECT_EQ(model.clipboardFaces[0]->loops[0].points, copied);

    // Copying nothing keeps what the clipboard holds.
    model.clearSelection();
    copySelection(model);
    EXPECT_EQ(model.clipboardFaces.size(), 2u);
}

TEST_F(FaceOperations, CutMovesTheSelectionToTheClipboardInOneUndoStep)
{
    Face& kept = appendRect(model, PlaneKind::Vertical, 40, 20, 0, 30, 10);
    addSelected(PlaneKind::Vertical, 30, 0, 0, 10, 10);
    model.collectSelection();

    cutSelection(model);

    ASSERT_EQ(model.clipboardFaces.size(), 1u);
    EXPECT_EQ(model.clipboardFaces[0]->offset, 30);
    ASSERT_EQ(model.designFaces.size(), 3u);
    EXPECT_EQ(model.designFaces.back().get(), &kept);
    EXPECT_TRUE(model.selectedFaces.empty());
    EXPECT_EQ(model.undoStack.size(), 1u);

    model.undo();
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
        CardModel m(state, 160, 80);
        appendRect(m, PlaneKind::Vertical, 40, 20, 0, 30, 10);
        appendRect(m, PlaneKind::Vertical, 30, 0, 0, 10, 10).isSelected = c.select;
        m.collectSelection();
        m.rebuildStructure();
        const std::size_t piecesBefore = m.derivedFaces.size();
        m.derivedFaces.clear();

        deleteSelection(m);

        EXPECT_EQ(m.designFaces.size(), c.facesLeft);
        EXPECT_TRUE(m.selectedFaces.empty());
        EXPECT_EQ(m.undoStack.size(), 1u);
        EXPECT_EQ(m.derivedFaces.empty(), false);
        EXPECT_EQ(m.derivedFaces.size() < piecesBefore, c.select);
    }
}

TEST_F(FaceOperations, PasteAddsSelectedCopiesOneGridStepToTheRight)
{
    model.setGridSize(5);
    Face& original = addSelected(PlaneKind::Vertical, 30, 0, 0, 10, 10);
    model.collectSelection();
    copySelection(model);

    for (std::size_t paste = 1; paste <= 2; ++paste) {
        SCOPED_TRACE(paste);
        pasteClipboard(model);

        ASSERT_EQ(model.designFaces.size(), 3 + paste);
        Face& copy = *model.designFaces.back();
        EXPECT_EQ(model.selectedFaces, std::vector<Face*>{&copy});
        EXPECT_TRUE(copy.isSelected);
        EXPECT_EQ(copy.offset, 30);
        EXPECT_EQ(xRange(copy), (std::pair{5.0, 15.0}));
        EXPECT_EQ(model.undoStack.size(), paste);
        EXPECT_EQ(model.clipboardFaces.size(), 1u);
        EXPECT_EQ(xRange(*model.clipboardFaces[0]), (std::pair{0.0, 10.0}));
    }
    EXPECT_FALSE(original.isSelected);
    EXPECT_FALSE(model.designFaces[3]->isSelected);
    EXPECT_EQ(xRange(*model.designFaces[3]), (std::pair{5.0, 15.0}));  // stacked, not shifted twice
}

TEST_F(FaceOperations, PasteDropsClipboardFacesWithoutArea)
{
    model.clipboardFaces.push_back(makeFace(PlaneKind::Vertical, 30, {{0, 0}, {5, 0}, {10, 0}}));
    model.clipboardFaces.push_back(makeRect(PlaneKind::Vertical, 30, 0, 0, 10, 10));

    pasteClipboard(model);

    ASSERT_EQ(model.designFaces.size(), 3u);
    EXPECT_EQ(model.selectedFaces, std::vector<Face*>{model.designFaces.back().get()});
    EXPECT_EQ(model.undoStack.size(), 1u);
}

// A design of named faces: "base" and "back" are the card sheet, and a name
// that starts with S is selected.
class NamedDesign {
public:
    explicit NamedDesign(const Names& names)
    {
        model.cardWidth = 160;
        model.cardHeight = 80;
        double left = -80;
        for (const std::string& name : names) {
            std::unique_ptr<Face> face = name == "base"   ? makeBaseFace(80, 80)
                                         : name == "back" ? makeBackFace(80, 80)
                                                          : makeRect(PlaneKind::Vertical, 10, left, 0, left + 5, 5);
            face->isSelected = name.front() == 'S';
            names_[face.get()] = name;
            model.designFaces.push_back(std::move(face));
            left += 10;
        }
        model.collectSelection();
    }

    Names order() const
    {
        Names result;
        for (const auto& face : model.designFaces)
            result.push_back(names_.at(face.get()));
        return result;
    }

    AppState app;
    CardModel model{app};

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
        const std::vector<Face*> selected = m.selectedFaces;

        reorderSelection(m, c.change);

        EXPECT_EQ(design.order(), c.expected);
        EXPECT_EQ(m.undoStack.size(), 1u);
        EXPECT_FALSE(m.derivedFaces.empty());
        // Still selected, listed in their new order, ready for the next step.
        std::vector<Face*> inNewOrder;
        for (const auto& face : m.designFaces)
            if (face->isSelected)
                inNewOrder.push_back(face.get());
        EXPECT_EQ(m.selectedFaces, inNewOrder);
        EXPECT_EQ(m.selectedFaces.size(), selected.size());
    }
}

TEST(ScaleSelection, KeepsTheBottomCentreOfTheSelectionAtAnyOpeningAngle)
{
    // Box: x 0..10, depth 10..30, height 20..30; bottom centre (5, 10, 20).
    const Point3d pivot{5, 10, 20};
    const double factor = 2;
    for (int angle : {90, 45, 135, 180}) {
        SCOPED_TRACE(angle);
        AppState state;
        state.openingAngle = angle;
        CardModel m(state, 160, 80);
        Face& flat = appendRect(m, PlaneKind::Horizontal, 20, 0, 0, 10, 10);
        Face& upright = appendRect(m, PlaneKind::Vertical, 30, 0, -10, 10, 0);
        flat.isSelected = upright.isSelected = true;
        m.collectSelection();
        const std::vector<Point2d> flatBefore = flat.loops[0].points;
        const std::vector<Point2d> uprightBefore = upright.loops[0].points;

        scaleSelection(m, factor);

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
        if (angle == 90)
            expectNear(m.selectionBottomCentre(), pivot);
    }
}

} // namespace
