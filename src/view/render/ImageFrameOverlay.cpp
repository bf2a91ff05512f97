/*
 * Outlines the reference picture being placed and marks its eight resize handles: the corners plus
 * the middles of each edge. The front picture lies on the back (y = 0) and the top picture on the
 * base (z = 0).
 */
#include "view/render/FrameContext.h"
#include "view/render/Overlays.h"

void drawImageFrame(const FrameContext& frame)
{
    const bool front = frame.app.editMode == EditMode::EditFrontImage;
    const ReferenceImage& image = front ? frame.model.frontImage : frame.model.topImage;
    if (!image.hasImage())
        return;
    // image.x is the centre along the fold and image.y the lower edge. For example, x = 0, width =
    // 80, y = 10 and height = 50 give l = -40, r = 40, b = 10, t = 60 and m = 35.
    const double l = image.x - image.width / 2;
    const double r = image.x + image.width / 2;
    const double b = image.y;
    const double t = image.y + image.height;
    const double m = (b + t) / 2;
    // Along the fold and up the picture: on the back for the front picture,
    // on the base for the top one.
    const auto at = [front](double u, double v) { return front ? Point3d{u, 0, v} : Point3d{u, v, 0}; };

    // The frame shows over every face; the depth test is turned back on at the end.
    glDisable(GL_DEPTH_TEST);
    glLineWidth(1.0f);
    glColor3d(0.0, 0.0, 0.0);
    glBegin(GL_LINE_LOOP);
    gldraw::vertex(at(l, b));
    gldraw::vertex(at(l, t));
    gldraw::vertex(at(r, t));
    gldraw::vertex(at(r, b));
    glEnd();
    for (const Point3d& handle : {at(r, t), at(r, m), at(r, b), at(image.x, t), at(image.x, b), at(l, t), at(l, m),
                                  at(l, b)}) {
        glColor3d(0.0, 0.0, 0.0);
        // A 7-pixel white dot over a 9-pixel black one leaves a black rim around each handle.
        gldraw::dot(handle, 9.0f);
        glColor3d(1.0, 1.0, 1.0);
        gldraw::dot(handle, 7.0f);
    }
    glEnable(GL_DEPTH_TEST);
}
