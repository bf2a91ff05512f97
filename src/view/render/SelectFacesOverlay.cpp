/*
 * Draws the aids of face selection: a brown grid on the base and the back, and, while any face is
 * selected, the box round the selection and a move handle at its anchor. drawSelectFacesAids is
 * the one entry and keeps that order. The box switches depth testing off and only the handle's end
 * switches it on again, so the two are drawn together or not at all. The handle turns lighting and
 * culling on for its solids and leaves both off as it returns.
 */
#include "view/render/FrameContext.h"
#include "view/render/Overlays.h"

#include <GL/freeglut.h>

namespace {

// Brown lines lying in the base and the back, where the selection can be
// moved to.
void drawBaseAndBackGrid(const FrameContext& frame)
{
    const double g = frame.model.gridSize;
    // When the frame judges lines g apart not worth showing, the whole grid is left out.
    if (!frame.gridIsVisible(g))
        return;
    const double w = frame.halfWidth();
    const double h = frame.height();
    glColor3d(0.5, 0.3, 0.0);
    glLineWidth(1.0f);
    glBegin(GL_LINES);
    // Lines across the width at 0, ±g, ±2g and so on while below w; at i = 0 both s and -s are 0,
    // so the middle line is drawn twice. With w = 80 and g = 10 this gives x up to ±70, and no
    // line stands at the edges. Each x gives one line over the base to y = h and one up the back
    // to z = h.
    for (long long i = 0; i * g < w; ++i) {
        const double s = i * g;
        for (double x : {s, -s}) {
            gldraw::vertex({x, h, 0});
            gldraw::vertex({x, 0, 0});
            gldraw::vertex({x, 0, h});
            gldraw::vertex({x, 0, 0});
        }
    }
    // Starts at 1, since at 0 the line is the edge the base and back share; here the test is <=,
    // so a line at exactly h is drawn.
    for (long long i = 1; i * g <= h; ++i) {
        const double a = i * g;
        gldraw::vertex({-w, a, 0});
        gldraw::vertex({w, a, 0});
        gldraw::vertex({-w, 0, a});
        gldraw::vertex({w, 0, a});
    }
    glEnd();
}

void drawSelectionBox(const FrameContext& frame)
{
    const Point3d lo = frame.editor.selectionMin;
    const Point3d hi = frame.editor.selectionMax;
    // Left off on return: the box shows over every face, and drawMoveHandle, drawn straight after,
    // is what turns depth testing on again.
    glDisable(GL_DEPTH_TEST);
    glLineWidth(1.0f);
    frame.setColor(colors::SelectionBox);
    for (double y : {lo.y, hi.y}) {
        glBegin(GL_LINE_LOOP);
        gldraw::vertex({lo.x, y, lo.z});
        gldraw::vertex({hi.x, y, lo.z});
        gldraw::vertex({hi.x, y, hi.z});
        gldraw::vertex({lo.x, y, hi.z});
        glEnd();
    }
    glBegin(GL_LINES);
    for (double x : {lo.x, hi.x}) {
        for (double z : {lo.z, hi.z}) {
            gldraw::vertex({x, lo.y, z});
            gldraw::vertex({x, hi.y, z});
        }
    }
    glEnd();
}

// A lit solid of the handle: its colour is the current colour and the
// diffuse colour of both sides.
void setSolidColor(GLfloat r, GLfloat g, GLfloat b)
{
    const GLfloat diffuse[4] = {r, g, b, 1.0f};
    const GLfloat ambient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glColor3f(r, g, b);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
}

void cone()
{
    glutSolidCone(0.15, 0.5, 12, 1);
}

// The move handle: a cube with three cones along the axes, the grips of the
// axis moves. It keeps one size on the screen whatever the zoom.
void drawMoveHandle(const FrameContext& frame)
{
    const Point3d at = frame.editor.selectionAnchor;
    glPushMatrix();
    glTranslated(at.x, at.y, at.z);

    const GLfloat ambient[4] = {0.1f, 0.1f, 0.1f, 1.0f};
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat direction[4] = {0.3f, 1.0f, 0.5f, 0.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Clockwise front faces hold only for the solids below; the end of the function restores
    // counter-clockwise and turns culling off again.
    glFrontFace(GL_CW);
    // A tenth of the card width over the camera scale: a card 160 wide at scale 2 gives 8, so the
    // unit lines and cones below are 8 model units long.
    const double size = frame.model.cardWidth * 0.1 / frame.camera.scale;
    glScaled(size, size, size);

    // The axis lines are drawn unlit in black, from the cube's face at 0.15, half its 0.3 side,
    // out to the cones' bases at 1.
    glDisable(GL_LIGHTING);
    glColor3d(0.0, 0.0, 0.0);
    glBegin(GL_LINES);
    glVertex3d(0.15, 0, 0);
    glVertex3d(1, 0, 0);
    glVertex3d(0, 0.15, 0);
    glVertex3d(0, 1, 0);
    glVertex3d(0, 0, 0.15);
    glVertex3d(0, 0, 1);
    glEnd();
    // The solids are lit only in a perspective view not snapped to an axis; otherwise they show in
    // the flat colours setSolidColor also sets.
    if (!frame.app.orthographicProjection && !frame.camera.axisSnapped)
        glEnable(GL_LIGHTING);

    setSolidColor(1.0f, 1.0f, 0.0f);
    glutSolidCube(0.3);

    // The cones point along their own +z; turn each onto its axis.
    setSolidColor(1.0f, 0.0f, 0.0f);
    glPushMatrix();
    glTranslated(1, 0, 0);
    glRotated(90, 0, 1, 0);
    cone();
    glPopMatrix();

    setSolidColor(0.0f, 1.0f, 0.0f);
    glPushMatrix();
    glTranslated(0, 1, 0);
    glRotated(-90, 1, 0, 0);
    cone();
    glPopMatrix();

    setSolidColor(0.0f, 0.0f, 1.0f);
    glPushMatrix();
    glTranslated(0, 0, 1);
    cone();
    glPopMatrix();

    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glPopMatrix();
}

} // namespace

void drawSelectFacesAids(const FrameContext& frame)
{
    drawBaseAndBackGrid(frame);
    // Without a selected face only the grid is drawn.
    if (frame.editor.selectedFaces.empty())
        return;
    drawSelectionBox(frame);
    drawMoveHandle(frame);
}
