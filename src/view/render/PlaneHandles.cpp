#include "view/render/PlaneHandles.h"

#include "view/render/FrameContext.h"

#include <GL/freeglut.h>

namespace {

// Rails and ticks lie this far off the card so they are not hidden in it.
constexpr double kAboveCard = 0.01;

struct Rgb {
    double r, g, b;
};

// A solid cube in its colour (red while the user drags it) with a black
// wire outline.
void drawHandleCube(const FrameContext& frame, const Point3d& centre, Rgb colour, PlaneHandle which)
{
    const double size = frame.handleSize();
    glPushMatrix();
    glTranslated(centre.x, centre.y, centre.z);
    if (frame.marks.handleDrag == which)
        glColor3d(1.0, 0.0, 0.0);
    else
        glColor3d(colour.r, colour.g, colour.b);
    glutSolidCube(size);
    glColor3d(0.0, 0.0, 0.0);
    glutWireCube(size);
    glPopMatrix();
}

} // namespace

void drawPlaneHandles(const FrameContext& frame)
{
    const double o = frame.editor.editPlaneOffset;
    const double w = frame.halfWidth();
    const double h = frame.height();
    const double g = frame.model.gridSize;
    const double tick = frame.tickLength();
    const double rail = w - tick;

    if (frame.editPlaneIsVertical()) {
        // The handles stand on the base at the plane's depth; their rails run
        // along the base's side edges.
        drawHandleCube(frame, {w, o, 0}, {0, 0, 1}, PlaneHandle::VerticalRight);
        drawHandleCube(frame, {-w, o, 0}, {0, 0, 1}, PlaneHandle::VerticalLeft);
        glColor3d(0.0, 0.0, 0.0);
        glBegin(GL_LINES);
        for (long long i = 0; frame.gridIsVisible(g) && i * g <= h; ++i) {
            const double s = i * g;
            gldraw::vertex({w, s, kAboveCard});
            gldraw::vertex({rail, s, kAboveCard});
            gldraw::vertex({-w, s, kAboveCard});
            gldraw::vertex({-rail, s, kAboveCard});
        }
        gldraw::vertex({rail, 0, kAboveCard});
        gldraw::vertex({rail, h, kAboveCard});
        gldraw::vertex({-rail, 0, kAboveCard});
        gldraw::vertex({-rail, h, kAboveCard});
        glEnd();
    } else {
        // The handles sit on the back at the plane's height; their rails run
        // up the back's side edges.
        drawHandleCube(frame, {w, 0, o}, {0, 1, 0}, PlaneHandle::HorizontalRight);
        drawHandleCube(frame, {-w, 0, o}, {0, 1, 0}, PlaneHandle::HorizontalLeft);
        glColor3d(0.0, 0.0, 0.0);
        glBegin(GL_LINES);
        for (long long i = 0; frame.gridIsVisible(g) && i * g <= h; ++i) {
            const double s = i * g;
            gldraw::vertex({w, kAboveCard, s});
            gldraw::vertex({rail, kAboveCard, s});
            gldraw::vertex({-w, kAboveCard, s});
            gldraw::vertex({-rail, kAboveCard, s});
        }
        gldraw::vertex({rail, kAboveCard, 0});
        gldraw::vertex({rail, kAboveCard, h});
        gldraw::vertex({-rail, kAboveCard, 0});
        gldraw::vertex({-rail, kAboveCard, h});
        glEnd();
    }
}

void drawMirrorHandle(const FrameContext& frame)
{
    const double m = frame.model.mirrorAxisX;
    const double w = frame.halfWidth();
    const double h = frame.height();
    const double g = frame.model.gridSize;
    const double rail = h - frame.tickLength();

    drawHandleCube(frame, {m, h, 0}, {1, 1, 0}, PlaneHandle::Mirror);

    glColor4d(1.0, 1.0, 0.0, 0.5);
    glBegin(GL_POLYGON);
    gldraw::vertex({m, 0, 0});
    gldraw::vertex({m, h, 0});
    gldraw::vertex({m, h, h});
    gldraw::vertex({m, 0, h});
    glEnd();

    glColor3d(0.0, 0.0, 0.0);
    glBegin(GL_LINES);
    for (long long i = 0; frame.gridIsVisible(g) && i * g <= w; ++i) {
        const double s = i * g;
        for (double x : {s, -s}) {
            gldraw::vertex({x, h, kAboveCard});
            gldraw::vertex({x, rail, kAboveCard});
        }
    }
    gldraw::vertex({-w, rail, kAboveCard});
    gldraw::vertex({w, rail, kAboveCard});
    glEnd();
}
