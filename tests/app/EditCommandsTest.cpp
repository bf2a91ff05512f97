// The Edit menu's commands on selected faces, the Change size dialog and the
// edit mode commands, as the user reaches them through the main window.

#include "MainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/dialogs/AngleDialog.h"
#include "app/dialogs/ScaleDialog.h"
#include "support/ModelBuilders.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>

using testing_support::appendRect;
using testing_support::setInputFromSheet;

namespace {

// Everything that needs selected faces; Paste needs the clipboard instead.
const int kSelectionCommands[] = {cmd::CopySelection, cmd::CutSelection, cmd::DeleteSelection,
                                  cmd::ScaleSelection, cmd::MoveToTop,    cmd::MoveUp,
                                  cmd::MoveDown,      cmd::MoveToBottom};

// All mode items, used to check that exactly the triggered one is checked.
const int kModeItems[] = {cmd::ModePolygon,   cmd::ModeRectangle,  cmd::ModeOpening,
                          cmd::ModeTrim,      cmd::ModeSelectFaces, cmd::ModeMoveVertex,
                          cmd::ModeSubdivide, cmd::ModeEditFrontImage, cmd::ModeEditTopImage};

// The box round a face's sheet points.
struct SheetBox {
    // Smallest and largest sheet coordinates: U from a point's x, V from its y.
    double minU, minV, maxU, maxV;
};

void expectSheetBox(const Face& face, const SheetBox& expected)
{
    // Starts inverted, so the first point sets all four sides; a face without points keeps ±1e300
    // and fails.
    SheetBox box{1e300, 1e300, -1e300, -1e300};
    for (const auto& loop : face.loops) {
        for (const Point2d& p : loop->points) {
            box = {std::min(box.minU, p.x), std::min(box.minV, p.y), std::max(box.maxU, p.x),
                   std::max(box.maxV, p.y)};
        }
    }
    EXPECT_NEAR(box.minU, expected.minU, 1e-9);
    EXPECT_NEAR(box.minV, expected.minV, 1e-9);
    EXPECT_NEAR(box.maxU, expected.maxU, 1e-9);
    EXPECT_NEAR(box.maxV, expected.maxV, 1e-9);
}

void expectNear(const Point3d& actual, const Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Finds the button box's standard button; the ASSERTs end the helper if it is missing.
void press(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->button(which), nullptr);
    buttons->button(which)->click();
}

// Returns the first label whose text matches exactly, or null.
QLabel* labelWithText(QDialog& dialog, const QString& text)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

} // namespace

class EditCommandsTest : public MainFrameTest {
protected:
    void select(std::initializer_list<Face*> faces)
    {
        for (Face* face : faces)
            editorState().setSelected(*face, true);
        // Called once after all faces are marked; the selection box checks read selectionMin and
        // selectionMax after this.
        editorState().collectSelection();
    }

    void expectEnabled(bool selectionCommands, bool paste)
    {
        for (const int id : kSelectionCommands) {
            SCOPED_TRACE(id);
            EXPECT_EQ(enabled(id), selectionCommands);
        }
        EXPECT_EQ(enabled(cmd::PastePolygons), paste);
    }

    // The design order as letters: '#' for a card sheet, 'A', 'B', ... for
    // the vertical faces at depths 10, 20, ... that `addLetteredFace`
    // makes. Depths survive undo, which replaces the face objects.
    std::string designOrder()
    {
        // A face at offset 30 gives 'A' + 3 - 1 = 'C'.
        std::string order;
        for (const auto& face : model().designFaces)
            order += face->isBaseSheet ? '#' : static_cast<char>('A' + static_cast<int>(face->offset) / 10 - 1);
        return order;
    }

    Face& addLetteredFace(char letter)
    {
        // Depth is 10 per letter: 'C' goes to 30, matching designOrder's decoding.
        return appendRect(model(), PlaneKind::Vertical, 10.0 * (letter - 'A' + 1), -10, 0, 10, 10);
    }

    // The history is counted as the undo stack's size.
    std::size_t historySize() { return model().undoStack.size(); }
};

TEST_F(EditCommandsTest, SelectionCommandsNeedSelectedFacesAndPasteACopy)
{
    Face& face = addLetteredFace('A');
    expectEnabled(false, false);
    select({&face});
    expectEnabled(true, false);
    trigger(cmd::CopySelection);
    expectEnabled(true, true);
    // The clipboard outlives the faces it was copied from.
    trigger(cmd::DeleteSelection);
    expectEnabled(false, true);
}

TEST_F(EditCommandsTest, CutAloneMakesPasteAvailable)
{
    select({&addLetteredFace('A')});
    trigger(cmd::CutSelection);
    expectEnabled(false, true);
}

TEST_F(EditCommandsTest, SelectionCommandsChangeTheDesignOrderAndTheHistory)
{
    const struct {
        const char* name;
        int command;
        const char* order;  // after the command, with C selected in ##ABCDE
        std::size_t clipboard;
        std::size_t undoSteps;
    } cases[] = {
        {"Copy", cmd::CopySelection, "##ABCDE", 1, 0},    {"Cut", cmd::CutSelection, "##ABDE", 1, 1},
        {"Delete", cmd::DeleteSelection, "##ABDE", 0, 1}, {"Move To Top", cmd::MoveToTop, "##ABDEC", 0, 1},
        {"Up", cmd::MoveUp, "##ABDCE", 0, 1},             {"Down", cmd::MoveDown, "##ACBDE", 0, 1},
        {"Move To Bottom", cmd::MoveToBottom, "##CABDE", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh frame per case, so order, clipboard and history start empty.
        createFrame();
        Face* selected = nullptr;
        for (const char letter : std::string("ABCDE")) {
            Face& face = addLetteredFace(letter);
            if (letter == 'C')
                selected = &face;
        }
        select({selected});
        ASSERT_EQ(designOrder(), "##ABCDE");

        trigger(c.command);
        EXPECT_EQ(designOrder(), c.order);
        EXPECT_EQ(editorState().clipboardFaces.size(), c.clipboard);
        EXPECT_EQ(historySize(), c.undoSteps);
        // Only commands that took a history step are undone; the order must return to ##ABCDE.
        if (c.undoSteps > 0) {
            trigger(cmd::Undo);
            EXPECT_EQ(designOrder(), "##ABCDE");
        }
    }
}

TEST_F(EditCommandsTest, ReorderedFacesStaySelectedForTheNextStepButNeverGoUnderTheCardSheet)
{
    addLetteredFace('A');
    addLetteredFace('B');
    Face& c = addLetteredFace('C');
    select({&c});
    // C is the last face, the top, so Up leaves the order as it is.
    trigger(cmd::MoveUp);  // already on top: stays
    trigger(cmd::MoveDown);
    // Down stays enabled while C is above another design face.
    EXPECT_TRUE(enabled(cmd::MoveDown));
    trigger(cmd::MoveDown);
    EXPECT_EQ(designOrder(), "##CAB");

    // C is the lowest face now: one more step down would put it under the
    // card sheet.
    trigger(cmd::MoveDown);
    EXPECT_EQ(designOrder(), "##CAB");
    trigger(cmd::MoveToBottom);
    EXPECT_EQ(designOrder(), "##CAB");
}

// The original spans U 0..10, so the copy lands at 10..20, one grid step of 10 to the right, at
// the same depth.
TEST_F(EditCommandsTest, PasteAddsSelectedCopiesOneGridStepToTheRight)
{
    const struct {
        const char* name;
        int command;
        bool originalStays;
    } cases[] = {{"Copy", cmd::CopySelection, true}, {"Cut", cmd::CutSelection, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        createFrame();
        Face& original = appendRect(model(), PlaneKind::Vertical, 20, 0, 0, 10, 10);
        select({&original});
        const std::size_t historyBefore = historySize();

        trigger(c.command);
        trigger(cmd::PastePolygons);
        // Copy: two card faces, the original and the copy, 4; Cut removed the original, 3.
        ASSERT_EQ(model().designFaces.size(), c.originalStays ? 4u : 3u);
        const Face& pasted = *model().designFaces.back();
        expectSheetBox(pasted, {10, 0, 20, 10});
        EXPECT_EQ(pasted.offset, 20);
        EXPECT_TRUE(editorState().isSelected(pasted));
        EXPECT_EQ(editorState().selectedFaces, std::vector<Face*>{model().designFaces.back().get()});
        if (c.originalStays) {
            EXPECT_FALSE(editorState().isSelected(original));
        }
        // Copy leaves the history alone; Cut and Paste take a step each.
        EXPECT_EQ(historySize(), historyBefore + (c.originalStays ? 1 : 2));

        // The clipboard is not moved along: pasting again lands on the same
        // place.
        trigger(cmd::PastePolygons);
        expectSheetBox(*model().designFaces.back(), {10, 0, 20, 10});
    }
}

// Scaling by 200% about the box's bottom centre (5, 10, 20): x 0..10 becomes -5..15, the second
// coordinate 10..30 becomes 10..50, height 20..30 becomes 20..40. The wall's depth 30 becomes 10 +
// 2 × (30 - 10) = 50; the floor's height 20 stays.
TEST_F(EditCommandsTest, ScaleDialogScalesTheSelectionAboutTheBottomOfItsBox)
{
    // The floor is at height 20, 10..20 deep; the wall stands at depth 30,
    // 20..30 high. The box's bottom centre, (5, 10, 20), stays put.
    Face& floor = appendRect(model(), PlaneKind::Horizontal, 20, 0, 0, 10, 10);
    Face& wall = appendRect(model(), PlaneKind::Vertical, 30, 0, -10, 10, 0);
    select({&floor, &wall});
    expectNear(editorState().selectionMin, {0, 10, 20});
    expectNear(editorState().selectionMax, {10, 30, 30});

    answerNextDialog<CScaleDialog>([](CScaleDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Change size");
        QLabel* scale = labelWithText(dialog, "Scale");
        QLabel* percent = labelWithText(dialog, "%");
        ASSERT_NE(scale, nullptr);
        ASSERT_NE(percent, nullptr);
        // The row reads label, field, then "%", left to right.
        EXPECT_LT(scale->geometry().x(), dialog.field()->geometry().x());
        EXPECT_LT(dialog.field()->geometry().x(), percent->geometry().x());
        EXPECT_EQ(dialog.field()->text(), "100");
        dialog.field()->setText("200");
        press(dialog, QDialogButtonBox::Ok);
    });
    trigger(cmd::ScaleSelection);

    EXPECT_NEAR(floor.offset, 20, 1e-9);
    EXPECT_NEAR(wall.offset, 50, 1e-9);
    expectNear(editorState().selectionMin, {-5, 10, 20});
    expectNear(editorState().selectionMax, {15, 50, 40});
    // One scale is one history step.
    EXPECT_EQ(historySize(), 1u);

    // The last value is not offered again, and Cancel changes nothing.
    answerNextDialog<CScaleDialog>([](CScaleDialog& dialog) {
        EXPECT_EQ(dialog.field()->text(), "100");
        dialog.field()->setText("50");
        press(dialog, QDialogButtonBox::Cancel);
    });
    trigger(cmd::ScaleSelection);
    EXPECT_NEAR(wall.offset, 50, 1e-9);
    // Cancel leaves the wall's sheet box as the first scaling made it.
    expectSheetBox(wall, {-5, -30, 15, -10});
    EXPECT_EQ(historySize(), 1u);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(EditCommandsTest, ScaleDialogStaysOpenUntilItGetsAnInteger)
{
    Face& face = appendRect(model(), PlaneKind::Vertical, 20, 0, 0, 10, 10);
    select({&face});

    answerNextDialog<CScaleDialog>([this](CScaleDialog& dialog) {
        // Empty text, a fraction, letters and a trailing percent sign: each is refused with one
        // message and the dialog stays open.
        const char* typed[] = {"", "150.5", "abc", "200%"};
        for (const char* text : typed) {
            SCOPED_TRACE(text);
            const qsizetype messagesBefore = ui.messages.size();
            dialog.field()->setText(text);
            press(dialog, QDialogButtonBox::Ok);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(ui.messages.size(), messagesBefore + 1);
        }
        // Cancel closes the dialog so the trigger below returns; nothing may change and no history
        // step is taken.
        press(dialog, QDialogButtonBox::Cancel);
    });
    trigger(cmd::ScaleSelection);

    expectSheetBox(face, {0, 0, 10, 10});
    EXPECT_EQ(face.offset, 20);
    EXPECT_EQ(historySize(), 0u);
}

TEST_F(EditCommandsTest, EachModeStartsWithWhatItNeeds)
{
    const struct {
        const char* name;
        int command;
        bool keepsOutline;
        bool clearsSelection;
        // Modes with true here must set the opening angle to 90 and hide the Animation dialog.
        bool designPosition;  // card at 90 degrees, the Animation dialog hidden
        bool internalStructure;
    } cases[] = {
        {"Polygon", cmd::ModePolygon, true, true, false, false},
        {"Rectangle", cmd::ModeRectangle, false, true, false, false},
        {"Opening", cmd::ModeOpening, true, true, false, false},
        {"Trim", cmd::ModeTrim, false, false, false, true},
        {"Select Faces", cmd::ModeSelectFaces, true, false, true, true},
        {"Move Vertex", cmd::ModeMoveVertex, true, false, true, true},
        {"Subdivide", cmd::ModeSubdivide, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        createFrame();
        Face& face = addLetteredFace('A');
        select({&face});
        // A two-point outline being drawn, which some modes keep and others drop.
        setInputFromSheet(editorState(), {{0, 0}, {10, 0}});
        frame->angleDialog().show();
        // 40 differs from 90, so a reset to the design position shows.
        workspace->state.openingAngle = 40;
        workspace->state.mirrorEdit = true;

        trigger(c.command);
        EXPECT_EQ(editorState().inputPoints.size(), c.keepsOutline ? 2u : 0u);
        EXPECT_EQ(editorState().isSelected(face), !c.clearsSelection);
        EXPECT_EQ(enabled(cmd::CopySelection), !c.clearsSelection);
        // With designPosition the angle goes from 40 to 90; otherwise it stays 40.
        EXPECT_EQ(workspace->state.openingAngle, c.designPosition ? 90 : 40);
        EXPECT_EQ(frame->angleDialog().isVisible(), !c.designPosition);
        EXPECT_EQ(workspace->state.showInternalStructure, c.internalStructure);
        for (const int item : kModeItems) {
            SCOPED_TRACE(item);
            EXPECT_EQ(checked(item), item == c.command);
        }
        // Mirroring does not apply to picking faces, but stays on for later.
        EXPECT_EQ(enabled(cmd::MirrorEdit), c.command != cmd::ModeSelectFaces);
        EXPECT_TRUE(checked(cmd::MirrorEdit));
    }
}

TEST_F(EditCommandsTest, EveryCommandHasAHandler)
{
    std::set<int> withoutHandler;
    for (const Command& command : frame->commands().table())
        if (!command.handler)
            withoutHandler.insert(command.id);
    // Comparing against an empty set prints the ids of any commands without a handler.
    EXPECT_EQ(withoutHandler, std::set<int>{});
    // The picture modes wait for a picture.
    EXPECT_FALSE(enabled(cmd::ModeEditFrontImage));
    EXPECT_FALSE(enabled(cmd::ModeEditTopImage));
}
