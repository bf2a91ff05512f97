// The grid point under the mouse in the real window: the status bar reads it
// out, the view rings it, and a click there places it.

#include "MainFrameFixture.h"

#include "app/CommandIds.h"
#include "resources/StringTable.h"
#include "view/render/CVornelView.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

namespace {

// Keeps the display's own pointer out of the test: windows of other tests
// showing up under it would make the view see the mouse leave or move.
// Only the moves and the leaving the test sends itself pass.
class OwnMouseOnly : public QObject {
public:
    // Sends a mouse event of the test's own to the widget.
    void send(QWidget& widget, QEvent& event)
    {
        passing_ = true;
        QApplication::sendEvent(&widget, &event);
        passing_ = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        return !passing_ && (type == QEvent::MouseMove || type == QEvent::Leave);
    }

private:
    bool passing_ = false;
};

} // namespace

class PointUnderMouseStatusTest : public MainFrameTest {
protected:
    static constexpr ColorValue kOutline = makeColor(230, 20, 200);

    void SetUp() override
    {
        MainFrameTest::SetUp();
        workspace->colors.set(colors::DrawnOutline, kOutline);
        frame->view().installEventFilter(&ownMouseOnly);
        frame->resize(1000, 800);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->view().setFocus();
    }

    // Where a model point shows in the frame the view drew last.
    QPoint onScreen(const Point3d& p)
    {
        const WindowPoint w = frame->view().viewTransform().project(p);
        return {static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.y))};
    }
    // The mouse moved there with no button held, as a hovering mouse is;
    // then the window has its turn.
    void hoverAt(const Point3d& p)
    {
        frame->view().grabFrame();
        const QPoint at = onScreen(p);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(frame->view().mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        ownMouseOnly.send(frame->view(), move);
        QApplication::processEvents();
    }
    QString prompt() { return frame->statusPane(0).text(); }

    OwnMouseOnly ownMouseOnly;

    // Whether the ring around a grid point shows in a fresh frame: its ends
    // along the fold lie a third of the 10 mm grid step from the point.
    bool ringedAt(const Point3d& p)
    {
        const QImage image = frame->view().grabFrame();
        for (const double side : {-3.0, 3.0}) {
            const QPoint end = onScreen({p.x + side, p.y, p.z});
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = image.pixelColor(end + QPoint(dx, dy)).rgb() == qRgb(redOf(kOutline), greenOf(kOutline),
                                                                                 blueOf(kOutline));
            if (!found)
                return false;
        }
        return true;
    }
};

TEST_F(PointUnderMouseStatusTest, HoveringTheEditPlaneReadsOutAndRingsThePointAClickPlaces)
{
    ASSERT_EQ(editorState().editPlaneKind, PlaneKind::Vertical);
    ASSERT_DOUBLE_EQ(editorState().editPlaneOffset, 40);
    ASSERT_EQ(prompt(), strings::text(strings::StatusPrompt));

    // A little beside the grid point: the point it snaps to is read out.
    hoverAt({21.5, 40, 28.5});
    EXPECT_EQ(prompt(), "x 20  height 30   (vertical plane at depth 40 mm)");
    EXPECT_TRUE(ringedAt({20, 40, 30}));
    EXPECT_FALSE(ringedAt({30, 40, 30}));

    // Space turns the plane under the mouse that stands still.
    QTest::keyClick(&frame->view(), Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(editorState().editPlaneKind, PlaneKind::Horizontal);
    EXPECT_TRUE(prompt().endsWith("(horizontal plane at height 40 mm)")) << prompt().toStdString();

    hoverAt({-19, 31, 40});
    EXPECT_EQ(prompt(), "x -20  depth 30   (horizontal plane at height 40 mm)");
    EXPECT_TRUE(ringedAt({-20, 30, 40}));

    // The click there places the point read out.
    QTest::mouseClick(&frame->view(), Qt::LeftButton, Qt::NoModifier, onScreen({-19, 31, 40}));
    ASSERT_EQ(editorState().inputPoints.size(), 1u);
    EXPECT_EQ(editorState().inputPoints.back().model, (Point3d{-20, 30, 40}));

    // From then on the status bar measures the side a click would add.
    hoverAt({10, 71, 40});
    EXPECT_EQ(prompt(), "x 10  depth 70   (horizontal plane at height 40 mm)   length 50 mm");
    hoverAt({-10, 40, 40});
    EXPECT_EQ(prompt(), "x -10  depth 40   (horizontal plane at height 40 mm)   length 14.1 mm");

    // Off the card the prompt comes back.
    hoverAt({-95, 30, 40});
    EXPECT_EQ(prompt(), strings::text(strings::StatusPrompt));

    // And when the mouse leaves the window, ring and reading go.
    hoverAt({-19, 31, 40});
    ASSERT_NE(prompt(), strings::text(strings::StatusPrompt));
    QEvent leave(QEvent::Leave);
    ownMouseOnly.send(frame->view(), leave);
    QApplication::processEvents();
    EXPECT_EQ(prompt(), strings::text(strings::StatusPrompt));
    EXPECT_FALSE(ringedAt({-20, 30, 40}));
}

TEST_F(PointUnderMouseStatusTest, ModesThatPickRatherThanPlaceKeepThePrompt)
{
    hoverAt({20, 40, 30});
    ASSERT_NE(prompt(), strings::text(strings::StatusPrompt));
    trigger(cmd::ModeSelectFaces);
    EXPECT_EQ(prompt(), strings::text(strings::StatusPrompt));
    hoverAt({10, 40, 30});
    EXPECT_EQ(prompt(), strings::text(strings::StatusPrompt));

    trigger(cmd::ModeTrim);
    EXPECT_EQ(prompt(), "x 10  height 30   (vertical plane at depth 40 mm)");
    // Trim's first corner placed, the diagonal to the second is measured.
    QTest::mouseClick(&frame->view(), Qt::LeftButton, Qt::NoModifier, onScreen({10, 40, 30}));
    ASSERT_EQ(editorState().inputPoints.size(), 1u);
    hoverAt({40, 40, 70});
    EXPECT_EQ(prompt(), "x 40  height 70   (vertical plane at depth 40 mm)   length 50 mm");
}

TEST_F(PointUnderMouseStatusTest, AZoomUnderAStillMouseReadsOutThePointNowUnderIt)
{
    hoverAt({20, 40, 30});
    const QPoint still = onScreen({20, 40, 30});
    ASSERT_EQ(prompt(), "x 20  height 30   (vertical plane at depth 40 mm)");

    // Zoomed in about the window's middle, a point off the middle moves away
    // from under the mouse.
    QWheelEvent wheel(QPointF(still), QPointF(frame->view().mapToGlobal(still)), QPoint(), QPoint(0, 5 * 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&frame->view(), &wheel);
    frame->view().grabFrame();
    QApplication::processEvents();
    const std::optional<Point3d> under = frame->view().viewTransform().mapToEditPlane(
        still.x(), still.y(), editorState().editPlaneKind, editorState().editPlaneOffset, model().gridSize);
    ASSERT_TRUE(under);
    ASSERT_NE(under->x, 20);
    EXPECT_TRUE(prompt().startsWith(QString("x %1 ").arg(under->x))) << prompt().toStdString();

    // A click there places what the status bar now says.
    QTest::mouseClick(&frame->view(), Qt::LeftButton, Qt::NoModifier, still);
    ASSERT_EQ(editorState().inputPoints.size(), 1u);
    EXPECT_EQ(editorState().inputPoints.back().model, *under);
}
