// New File, Size of Base Sheet and Grid Setting, driven from the window.

#include "MainFrameFixture.h"
#include "editing/DesignHistory.h"

#include "app/CardSizeDialog.h"
#include "app/CardSizeEditDialog.h"
#include "app/CommandIds.h"
#include "app/GridSizeDialog.h"
#include "resources/StringTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// A card of 200 by 80 is offered as 20 and 8, a tenth of its millimetres; choosing 5, 20 and grid
// 20 builds a card of 50 by 200 with grid 20 and the edit plane at offset 100, with no undo, no
// path and the untitled title.
TEST_F(MainFrameTest, NewFileOffersTheCurrentSizeAndBuildsTheChosenCard)
{
    resizeCard(editorState(), 200, 80);
    frame->document().setPath("/somewhere/old.vnl");
    answerNextDialog<CCardSizeDialog>([](CCardSizeDialog& dialog) {
        EXPECT_EQ(dialog.widthList()->currentText(), "20");
        EXPECT_EQ(dialog.heightList()->currentText(), "8");
        EXPECT_EQ(dialog.gridList()->currentText(), "10");
        dialog.widthList()->setCurrentText("5");
        dialog.heightList()->setCurrentText("20");
        dialog.gridList()->setCurrentText("20");
        dialog.accept();
    });
    trigger(cmd::NewFile);

    EXPECT_EQ(model().cardWidth, 50);
    EXPECT_EQ(model().cardHeight, 200);
    EXPECT_EQ(model().gridSize, 20);
    EXPECT_EQ(editorState().editPlaneOffset, 100);
    EXPECT_FALSE(model().canUndo());
    EXPECT_EQ(shownTitle(), "No Title - Vornel");
    EXPECT_TRUE(frame->document().path().isEmpty());
    // The status pane gives width, height and the grid with two decimals, followed by four spaces.
    EXPECT_EQ(frame->statusPane(1).text(), "w50 h200 grid20.00    ");
}

TEST_F(MainFrameTest, GridSettingTakesOnlyValuesFromPointTwoToTwenty)
{
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"25", false}, {"0.1", false}, {"20.5", false}, {"20", true}, {"0.2", true}, {"0.3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.messages.clear();
        CGridSizeDialog dialog(10.0f, ui);
        dialog.show();
        dialog.field()->setText(c.typed);
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(dialog.isVisible(), !c.accepted);
        EXPECT_EQ(ui.messages,
                  c.accepted ? QStringList{} : QStringList{strings::text(strings::GridValueOutOfRange)});
    }
}

TEST_F(MainFrameTest, GridSettingStoresTheSinglePrecisionValue)
{
    answerNextDialog<CGridSizeDialog>([](CGridSizeDialog& dialog) {
        EXPECT_EQ(dialog.field()->text(), "10");
        dialog.field()->setText("0.3");
        dialog.accept();
    });
    trigger(cmd::GridSize);
    // The value is kept as a float: 0.3 widened to double reads 0.30000001192092896, and the base
    // grid and the grid both hold it.
    EXPECT_EQ(model().baseGridSize, 0.30000001192092896);
    EXPECT_EQ(model().gridSize, 0.30000001192092896);
    // The card keeps the fixture's 160 by 80, and the pane rounds the grid back to 0.30.
    EXPECT_EQ(frame->statusPane(1).text(), "w160 h80 grid0.30    ");
}

TEST_F(MainFrameTest, SizeOfBaseSheetPreviewsAndAsksBeforeShrinking)
{
    CCardSizeEditDialog& dialog = frame->cardSizeEditDialog();
    const AppState& state = workspace->state;
    trigger(cmd::SizeOfCard);
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(state.sizePreviewActive);
    EXPECT_EQ(dialog.widthList()->currentText(), "16");
    EXPECT_EQ(dialog.heightList()->currentText(), "8");

    // Each change of the list updates the preview at once: width 15 shows as 150 while the height
    // stays 80.
    dialog.widthList()->setCurrentText("15");
    EXPECT_EQ(state.sizePreviewWidth, 150);
    EXPECT_EQ(state.sizePreviewHeight, 80);

    // Accepting 15 would narrow the card from 160, so the question is asked; answering no keeps
    // the dialog and the preview open and leaves the card and its history untouched.
    ui.answers = {false};
    dialog.accept();
    EXPECT_EQ(ui.questions, QStringList{strings::text(strings::ModelMayDropOut)});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(state.sizePreviewActive);
    EXPECT_EQ(model().cardWidth, 160);
    EXPECT_FALSE(model().canUndo());

    // Widening to 200 asks nothing more, one question in all, applies the size as an undoable
    // step, closes the dialog and ends the preview.
    dialog.widthList()->setCurrentText("20");
    dialog.accept();
    EXPECT_EQ(ui.questions.size(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(state.sizePreviewActive);
    EXPECT_EQ(model().cardWidth, 200);
    EXPECT_TRUE(enabled(cmd::Undo));
    EXPECT_EQ(frame->statusPane(1).text(), "w200 h80 grid10.00    ");
}

TEST_F(MainFrameTest, CancellingTheSizeDialogEndsThePreviewAndKeepsTheCard)
{
    // Cancelling ends the preview though height 50 was shown, keeps the height of 80 and asks
    // nothing.
    trigger(cmd::SizeOfCard);
    frame->cardSizeEditDialog().heightList()->setCurrentText("5");
    EXPECT_EQ(workspace->state.sizePreviewHeight, 50);
    frame->cardSizeEditDialog().reject();
    EXPECT_FALSE(workspace->state.sizePreviewActive);
    EXPECT_EQ(model().cardHeight, 80);
    EXPECT_TRUE(ui.questions.isEmpty());
}
