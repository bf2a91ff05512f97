#include "view/render/FrameContext.h"
#include "view/render/Overlays.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kRingSegments = 24;

// A ring lying in the edit plane around a grid point: it leaves the grid
// lines crossing at the point itself in sight.
void ring(const FrameContext& frame, const Point3d& centre, double radius)
{
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < kRingSegments; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / kRingSegments;
        const double along = radius * std::cos(angle);
        const double across = radius * std::sin(angle);
        if (frame.editPlaneIsVertical())
            gldraw::vertex({centre.x + along, centre.y, centre.z + across});
        else
            gldraw::vertex({centre.x + along, centre.y + across, centre.z});
    }
    glEnd();
}

} // namespace

void drawPointUnderMouse(const FrameContext& frame)
{
    if (!frame.marks.pointUnderMouse)
        return;
    const Point3d p = *frame.marks.pointUnderMouse;
    // A third of a grid step fits between the neighbouring points; on a fine
    // grid the ring keeps a size that can still be seen.
    const double radius = std::max(0.3 * frame.model.gridSize, frame.model.cardWidth / 100.0);

    // Crisp like the grid it sits on: a smoothed ring this small blurs
    // into the grid lines' colour.
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    frame.shiftTowardViewer();
    glLineWidth(2.0f);
    // In the colour of the outline the click adds to, and the twin a mirrored
    // click makes in the mirror's yellow.
    frame.setColor(frame.app.editMode == EditMode::Opening ? colors::DrawnOpening : colors::DrawnOutline);
    ring(frame, p, radius);
    if (frame.marks.mirroredPointUnderMouse) {
        glColor3d(1.0, 1.0, 0.0);
        ring(frame, *frame.marks.mirroredPointUnderMouse, radius);
    }
    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LINE_SMOOTH);
}
