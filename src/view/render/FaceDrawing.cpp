/*
 * Draws the card's faces for one frame. drawFaces fills the vertical faces and then the horizontal
 * ones, each kind textured with its reference picture when that is shown. It then lays the design
 * check's marks over them and draws every face's outline last, lifted toward the viewer. One face
 * list serves both fills and outlines: the design faces while the internal structure is shown,
 * otherwise the derived pieces. Colours and edit-plane highlighting are read from the frame's app
 * and editor state.
 */
#include "view/render/FaceDrawing.h"

#include "view/render/FrameContext.h"
#include "view/render/ReferenceTexture.h"

#include <cmath>

namespace {

// Outline ends closer than this to the edit plane lie in it.
constexpr double kOnPlane = 0.01;

// Both the fills and the outlines take their faces from here, so the two always draw the same
// list.
const FaceList& shownFaces(const FrameContext& frame)
{
    return frame.app.showInternalStructure ? frame.model.designFaces : frame.model.derivedFaces;
}

// In Select Faces mode nothing is highlighted as lying in the edit plane, even while the plane is
// shown.
bool highlightsEditPlane(const FrameContext& frame)
{
    return frame.app.editMode != EditMode::SelectFaces && frame.app.showEditPlane;
}

// Selection outranks the edit-plane highlight, and it only counts while the design faces are
// shown. A face lies in the edit plane when its kind matches and its offset is within
// kSamePlaneOffset: offsets 10.0 and 10.000004 match, while 10.0 and 10.0001 do not.
int faceColor(const FrameContext& frame, const Face& face)
{
    if (frame.app.showInternalStructure && frame.editor.isSelected(face))
        return colors::SelectedFaces;
    if (highlightsEditPlane(frame) && frame.editor.editPlaneKind == face.kind
        && std::abs(frame.editor.editPlaneOffset - face.offset) < kSamePlaneOffset)
        return colors::FacesInEditPlane;
    return face.kind == PlaneKind::Vertical ? colors::VerticalFaces : colors::HorizontalFaces;
}

// Draws the faces of one kind, textured with `image` when it is given.
void drawFacesOfKind(const FrameContext& frame, PlaneKind kind, const ReferenceImage* image)
{
    const ImageSide side = kind == PlaneKind::Vertical ? ImageSide::Front : ImageSide::Top;
    // With a picture, its texture is bound and its backdrop is drawn first, spanning the card's
    // half width and height on the side that matches this face kind.
    if (image) {
        useReferenceTexture(*image);
        glDisable(GL_LIGHTING);
        drawReferenceBackdrop(*image, side, frame.halfWidth(), frame.height());
    } else {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
        frame.setColor(kind == PlaneKind::Vertical ? colors::VerticalFaces : colors::HorizontalFaces);
    }

    const int angle = frame.app.openingAngle;
    for (const auto& face : shownFaces(frame)) {
        if (face->kind != kind)
            continue;
        frame.setColor(faceColor(frame, *face));
        for (const Triangle& t : face->triangles) {
            glBegin(GL_POLYGON);
            for (const Point2d& corner : {t.a, t.b, t.c}) {
                const Point3d p = face->sheetToModel(corner, angle);
                // Texture coordinates come from the placed model point rather than the sheet
                // point, so the picture is mapped by where the corner stands in the card.
                if (image) {
                    const TextureCoordinate tc = textureCoordinate(p, side, *image);
                    glTexCoord2d(tc.s, tc.t);
                }
                gldraw::vertex(p);
            }
            glEnd();
        }
    }
}

const ReferenceImage* shownImage(const FrameContext& frame, const ReferenceImage& image)
{
    // Returning null means plain colours: either the picture is switched off or none is loaded.
    return frame.app.showReferenceImage && image.hasImage() ? &image : nullptr;
}

void drawOutlines(const FrameContext& frame)
{
    glLineWidth(2.0f);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);

    const bool vertical = frame.editPlaneIsVertical();
    const double planeOffset = frame.editor.editPlaneOffset;
    // across reads the coordinate that is perpendicular to the edit plane (y for a vertical plane,
    // z for a horizontal one). lifted moves a point kLiftTowardViewer along that same axis.
    const auto across = [vertical](const Point3d& p) { return vertical ? p.y : p.z; };
    const auto lifted = [vertical](Point3d p) {
        (vertical ? p.y : p.z) += kLiftTowardViewer;
        return p;
    };
    const bool highlight = highlightsEditPlane(frame);
    const int ordinary = frame.app.showInternalStructure ? colors::StructureOutlines : colors::PreviewOutlines;
    const int angle = frame.app.openingAngle;

    for (const auto& face : shownFaces(frame)) {
        for (const auto& loop : face->loops) {
            const auto& points = loop->points;
            const std::size_t n = points.size();
            // i runs from 1 to n, and i % n wraps the last segment back to the first point,
            // closing the loop. For n = 3 this gives the segments 0-1, 1-2 and 2-0. An empty loop
            // draws nothing.
            for (std::size_t i = 1; i <= n; ++i) {
                const Point3d a = face->sheetToModel(points[i - 1], angle);
                const Point3d b = face->sheetToModel(points[i % n], angle);
                // An edge is highlighted only when both of its ends lie within kOnPlane of the
                // edit plane's offset.
                const bool inPlane = highlight && std::abs(across(a) - planeOffset) <= kOnPlane
                                     && std::abs(across(b) - planeOffset) <= kOnPlane;
                frame.setColor(inPlane ? colors::EdgesInEditPlane : ordinary);
                gldraw::line(lifted(a), lifted(b));
            }
        }
    }
}

} // namespace

// Marks come after the fills and before the outlines. drawCheckedPieces writes no depth, so the
// outlines still show over the marks.
void drawFaces(const FrameContext& frame)
{
    drawFacesOfKind(frame, PlaneKind::Vertical, shownImage(frame, frame.model.frontImage));
    drawFacesOfKind(frame, PlaneKind::Horizontal, shownImage(frame, frame.model.topImage));
    drawCheckedPieces(frame);
    drawOutlines(frame);
}
