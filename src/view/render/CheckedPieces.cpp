#include "view/render/FaceDrawing.h"

#include "view/render/FrameContext.h"
#include "structure/StructureDerivation.h"

namespace {

// Depth steps toward the viewer that the marks stand in front of the faces
// they cover: enough to beat the rounding between the pieces' triangles and
// the design faces' (drawn as other triangles on the same plane), too few to
// show through anything that really stands in front.
constexpr GLfloat kMarkDepthSteps = -4.0f;

void setColor(ColorValue c)
{
    glColor3d(redOf(c) / 255.0, greenOf(c) / 255.0, blueOf(c) / 255.0);
}

} // namespace

bool showsCheckedPieces(const AppState& app, const CardModel& model)
{
    return !app.showInternalStructure || structureIsCurrent(model);
}

void drawCheckedPieces(const FrameContext& frame)
{
    const std::vector<PieceMark>& marks = frame.pieceMarks;
    const FaceList& pieces = frame.model.derivedFaces;
    if (marks.size() != pieces.size())
        return;
    if (!showsCheckedPieces(frame.app, frame.model))
        return;

    // Drawn over the faces already in the frame, pulled a little toward the
    // viewer so that they win on their own plane, and leaving the depth
    // buffer alone so that the outlines drawn next still show on them.
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.0f, kMarkDepthSteps);
    glDepthMask(GL_FALSE);
    const int angle = frame.app.openingAngle;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (marks[i] == PieceMark::None)
            continue;
        setColor(marks[i] == PieceMark::Marked ? colors::kMarkedPiece : colors::kLoosePiece);
        const Face& piece = *pieces[i];
        for (const Triangle& t : piece.triangles) {
            glBegin(GL_POLYGON);
            for (const Point2d& corner : {t.a, t.b, t.c})
                gldraw::vertex(piece.sheetToModel(corner, angle));
            glEnd();
        }
    }
    glPopAttrib();
}
