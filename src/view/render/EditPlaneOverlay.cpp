#include "view/render/FrameContext.h"
#include "view/render/Overlays.h"
#include "view/render/PlaneHandles.h"

#include <algorithm>

namespace {

// One family of grid lines on the plane at offset o: lines across the fold
// at x = ±s and lines along it at s up to the card height, s in steps of
// `step`.
void drawGridLines(const FrameContext& frame, double step)
{
    if (!frame.gridIsVisible(step))
        return;
    const double o = frame.editor.editPlaneOffset;
    const double w = frame.halfWidth();
    const double h = frame.height();
    const bool vertical = frame.editPlaneIsVertical();
    // (along the fold, across it) on the edit plane to model space
    const auto onPlane = [&](double x, double a) {
        return vertical ? Point3d{x, o, a} : Point3d{x, a, o};
    };
    glBegin(GL_LINES);
    for (long long i = 0; i * step <= w; ++i) {
        const double s = i * step;
        for (double x : {s, -s}) {
            gldraw::vertex(onPlane(x, 0.0));
            gldraw::vertex(onPlane(x, h));
        }
    }
    for (long long i = 0; i * step <= h; ++i) {
        const double s = i * step;
        gldraw::vertex(onPlane(-w, s));
        gldraw::vertex(onPlane(w, s));
    }
    glEnd();
}

bool isDrawingMode(EditMode mode)
{
    return mode == EditMode::Polygon || mode == EditMode::Rectangle || mode == EditMode::Opening;
}

} // namespace

void drawEditPlane(const FrameContext& frame)
{
    const CardModel& model = frame.model;
    const double g = model.gridSize;
    if (g <= 0.0)
        return;  // no grid to draw (a card being read has none yet)

    glDisable(GL_LINE_SMOOTH);
    frame.setColor(frame.editPlaneIsVertical() ? colors::VerticalGrid : colors::HorizontalGrid);
    glLineWidth(1.0f);
    drawGridLines(frame, g);
    glLineWidth(2.0f);
    drawGridLines(frame, std::max(model.baseGridSize, g));
    glLineWidth(3.0f);
    const double o = frame.editor.editPlaneOffset;
    if (frame.editPlaneIsVertical())
        gldraw::line({0, o, 0}, {0, o, frame.height()});
    else
        gldraw::line({0, 0, o}, {0, frame.height(), o});
    glEnable(GL_LINE_SMOOTH);

    if (!isDrawingMode(frame.app.editMode))
        return;
    glLineWidth(1.0f);
    drawPlaneHandles(frame);
    if (frame.app.mirrorEdit)
        drawMirrorHandle(frame);
}
