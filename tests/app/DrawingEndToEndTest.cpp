// A first card made the way a new user makes it: mouse clicks and keys on
// the real view, then saved, opened again and exported.

#include "MainFrameFixture.h"

#include "app/CommandIds.h"
#include "designfile/DesignFile.h"
#include "editing/EditController.h"
#include "output/PatternExport.h"
#include "view/render/CVornelView.h"

#include <QFile>
#include <QRubberBand>
#include <QTest>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class DrawingEndToEndTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        frame->resize(1000, 800);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->view().setFocus();
    }

    // Where a model point shows in the frame the view drew last.
    QPoint onScreen(const Point3d& p)
    {
        frame->view().grabFrame();
        const WindowPoint w = frame->view().viewTransform().project(p);
        return {static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.y))};
    }
    void clickAt(const Point3d& p) { QTest::mouseClick(&frame->view(), Qt::LeftButton, Qt::NoModifier, onScreen(p)); }
    void press(Qt::Key key) { QTest::keyClick(&frame->view(), key); }
};

TEST_F(DrawingEndToEndTest, TheBoxStepDrawnWithTheMouseSavesOpensAndExportsLikeTheOneBuiltInCode)
{
    trigger(cmd::ModeRectangle);

    // The top: a horizontal plane at height 20, 40 mm wide and 20 deep.
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(model().editPlaneKind, PlaneKind::Horizontal);
    ASSERT_DOUBLE_EQ(model().editPlaneOffset, 20);
    clickAt({-20, 20, 20});
    clickAt({20, 20, 20});
    clickAt({20, 0, 20});

    // The front: Space turns the plane upright at the top's back edge; two
    // steps forward bring it to the top's front edge.
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(model().editPlaneKind, PlaneKind::Vertical);
    ASSERT_DOUBLE_EQ(model().editPlaneOffset, 20);
    clickAt({-20, 20, 0});
    clickAt({20, 20, 0});
    clickAt({20, 20, 20});
    ASSERT_EQ(model().designFaces.size(), 4u);
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_TRUE(enabled(cmd::Undo));

    // Saved and opened again.
    const QString designPath = configFolder.filePath("my-step.vnl");
    answerFileDialogWith(designPath);
    trigger(cmd::SaveAs);
    answerFileDialogWith(designPath);
    trigger(cmd::Open);
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.join("\n").toStdString();
    ASSERT_EQ(model().designFaces.size(), 4u);

    const QString drawnSvg = configFolder.filePath("drawn.svg");
    answerFileDialogWith(drawnSvg);
    trigger(cmd::ExportPattern);

    // The same design made by the model's own operations.
    AppState app;
    CardModel built(app, 160, 80);
    built.app().editMode = EditMode::Rectangle;
    const auto rectangle = [&built](PlaneKind kind, double offset, std::initializer_list<Point3d> corners) {
        built.editPlaneKind = kind;
        built.editPlaneOffset = offset;
        for (const Point3d& p : corners)
            built.inputPoints.push_back({p, modelToSheet(p)});
        built.closeInput();
    };
    rectangle(PlaneKind::Horizontal, 20, {{-20, 20, 20}, {20, 20, 20}, {20, 0, 20}, {-20, 0, 20}});
    rectangle(PlaneKind::Vertical, 20, {{-20, 20, 0}, {20, 20, 0}, {20, 20, 20}, {-20, 20, 20}});
    const QString builtSvg = configFolder.filePath("built.svg");
    ASSERT_EQ(exportPattern(built, builtSvg, ui, {}), ExportOutcome::Written);

    const QByteArray drawn = contentsOf(drawnSvg);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn, contentsOf(builtSvg));
}

TEST_F(DrawingEndToEndTest, UndoTakesBackOneClosingAtATime)
{
    // Two triangles on the vertical plane at depth 40.
    for (double x : {-40.0, 10.0}) {
        clickAt({x, 40, 40});
        clickAt({x + 20, 40, 40});
        clickAt({x + 10, 40, 60});
        clickAt({x, 40, 40});
    }
    ASSERT_EQ(model().designFaces.size(), 4u);
    trigger(cmd::Undo);
    EXPECT_EQ(model().designFaces.size(), 3u);
    trigger(cmd::Undo);
    EXPECT_EQ(model().designFaces.size(), 2u);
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

    const QPoint from = onScreen({-50, 40, 70});
    const QPoint to = onScreen({-10, 40, 30});
    QTest::mousePress(&frame->view(), Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(frame->view().mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame->view(), &move);
    const auto bands = frame->view().findChildren<QRubberBand*>();
    ASSERT_EQ(bands.size(), 1);
    EXPECT_TRUE(bands[0]->isVisible());
    EXPECT_EQ(bands[0]->geometry(), QRect(from, to).normalized());
    QTest::mouseRelease(&frame->view(), Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_FALSE(bands[0]->isVisible());
    ASSERT_EQ(model().selectedFaces.size(), 1u);
    EXPECT_TRUE(enabled(cmd::CopySelection));

    // The Delete key of the view removes it.
    press(Qt::Key_Delete);
    EXPECT_EQ(model().designFaces.size(), 2u);
}
