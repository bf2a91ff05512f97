// View > Zoom to Fit in the real window: after the camera was zoomed far out
// or panned away, every corner of the card shows again, large.

#include "ShownMainFrameFixture.h"

#include "app/CommandIds.h"
#include "structure/StructureDerivation.h"
#include "view/render/SheetView.h"

#include <QDockWidget>
#include <QWheelEvent>
#include "support/ModelBuilders.h"

#include <algorithm>

TEST_F(ShownMainFrameTest, ZoomToFitBringsEveryCornerOfTheCardBackIntoTheView)
{
    // A step standing out in front, its top corners near the card's edge.
    testing_support::appendRect(model(), PlaneKind::Vertical, 30, -70, -30, 70, 20);
    rebuildStructure(model());
    const double w = model().cardWidth / 2.0;
    const double h = model().cardHeight;
    const struct {
        const char* name;
        double scale;
        double panX;
        double panY;
        double horizontal;
    } cases[] = {{"zoomed far out", 0.1, 0, 0, 0},
                 {"panned away", 1.0, 2.5, -1.8, 0},
                 {"zoomed in and turned", 4.0, -0.3, 0.4, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& camera = frame->view().camera();
        camera.scale = c.scale;
        camera.panX = c.panX;
        camera.panY = c.panY;
        camera.horizontalAngle = c.horizontal;
        frame->view().grabFrame();

        trigger(cmd::ZoomToFit);
        frame->view().grabFrame();
        EXPECT_EQ(camera.horizontalAngle, c.horizontal);

        const Viewport& viewport = frame->view().viewTransform().frame().viewport;
        double left = viewport.width, right = 0, top = viewport.height, bottom = 0;
        for (const Point3d& corner : {Point3d{-w, 0, 0}, Point3d{w, 0, 0}, Point3d{-w, h, 0}, Point3d{w, h, 0},
                                      Point3d{-w, 0, h}, Point3d{w, 0, h}, Point3d{-w, 30, 50}, Point3d{w, 30, 50}}) {
            const WindowPoint p = frame->view().viewTransform().project(corner);
            EXPECT_TRUE(p.x >= 0 && p.x <= viewport.width && p.y >= 0 && p.y <= viewport.height)
                << corner.x << " " << corner.y << " " << corner.z << " at " << p.x << ", " << p.y;
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        // The card fills most of the view's width or of its height.
        EXPECT_GT(std::max((right - left) / viewport.width, (bottom - top) / viewport.height), 0.8);
    }
}

TEST_F(ShownMainFrameTest, ZoomToFitFitsTheSheetWhenTheSheetHasTheFocus)
{
    if (!frame->sheetDock().isVisible())
        trigger(cmd::SheetView);
    SheetView& sheet = frame->sheetView();
    ASSERT_TRUE(sheet.isVisible());
    const double fitted = sheet.frame().pixelsPerMm;
    const auto zoomSheetIn = [&] {
        for (int i = 0; i < 6; ++i) {
            QWheelEvent wheel(QPointF(5, 5), sheet.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&sheet, &wheel);
        }
        ASSERT_GT(sheet.frame().pixelsPerMm, 2 * fitted);
    };
    Camera& camera = frame->view().camera();

    // The sheet clicked: the command fits the sheet and leaves the camera.
    zoomSheetIn();
    camera.scale = 0.2;
    sheet.setFocus();
    trigger(cmd::ZoomToFit);
    EXPECT_DOUBLE_EQ(sheet.frame().pixelsPerMm, fitted);
    EXPECT_EQ(camera.scale, 0.2);

    // Back in the 3-D view: the camera, not the sheet.
    zoomSheetIn();
    frame->view().setFocus();
    trigger(cmd::ZoomToFit);
    EXPECT_GT(camera.scale, 0.5);
    EXPECT_GT(sheet.frame().pixelsPerMm, 2 * fitted);
}
