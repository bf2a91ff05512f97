/*
 * Draws a thick yellow line where the plane x = mirrorAxisX crosses the edit plane, running from 0
 * up to the card height.
 */
#include "view/render/FrameContext.h"
#include "view/render/Overlays.h"

void drawMirrorLine(const FrameContext& frame)
{
    const double m = frame.model.mirrorAxisX;
    const double o = frame.editor.editPlaneOffset;
    const double h = frame.height();
    glColor3d(1.0, 1.0, 0.0);
    glLineWidth(3.0f);
    if (frame.editPlaneIsVertical())
        gldraw::line({m, o, 0}, {m, o, h});
    else
        gldraw::line({m, 0, o}, {m, h, o});
}
