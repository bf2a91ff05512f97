/*
 * Marks each vertex of the design faces on the edit plane, drawn over everything and shifted
 * toward the viewer: a red dot, hollowed in white unless it is the grabbed vertex or the first one
 * picked. In subdivide mode, once a first vertex is picked, only its face is marked.
 */
#include "view/render/FrameContext.h"
#include "view/render/Overlays.h"

#include <cmath>

namespace {

bool carriesMarkers(const FrameContext& frame, const Face& face)
{
    // The base sheet never carries markers; any other face needs the edit plane's kind and an
    // offset within kSamePlaneOffset of the plane's.
    if (face.isBaseSheet || face.kind != frame.editor.editPlaneKind
        || std::abs(face.offset - frame.editor.editPlaneOffset) > kSamePlaneOffset)
        return false;
    // Once the first vertex of a subdivision is picked, only its face counts.
    if (frame.app.editMode == EditMode::Subdivide && frame.marks.vertexFace)
        return &face == frame.marks.vertexFace;
    return true;
}

} // namespace

void drawVertexMarkers(const FrameContext& frame)
{
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    frame.shiftTowardViewer();

    const int angle = frame.app.openingAngle;
    for (const auto& face : frame.model.designFaces) {
        if (!carriesMarkers(frame, *face))
            continue;
        for (const auto& loop : face->loops) {
            for (auto it = loop->points.rbegin(); it != loop->points.rend(); ++it) {
                // Each sheet point is placed in the model at the card's current opening angle.
                const Point3d p = face->sheetToModel(*it, angle);
                // Picked is judged by identity: the address of the point is compared, not its
                // coordinates, so another vertex at the same place stays hollow.
                const bool picked = &*it == frame.marks.grabbedVertex || &*it == frame.marks.firstVertex;
                glColor3d(1.0, 0.0, 0.0);
                glPointSize(5.0f);
                glBegin(GL_POINTS);
                gldraw::vertex(p);
                glEnd();
                if (picked)
                    continue;
                // A pickable vertex is hollow; the picked one is solid.
                glColor3d(1.0, 1.0, 1.0);
                glPointSize(3.0f);
                glBegin(GL_POINTS);
                gldraw::vertex(p);
                glEnd();
            }
        }
    }

    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
}
