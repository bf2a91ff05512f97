#pragma once

#include "model/Geometry.h"

#include <GL/gl.h>

class CColorHolder;

// Small immediate-mode helpers shared by the frame's drawing steps.
namespace gldraw {

inline void vertex(const Point3d& p)
{
    glVertex3d(p.x, p.y, p.z);
}

// A point of the given size in pixels.
inline void dot(const Point3d& p, float size)
{
    glPointSize(size);
    glBegin(GL_POINTS);
    vertex(p);
    glEnd();
}

inline void line(const Point3d& a, const Point3d& b)
{
    glBegin(GL_LINES);
    vertex(a);
    vertex(b);
    glEnd();
}

// Makes a colour of the table the current colour. Vertical faces follow the
// opening angle (see CColorHolder::drawingColor).
void setColor(const CColorHolder& colors, int index, int openingAngle);

} // namespace gldraw
