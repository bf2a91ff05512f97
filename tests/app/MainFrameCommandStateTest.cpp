// When commands are enabled and checked, and what the state switches do.

#include "MainFrameFixture.h"
#include "editing/DesignHistory.h"

#include "app/CommandIds.h"
#include "app/dialogs/AngleDialog.h"

#include <QLabel>

TEST_F(MainFrameTest, StartsWithTheCardAndGridInTheStatusBar)
{
    // The card pane shows width, height and the grid with two decimals, followed by trailing
    // spaces.
    EXPECT_EQ(frame->statusPane(1).text(), "w160 h80 grid10.00    ");
    // In English the pane has a fixed width of 150.
    EXPECT_EQ(frame->statusPane(1).width(), 150);
    EXPECT_EQ(frame->statusPane(0).text(),
              "L:Design | R-Drag:Rotate | Up/Down:Move Edit Plane | Space:Switch Edit Plane | Wheel:zoom | "
              "Left/Right Move Mirror");
    EXPECT_EQ(shownTitle(), "No Title - Vornel");
}

TEST_F(MainFrameTest, UndoAndRedoFollowTheHistory)
{
    EXPECT_FALSE(enabled(cmd::Undo));
    EXPECT_FALSE(enabled(cmd::Redo));
    // Resizing the card records an undo step; undoing it restores the default width of 160.
    resizeCard(editorState(), 200, 80);
    EXPECT_TRUE(enabled(cmd::Undo));
    trigger(cmd::Undo);
    EXPECT_EQ(model().cardWidth, 160);
    EXPECT_FALSE(enabled(cmd::Undo));
    EXPECT_TRUE(enabled(cmd::Redo));
    trigger(cmd::Redo);
    EXPECT_EQ(model().cardWidth, 200);
}

TEST_F(MainFrameTest, GridCommandsStopAtTheirLimitsAndRefreshTheStatusBar)
{
    workspace->startNewCard(std::make_unique<CardModel>(workspace->state, 50, 50));
    // On a 50 by 50 card the grid doubles from 10 to 20 and then to 40, after which Make Grid
    // Larger is disabled.
    const double larger[] = {20, 40};
    for (const double grid : larger) {
        ASSERT_TRUE(enabled(cmd::MakeGridLarger));
        trigger(cmd::MakeGridLarger);
        EXPECT_EQ(model().gridSize, grid);
    }
    EXPECT_FALSE(enabled(cmd::MakeGridLarger));
    EXPECT_EQ(frame->statusPane(1).text(), "w50 h50 grid40.00    ");

    model().setGridSize(10);
    // Starting again from 10, the grid halves five times to 0.3125, and the status pane rounds
    // that to "0.31".
    const double smaller[] = {5, 2.5, 1.25, 0.625, 0.3125};
    for (const double grid : smaller) {
        ASSERT_TRUE(enabled(cmd::MakeGridSmaller));
        trigger(cmd::MakeGridSmaller);
        EXPECT_EQ(model().gridSize, grid);
    }
    EXPECT_FALSE(enabled(cmd::MakeGridSmaller));
    EXPECT_EQ(frame->statusPane(1).text(), "w50 h50 grid0.31    ");
}

TEST_F(MainFrameTest, SelectionCommandsNeedASelection)
{
    // With nothing selected, every command in this list is disabled, Paste Polygons included.
    const int needSelection[] = {cmd::CopySelection, cmd::CutSelection, cmd::DeleteSelection, cmd::ScaleSelection,
                                 cmd::MoveToTop,     cmd::MoveUp,       cmd::MoveDown,        cmd::MoveToBottom,
                                 cmd::PastePolygons};
    for (const int id : needSelection) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(enabled(id));
    }
}

TEST_F(MainFrameTest, MirrorEditIsDisabledWhileSelectingButKeepsItsCheck)
{
    // Mirror Edit is switched on while drawing, so the check in select mode is a check that was
    // kept, not a fresh one.
    trigger(cmd::MirrorEdit);
    EXPECT_TRUE(workspace->state.mirrorEdit);
    trigger(cmd::ModeSelectFaces);
    EXPECT_FALSE(enabled(cmd::MirrorEdit));
    EXPECT_TRUE(checked(cmd::MirrorEdit));
    trigger(cmd::ModePolygon);
    EXPECT_TRUE(enabled(cmd::MirrorEdit));
}

TEST_F(MainFrameTest, ShowReferenceImageNeedsAPicture)
{
    // The reference image is on by default, but the command and both image edit modes stay
    // disabled while there is no picture.
    EXPECT_TRUE(workspace->state.showReferenceImage);
    EXPECT_FALSE(enabled(cmd::ShowReferenceImage));
    EXPECT_TRUE(checked(cmd::ShowReferenceImage));
    EXPECT_FALSE(enabled(cmd::ModeEditFrontImage));
    EXPECT_FALSE(enabled(cmd::ModeEditTopImage));
}

TEST_F(MainFrameTest, DisplayModesAndEditModesAreCheckedOneAtATime)
{
    EXPECT_TRUE(checked(cmd::FinishedDesignPreview));
    EXPECT_FALSE(checked(cmd::InternalStructure));
    EXPECT_TRUE(checked(cmd::ModePolygon));

    // Selecting faces stands the card up at 90 degrees in the drawn faces.
    workspace->state.openingAngle = 40;
    frame->angleDialog().show();
    trigger(cmd::ModeSelectFaces);
    EXPECT_EQ(workspace->state.openingAngle, 90);
    EXPECT_FALSE(frame->angleDialog().isVisible());
    EXPECT_TRUE(checked(cmd::InternalStructure));
    EXPECT_FALSE(checked(cmd::FinishedDesignPreview));
    EXPECT_TRUE(checked(cmd::ModeSelectFaces));
    EXPECT_FALSE(checked(cmd::ModePolygon));

    // The preview leaves Select Faces for drawing.
    trigger(cmd::FinishedDesignPreview);
    EXPECT_FALSE(workspace->state.showInternalStructure);
    EXPECT_EQ(workspace->state.editMode, EditMode::Polygon);

    // Trim mode switches the internal structure view on.
    trigger(cmd::ModeTrim);
    EXPECT_TRUE(workspace->state.showInternalStructure);
    EXPECT_TRUE(checked(cmd::ModeTrim));
}

TEST_F(MainFrameTest, BothEditPlaneItemsSwitchToTheOtherKind)
{
    EXPECT_TRUE(checked(cmd::EditPlaneVertical));
    // Triggering the item that is already checked still flips the plane; a second trigger brings
    // it back to vertical.
    trigger(cmd::EditPlaneVertical);
    EXPECT_EQ(editorState().editPlaneKind, PlaneKind::Horizontal);
    EXPECT_TRUE(checked(cmd::EditPlaneHorizontal));
    EXPECT_FALSE(checked(cmd::EditPlaneVertical));
    trigger(cmd::EditPlaneVertical);
    EXPECT_EQ(editorState().editPlaneKind, PlaneKind::Vertical);
}

TEST_F(MainFrameTest, HideEditPlaneDropsTheOutlineBeingDrawn)
{
    // A pending input point stands for an outline being drawn, which Hide Edit Plane must clear.
    editorState().inputPoints.push_back(InputPoint{});
    trigger(cmd::HideEditPlane);
    EXPECT_FALSE(workspace->state.showEditPlane);
    EXPECT_TRUE(checked(cmd::HideEditPlane));
    EXPECT_TRUE(editorState().inputPoints.empty());
}
