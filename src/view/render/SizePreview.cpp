/*
 * Outlines in thick red the base and the back of the card size being previewed, both centred on x
 * = 0 with half-width w, the base reaching h deep and the back h high, drawn over whatever card
 * stands there.
 */
#include "view/render/FrameContext.h"
#include "view/render/Overlays.h"

void drawSizePreview(const FrameContext& frame)
{
    const double w = frame.app.sizePreviewWidth / 2;  // halved as an integer, like the card
    const double h = frame.app.sizePreviewHeight;
    glColor3d(1.0, 0.0, 0.0);
    glLineWidth(3.0f);
    glBegin(GL_LINE_LOOP);  // the base
    gldraw::vertex({-w, 0, 0});
    gldraw::vertex({-w, h, 0});
    gldraw::vertex({w, h, 0});
    gldraw::vertex({w, 0, 0});
    glEnd();
    glBegin(GL_LINE_LOOP);  // the back
    gldraw::vertex({-w, 0, 0});
    gldraw::vertex({w, 0, 0});
    gldraw::vertex({w, 0, h});
    gldraw::vertex({-w, 0, h});
    glEnd();
}
