// The Sheet view beside the 3-D view: the pattern kept current after every
// change, zoom to fit, and a click on a piece selecting its faces.

#include "ShownMainFrameFixture.h"

#include "app/CommandIds.h"
#include "support/SampleDesigns.h"
#include "view/render/SheetView.h"

#include <QDockWidget>
#include <QImage>

namespace {

// How a line type looks on the sheet: cuts dark, mountain folds red, valley
// folds blue.
bool looksLike(LineType type, QColor c)
{
    switch (type) {
    case CutLine:
        return c.red() < 110 && c.green() < 110 && c.blue() < 110;
    case MountainLine:
        return c.red() > 150 && c.green() < 120 && c.blue() < 120;
    case ValleyLine:
        return c.blue() > 150 && c.red() < 120 && c.green() < 120;
    }
    return false;
}

}  // namespace

class SheetViewTest : public ShownMainFrameTest {
protected:
    SheetView& sheet() { return frame->sheetView(); }

    QPoint onSheet(const Point2d& p)
    {
        const Point2d v = sheet().frame().toView(p);
        return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))};
    }

    // Whether some pixel along the line (dashes leave gaps) shows its type.
    bool drawn(const QImage& image, const PatternSegment& s)
    {
        for (int step = 1; step < 40; ++step) {
            const double t = step / 40.0;
            const QPoint at = onSheet({s.x1 + t * (s.x2 - s.x1), s.y1 + t * (s.y2 - s.y1)});
            if (image.rect().contains(at) && looksLike(s.lineType, image.pixelColor(at)))
                return true;
        }
        return false;
    }

    // Every line type the picture holds is seen on the widget, line by line.
    void expectEveryLineDrawn(std::initializer_list<LineType> types)
    {
        const QImage image = sheet().grab().toImage();
        for (const LineType type : types) {
            SCOPED_TRACE(static_cast<int>(type));
            std::size_t lines = 0;
            for (const PatternSegment& s : sheet().picture().lines) {
                if (s.lineType != type)
                    continue;
                ++lines;
                EXPECT_TRUE(drawn(image, s)) << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
            }
            EXPECT_GT(lines, 0u);
        }
    }
};

TEST_F(SheetViewTest, ShowsTheCutsAndFoldsOfTheCardAsItStandsAfterEachChange)
{
    ASSERT_TRUE(frame->sheetDock().isVisible());
    EXPECT_TRUE(checked(cmd::SheetView));
    answerFileDialogWith(testing_support::samplePath("box-step.vnl"));
    trigger(cmd::Open);
    ASSERT_FALSE(sheet().picture().lines.empty());
    expectEveryLineDrawn({CutLine, MountainLine, ValleyLine});

    // A change made in the 3-D view: the front of the step deleted.
    const std::size_t before = sheet().picture().lines.size();
    trigger(cmd::ModeSelectFaces);
    QTest::mouseClick(&sheet(), Qt::LeftButton, Qt::NoModifier, onSheet({0, -10}));
    ASSERT_EQ(editorState().selectedFaces.size(), 1u);
    frame->view().setFocus();
    press(Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_NE(sheet().picture().lines.size(), before);
    EXPECT_EQ(sheet().picture().pieceCount, model().derivedFaces.size());
    expectEveryLineDrawn({CutLine, ValleyLine});

    // Hidden and shown again by its command.
    trigger(cmd::SheetView);
    EXPECT_FALSE(frame->sheetDock().isVisible());
    trigger(cmd::SheetView);
    EXPECT_TRUE(frame->sheetDock().isVisible());
}

TEST_F(SheetViewTest, ZoomToFitBringsTheWholeSheetBackIntoView)
{
    answerFileDialogWith(testing_support::samplePath("box-step.vnl"));
    trigger(cmd::Open);
    const double fitted = sheet().frame().pixelsPerMm;
    // Zoomed far in about a corner and dragged away.
    for (int i = 0; i < 8; ++i) {
        QWheelEvent wheel(QPointF(5, 5), sheet().mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&sheet(), &wheel);
    }
    QTest::mousePress(&sheet(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QMouseEvent move(QEvent::MouseMove, QPointF(250, 180), sheet().mapToGlobal(QPointF(250, 180)), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&sheet(), &move);
    QTest::mouseRelease(&sheet(), Qt::RightButton, Qt::NoModifier, QPoint(250, 180));
    ASSERT_GT(sheet().frame().pixelsPerMm, 5 * fitted);
    // A change keeps the user's zoom.
    trigger(cmd::ModeSelectFaces);
    EXPECT_GT(sheet().frame().pixelsPerMm, 5 * fitted);

    sheet().zoomToFit();
    const double halfWidth = model().cardWidth / 2;
    const double height = model().cardHeight;
    const QRect inside = sheet().rect();
    for (const Point2d corner : {Point2d{-halfWidth, -height}, Point2d{halfWidth, height}}) {
        const QPoint at = onSheet(corner);
        EXPECT_TRUE(inside.contains(at)) << at.x() << "," << at.y();
    }
    // And it fills the view one way: the sheet is not lost in a corner.
    const double across = std::max(2 * halfWidth * sheet().frame().pixelsPerMm / sheet().width(),
                                   2 * height * sheet().frame().pixelsPerMm / sheet().height());
    EXPECT_GT(across, 0.8);
}

TEST_F(SheetViewTest, AClickOnAPieceSelectsTheFacesItWasMadeFrom)
{
    answerFileDialogWith(testing_support::samplePath("box-step.vnl"));
    trigger(cmd::Open);
    trigger(cmd::ModePolygon);
    // The top of the step lies above the fold on the sheet.
    QTest::mouseClick(&sheet(), Qt::LeftButton, Qt::NoModifier, onSheet({0, 10}));
    EXPECT_EQ(workspace->state.editMode, EditMode::SelectFaces);
    ASSERT_EQ(editorState().selectedFaces.size(), 1u);
    const Face& top = *editorState().selectedFaces[0];
    EXPECT_EQ(top.kind, PlaneKind::Horizontal);
    EXPECT_FALSE(top.isBaseSheet);

    // The card's own sheet is made of no face: the selection stays.
    QTest::mouseClick(&sheet(), Qt::LeftButton, Qt::NoModifier, onSheet({70, 70}));
    EXPECT_EQ(editorState().selectedFaces, std::vector<Face*>{const_cast<Face*>(&top)});
}

// A line a pixel wide that fell between two pixel rows (a view of odd
// height puts the fold half a pixel off the rows) would be smoothed into
// both rows in paler colours; the sheet's lines stay whole pixels in their
// full colours at every size.
TEST_F(SheetViewTest, LinesStayCrispAtEverySize)
{
    answerFileDialogWith(testing_support::samplePath("box-step.vnl"));
    trigger(cmd::Open);
    ASSERT_TRUE(workspace->designCheck.findings().empty()) << "shaded pieces would blend on purpose";
    frame->sheetDock().setFloating(true);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb lineColours[] = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)};
    for (const QSize size : {QSize(300, 300), QSize(301, 301), QSize(300, 301), QSize(333, 257)}) {
        frame->sheetDock().resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(std::to_string(sheet().width()) + "x" + std::to_string(sheet().height()));
        const QImage image = sheet().grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::size_t linePixels = 0;
        std::size_t blended = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) | 0xff000000u;
                if (c == white)
                    continue;
                if (std::find(std::begin(lineColours), std::end(lineColours), c) != std::end(lineColours))
                    ++linePixels;
                else
                    ++blended;
            }
        EXPECT_GT(linePixels, 100u);
        EXPECT_EQ(blended, 0u);
    }
}
