#include "view/render/FaceDrawing.h"

#include "view/render/FrameContext.h"
#include "structure/StructureDerivation.h"

namespace {

// Depth steps toward the viewer that the marks stand in front of the faces
// they cover: enough to beat the rounding between the pieces' triangles and
// the design faces' (drawn as other triangles on the same plane), too few to
// show through anything that really stands in front.
constexpr GLfloat kMarkDepthSteps = -4.0f;

// How much of the mark shows through what stands in front of a picked
// piece: enough to see its shape, little enough to see what hides it.
constexpr double kSeenThrough = 0.6;

void setColor(ColorValue c, double alpha = 1.0)
{
    glColor4d(redOf(c) / 255.0, greenOf(c) / 255.0, blueOf(c) / 255.0, alpha);
}

void drawPiece(const Face& piece, int angle)
{
    for (const Triangle& t : piece.triangles) {
        glBegin(GL_POLYGON);
        for (const Point2d& corner : {t.a, t.b, t.c})
            gldraw::vertex(piece.sheetToModel(corner, angle));
        glEnd();
    }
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
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.0f, kMarkDepthSteps);
    glDepthMask(GL_FALSE);
    const int angle = frame.app.openingAngle;
    bool anyMarked = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (marks[i] == PieceMark::None)
            continue;
        anyMarked = anyMarked || marks[i] == PieceMark::Marked;
        setColor(marks[i] == PieceMark::Marked ? colors::kMarkedPiece : colors::kLoosePiece);
        drawPiece(*pieces[i], angle);
    }
    // A picked piece that something stands in front of (the flap under the
    // house's roof) would stay hidden, however the view turns: where it lies
    // behind other faces, those are drawn see-through, the mark showing
    // through them, for as long as it is picked.
    if (anyMarked) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_GREATER);
        setColor(colors::kMarkedPiece, kSeenThrough);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (marks[i] == PieceMark::Marked)
                drawPiece(*pieces[i], angle);
    }
    glPopAttrib();
}
