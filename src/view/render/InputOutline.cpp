/*
 * Draws the points clicked so far as a thick strip, with its yellow mirror image while mirroring,
 * a dot at each point and a ring at the first point. In Trim mode it also fills the rectangle
 * being dragged from the first point. Depth is ignored and everything is shifted off the edit
 * plane; both are restored at the end.
 */
#include "view/render/FrameContext.h"
#include "view/render/Overlays.h"

void drawInputOutline(const FrameContext& frame)
{
    const auto& points = frame.editor.inputPoints;
    if (points.empty())
        return;

    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    // The shift sits between push and pop so the caller's matrix comes back unchanged.
    frame.shiftTowardViewer();

    // Openings are drawn in their own colour; every other tool (Trim too)
    // in the outline colour.
    const int outlineColor =
        frame.app.editMode == EditMode::Opening ? colors::DrawnOpening : colors::DrawnOutline;

    glLineWidth(4.0f);
    frame.setColor(outlineColor);
    glBegin(GL_LINE_STRIP);
    for (const InputPoint& p : points)
        gldraw::vertex(p.model);
    glEnd();

    if (frame.app.mirrorEdit) {
        const double m = frame.model.mirrorAxisX;
        glColor3d(1.0, 1.0, 0.0);
        glBegin(GL_LINE_STRIP);
        for (const InputPoint& p : points)
            gldraw::vertex({2 * m - p.model.x, p.model.y, p.model.z});
        glEnd();
    }

    frame.setColor(outlineColor);
    for (const InputPoint& p : points)
        gldraw::dot(p.model, 7.0f);
    // The first point shows as a ring: where to click to close the shape.
    glColor3d(1.0, 1.0, 1.0);
    // A white dot of 5 pixels over the 7-pixel one, then a 3-pixel dot in the outline colour,
    // leaves a white ring.
    gldraw::dot(points.front().model, 5.0f);
    frame.setColor(outlineColor);
    gldraw::dot(points.front().model, 3.0f);

    // The rectangle's other two corners mix the coordinates of f and c. With f = (0,0,0) and c =
    // (4,3,0) they are (0,3,0) and (4,0,0).
    if (frame.app.editMode == EditMode::Trim && frame.marks.trimRubberPoint) {
        const Point3d f = points.front().model;
        const Point3d c = *frame.marks.trimRubberPoint;
        frame.setColor(colors::DrawnOutline);
        glBegin(GL_POLYGON);
        gldraw::vertex(f);
        gldraw::vertex({f.x, c.y, c.z});
        gldraw::vertex(c);
        gldraw::vertex({c.x, f.y, f.z});
        glEnd();
    }

    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
}
