// A first card made the way a new user makes it: mouse clicks and keys on
// the real view, then saved, opened again and exported.

#include "editing/FacesFromOutlines.h"
#include "ShownMainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/dialogs/ScaleDialog.h"
#include "designfile/DesignFile.h"
#include "editing/EditController.h"
#include "output/PatternExport.h"
#include "support/ModelBuilders.h"
#include "view/render/CVornelView.h"

#include <QFile>
#include <QLineEdit>
#include <QRubberBand>
#include <QTest>

namespace {

// An unreadable file gives an empty array, which the callers' isEmpty checks catch, so two missing
// files cannot compare equal.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Adds nothing; the tests use the shown main frame's helpers to trigger commands, press keys,
// click model points and answer file dialogs.
class DrawingEndToEndTest : public ShownMainFrameTest {};

TEST_F(DrawingEndToEndTest, TheBoxStepDrawnWithTheMouseSavesOpensAndExportsLikeTheOneBuiltInCode)
{
    // Three clicks make the rectangle; the built version below lists the fourth corner, (-20, 0,
    // 20), itself.
    trigger(cmd::ModeRectangle);

    // The top: a horizontal plane at height 20, 40 mm wide and 20 deep.
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    // The ASSERTs stop the test if the plane is not where the clicks below are aimed.
    ASSERT_EQ(editorState().editPlaneKind, PlaneKind::Horizontal);
    ASSERT_DOUBLE_EQ(editorState().editPlaneOffset, 20);
    clickAt({-20, 20, 20});
    clickAt({20, 20, 20});
    clickAt({20, 0, 20});

    // The front: Space turns the plane upright at the top's back edge; two
    // steps forward bring it to the top's front edge.
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(editorState().editPlaneKind, PlaneKind::Vertical);
    ASSERT_DOUBLE_EQ(editorState().editPlaneOffset, 20);
    clickAt({-20, 20, 0});
    clickAt({20, 20, 0});
    clickAt({20, 20, 20});
    // Two faces come with the card, as the undo test shows, plus the two rectangles.
    ASSERT_EQ(model().designFaces.size(), 4u);
    // No beep means no click was refused.
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_TRUE(enabled(cmd::Undo));

    // Saved and opened again.
    const QString designPath = configFolder.filePath("my-step.vnl");
    // Each of Save As and Open asks for a path, so an answer is queued before each trigger.
    answerFileDialogWith(designPath);
    trigger(cmd::SaveAs);
    answerFileDialogWith(designPath);
    trigger(cmd::Open);
    // Open reports problems through ui.messages; the joined text is printed if any appear.
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.join("\n").toStdString();
    ASSERT_EQ(model().designFaces.size(), 4u);

    const QString drawnSvg = configFolder.filePath("drawn.svg");
    answerFileDialogWith(drawnSvg);
    // The export comes from the reopened design, so it also covers the saved file.
    trigger(cmd::ExportPattern);

    // The same design made by the model's own operations.
    AppState app;
    // 160 by 80 matches the frame's card; the trim test's back area is 160 × 80.
    testing_support::NewCard builtMade(app, 160, 80);
    CardModel& built = builtMade.card;
    EditorState& builtEditor = builtMade.editor;
    built.app().editMode = EditMode::Rectangle;
    // Sets the plane, adds each corner with its sheet point from modelToSheet, then closes the
    // outline as a closing click does.
    const auto rectangle = [&builtEditor](PlaneKind kind, double offset, std::initializer_list<Point3d> corners) {
        builtEditor.editPlaneKind = kind;
        builtEditor.editPlaneOffset = offset;
        for (const Point3d& p : corners)
            builtEditor.inputPoints.push_back({p, modelToSheet(p)});
        closeInput(builtEditor);
    };
    rectangle(PlaneKind::Horizontal, 20, {{-20, 20, 20}, {20, 20, 20}, {20, 0, 20}, {-20, 0, 20}});
    rectangle(PlaneKind::Vertical, 20, {{-20, 20, 0}, {20, 20, 0}, {20, 20, 20}, {-20, 20, 20}});
    const QString builtSvg = configFolder.filePath("built.svg");
    ASSERT_EQ(exportPattern(built, builtSvg, ui, {}), ExportOutcome::Written);

    const QByteArray drawn = contentsOf(drawnSvg);
    ASSERT_FALSE(drawn.isEmpty());
    // Byte equality: the mouse path must give exactly the pattern of the model-built card.
    EXPECT_EQ(drawn, contentsOf(builtSvg));
}

TEST_F(DrawingEndToEndTest, UndoTakesBackOneClosingAtATime)
{
    // Two triangles on the vertical plane at depth 40.
    for (double x : {-40.0, 10.0}) {
        clickAt({x, 40, 40});
        clickAt({x + 20, 40, 40});
        clickAt({x + 10, 40, 60});
        // Clicking the first point again closes each triangle.
        clickAt({x, 40, 40});
    }
    ASSERT_EQ(model().designFaces.size(), 4u);
    trigger(cmd::Undo);
    EXPECT_EQ(model().designFaces.size(), 3u);
    trigger(cmd::Undo);
    EXPECT_EQ(model().designFaces.size(), 2u);
    // Two Undos bring back the card's two faces and leave nothing to undo, so each closing is one
    // history step.
    EXPECT_FALSE(enabled(cmd::Undo));
    trigger(cmd::Redo);
    EXPECT_EQ(model().designFaces.size(), 3u);
}

TEST_F(DrawingEndToEndTest, SelectFacesShowsARubberBandAndPicksWithTheMouse)
{
    clickAt({-40, 40, 40});
    clickAt({-20, 40, 40});
    clickAt({-30, 40, 60});
    clickAt({-40, 40, 40});
    trigger(cmd::ModeSelectFaces);

    // The band from (-50, 70) to (-10, 30) encloses the triangle, which spans x -40..-20 and
    // height 40..60.
    const QPoint from = onScreen({-50, 40, 70});
    const QPoint to = onScreen({-10, 40, 30});
    QTest::mousePress(&frame->view(), Qt::LeftButton, Qt::NoModifier, from);
    // A hand-built move event carries the held left button in its buttons, so the view sees a
    // drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(frame->view().mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame->view(), &move);
    const auto bands = frame->view().findChildren<QRubberBand*>();
    ASSERT_EQ(bands.size(), 1);
    EXPECT_TRUE(bands[0]->isVisible());
    // normalized() makes the check independent of which corner the drag starts from.
    EXPECT_EQ(bands[0]->geometry(), QRect(from, to).normalized());
    QTest::mouseRelease(&frame->view(), Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_FALSE(bands[0]->isVisible());
    ASSERT_EQ(editorState().selectedFaces.size(), 1u);
    EXPECT_TRUE(enabled(cmd::CopySelection));

    // The Delete key of the view removes it.
    press(Qt::Key_Delete);
    // Two faces remain: the card's own.
    EXPECT_EQ(model().designFaces.size(), 2u);
}

// Each way of moving must change the pattern; the export of the live design must equal the export
// of its saved file read back on its own.
TEST_F(DrawingEndToEndTest, AFaceMovedByKeysHandleOrScaleIsExportedWhereItStands)
{
    answerFileDialogWith(QString(VORNEL_SAMPLE_DATA) + "/box-step.vnl");
    trigger(cmd::Open);
    ASSERT_EQ(model().designFaces.size(), 4u);
    trigger(cmd::ModeSelectFaces);
    clickAt({0, 20, 10});  // the box's front
    ASSERT_EQ(editorState().selectedFaces.size(), 1u);

    const auto dragHandleRight = [&] {
        const Point3d anchor = editorState().selectionAnchor;
        // The handle arm is 10% of the card width divided by the camera scale; with width 160 and
        // scale 1 the tip lies 16 mm right of the anchor.
        const double arm = model().cardWidth * 0.1 / frame->view().camera().scale;
        const QPoint tip = onScreen({anchor.x + arm, anchor.y, anchor.z});
        const QPoint to = onScreen({anchor.x + arm + 25, anchor.y, anchor.z});
        QTest::mousePress(&frame->view(), Qt::LeftButton, Qt::NoModifier, tip);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(frame->view().mapToGlobal(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frame->view(), &move);
        QTest::mouseRelease(&frame->view(), Qt::LeftButton, Qt::NoModifier, to);
    };
    const struct {
        const char* name;
        std::function<void()> move;
    } moves[] = {
        {"three presses of Right", [&] {
             for (int i = 0; i < 3; ++i)
                 press(Qt::Key_Right);
         }},
        {"a drag of the handle", dragHandleRight},
        {"Scale", [&] {
             // Registered before the trigger, so the callback answers the dialog that Scale opens:
             // 150 percent.
             answerNextDialog<CScaleDialog>([](CScaleDialog& dialog) {
                 dialog.field()->setText("150");
                 dialog.accept();
             });
             trigger(cmd::ScaleSelection);
         }},
    };
    QByteArray previous;
    int step = 0;
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        const double leftBefore = editorState().selectionMin.x;
        m.move();
        // Without a change the comparison with the previous pattern would prove nothing.
        ASSERT_NE(editorState().selectionMin.x, leftBefore);

        const QString exported = configFolder.filePath(QString("moved-%1.svg").arg(step));
        answerFileDialogWith(exported);
        trigger(cmd::ExportPattern);
        const QString saved = configFolder.filePath(QString("moved-%1.vnl").arg(step));
        answerFileDialogWith(saved);
        trigger(cmd::SaveAs);
        ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.join("\n").toStdString();

        // The saved design, read and exported on its own.
        AppState app;
        // readDesign gets a fresh AppState; a null result fails the ASSERT.
        const std::unique_ptr<CardModel> reread = readDesign(saved, app, ui);
        ASSERT_TRUE(reread);
        const QString fromSaved = configFolder.filePath(QString("saved-%1.svg").arg(step));
        ASSERT_EQ(exportPattern(*reread, fromSaved, ui, {}), ExportOutcome::Written);

        const QByteArray pattern = contentsOf(exported);
        ASSERT_FALSE(pattern.isEmpty());
        EXPECT_EQ(pattern, contentsOf(fromSaved));
        // The first step compares against an empty array.
        EXPECT_NE(pattern, previous);
        previous = pattern;
        ++step;
    }
}

TEST_F(DrawingEndToEndTest, UndoAfterATrimAndTwoArrowPressesTakesBackOnlyThePresses)
{
    answerFileDialogWith(QString(VORNEL_SAMPLE_DATA) + "/box-step.vnl");
    trigger(cmd::Open);
    ASSERT_EQ(model().designFaces.size(), 4u);
    // designFaces[1] is the card's back; its area starts at 160 × 80 = 12800.
    const auto backArea = [&] { return testing_support::faceArea(*model().designFaces[1]); };

    // A window trimmed into the back.
    trigger(cmd::ModeTrim);
    // At most 20 presses, so the loop ends even if the plane stops above 0.
    for (int i = 0; i < 20 && editorState().editPlaneOffset > 0; ++i)
        press(Qt::Key_Up);
    ASSERT_EQ(editorState().editPlaneOffset, 0);
    // Two opposite corners cut a 20 × 20 window, taking 400 from the back: 12400.
    clickAt({40, 0, 50});
    clickAt({60, 0, 70});
    ASSERT_NEAR(backArea(), 160 * 80 - 20 * 20, 1e-6);

    trigger(cmd::ModeSelectFaces);
    clickAt({0, 20, 10});  // the box's front
    ASSERT_EQ(editorState().selectedFaces.size(), 1u);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    // Each Right moves a grid step of 10: -20 → -10 → 0.
    ASSERT_DOUBLE_EQ(editorState().selectionMin.x, 0);

    trigger(cmd::Undo);
    // The first Undo takes back both presses (x is -20 again) but keeps the window; the second
    // removes the window.
    EXPECT_NEAR(backArea(), 160 * 80 - 20 * 20, 1e-6);
    EXPECT_DOUBLE_EQ(editorState().selectionMin.x, -20);
    trigger(cmd::Undo);
    EXPECT_NEAR(backArea(), 160 * 80, 1e-6);
}
