/*
 * Paints the gradient behind the card by loading identity matrices, so a quad from -1 to 1 fills
 * the viewport, then pops both matrices back.
 */
#include "view/render/Background.h"

#include "view/ColorHolder.h"
#include "view/render/GlDrawing.h"

void drawBackground(const CColorHolder& colors, int openingAngle)
{
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // With depth testing off the depth buffer is not written either, so the gradient hides nothing
    // drawn after it.
    glDisable(GL_DEPTH_TEST);

    glShadeModel(GL_SMOOTH);
    glBegin(GL_QUADS);
    gldraw::setColor(colors, colors::BackgroundBottom, openingAngle);
    glVertex2d(-1.0, -1.0);
    glVertex2d(1.0, -1.0);
    gldraw::setColor(colors, colors::BackgroundTop, openingAngle);
    glVertex2d(1.0, 1.0);
    glVertex2d(-1.0, 1.0);
    glEnd();

    glEnable(GL_DEPTH_TEST);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}
