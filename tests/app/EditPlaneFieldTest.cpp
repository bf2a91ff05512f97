// The toolbar's field with the edit plane's depth or height: it follows the
// plane however it moves, and a value typed there moves the plane.

#include "ShownMainFrameFixture.h"

#include "app/CardSizeDialog.h"
#include "app/CommandIds.h"
#include "app/EditPlaneField.h"
#include "editing/DesignHistory.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QMouseEvent>

class EditPlaneFieldTest : public ShownMainFrameTest {
protected:
    QDoubleSpinBox& box() { return frame->editPlaneField().box(); }
    QString label() { return frame->editPlaneField().label().text(); }
    QString shown() { return box().text(); }

    // Types into the field as the user does, ending with Enter.
    void type(const QString& text)
    {
        box().setFocus();
        box().selectAll();
        QTest::keyClicks(&box(), text);
        QTest::keyClick(&box(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // A left drag on the view from one model point to another.
    void drag(const Point3d& from, const Point3d& to)
    {
        const QPoint start = onScreen(from);
        const QPoint end = onScreen(to);
        QTest::mousePress(&frame->view(), Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = start + (end - start) * step / 4;
            QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(frame->view().mapToGlobal(at)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&frame->view(), &move);
        }
        QTest::mouseRelease(&frame->view(), Qt::LeftButton, Qt::NoModifier, end);
        QApplication::processEvents();
    }
};

TEST_F(EditPlaneFieldTest, ShowsTheDepthOrHeightWhereverThePlaneMoves)
{
    ASSERT_EQ(model().gridSize, 10);
    EXPECT_EQ(label(), "Depth:");
    EXPECT_EQ(shown(), "40 mm");

    // Its handle slides it to the back.
    drag({80, 40, 0}, {80, 0, 0});
    ASSERT_EQ(editorState().editPlaneOffset, 0);
    EXPECT_EQ(shown(), "0 mm");

    // Space turns it: the field now gives its height.
    frame->view().setFocus();
    press(Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(editorState().editPlaneKind, PlaneKind::Horizontal);
    EXPECT_EQ(label(), "Height:");
    EXPECT_EQ(box().value(), editorState().editPlaneOffset);

    // The keys move it a grid step.
    press(Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(box().value(), editorState().editPlaneOffset);

    // A lower card comes back with Redo: the plane stays on the card, and
    // the field's limit is the card's height.
    resizeCard(editorState(), 160, 50);
    trigger(cmd::Undo);
    ASSERT_EQ(model().cardHeight, 80);
    EXPECT_EQ(box().maximum(), 80);
    type("70");
    ASSERT_EQ(editorState().editPlaneOffset, 70);
    trigger(cmd::Redo);
    ASSERT_EQ(model().cardHeight, 50);
    ASSERT_EQ(editorState().editPlaneOffset, 50);
    EXPECT_EQ(box().maximum(), 50);
    EXPECT_EQ(shown(), "50 mm");

    // A new card puts the plane half way up, on the grid.
    answerNextDialog<CCardSizeDialog>([](CCardSizeDialog& dialog) { dialog.accept(); });
    trigger(cmd::NewFile);
    ASSERT_EQ(editorState().editPlaneOffset, 30);
    EXPECT_EQ(label(), "Depth:");
    EXPECT_EQ(shown(), "30 mm");
}

TEST_F(EditPlaneFieldTest, ATypedValueMovesThePlaneOntoTheGridAndDropsTheOutlineBeingDrawn)
{
    clickAt({0, 40, 20});
    ASSERT_EQ(editorState().inputPoints.size(), 1u);

    const struct {
        const char* typed;
        double placed;
        const char* shown;
    } cases[] = {{"23", 20, "20 mm"}, {"66", 70, "70 mm"}, {"7", 10, "10 mm"}, {"58", 60, "60 mm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.typed);
        EXPECT_EQ(editorState().editPlaneOffset, c.placed);
        EXPECT_EQ(editorState().editPlaneKind, PlaneKind::Vertical);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_TRUE(editorState().inputPoints.empty());
        // Enter hands the keys back to the view, for the drawing tools.
        EXPECT_EQ(frame->focusWidget(), &frame->view());
    }

    // A value that lands on the step where the plane stands keeps the
    // outline, and the field shows the step.
    clickAt({0, 60, 20});
    type("62");
    EXPECT_EQ(editorState().editPlaneOffset, 60);
    EXPECT_EQ(shown(), "60 mm");
    EXPECT_EQ(editorState().inputPoints.size(), 1u);

    // The arrows step a grid step.
    box().stepUp();
    QApplication::processEvents();
    EXPECT_EQ(editorState().editPlaneOffset, 70);
}
