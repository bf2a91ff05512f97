/*
 * Looks up a table colour for the opening angle and makes it GL's current colour.
 */
#include "view/render/GlDrawing.h"

#include "view/ColorHolder.h"

namespace gldraw {

void setColor(const CColorHolder& colors, int index, int openingAngle)
{
    const auto rgb = colors.drawingColor(index, openingAngle);
    glColor3d(rgb[0], rgb[1], rgb[2]);
}

} // namespace gldraw
