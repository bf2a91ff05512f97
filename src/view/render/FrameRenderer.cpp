/*
 * Draws one whole frame. The frame is cleared and the background drawn in every case. When a card
 * exists and the camera yields a frame, the camera's matrices are loaded and the card is drawn in
 * layers: edit aids, faces, then overlays. A FrameContext bundles the workspace state for all
 * steps, including the design check's marks for the current model.
 */
#include "view/render/FrameRenderer.h"

#include "editing/Workspace.h"
#include "view/render/Background.h"
#include "view/render/FaceDrawing.h"
#include "view/render/FrameContext.h"
#include "view/render/Overlays.h"

namespace {

// LEQUAL lets a later draw at the same depth still pass the test. The depth buffer is cleared to
// its far value of 1.0.
void clearFrame(int pixelWidth, int pixelHeight)
{
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glClearDepth(1.0);
    glViewport(0, 0, pixelWidth, pixelHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
}

// The modelview matrix is left current, so the drawing steps can push and pop it.
void loadMatrices(const ViewFrame& frame)
{
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(frame.projection.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(frame.modelview.data());
}

// Each layer is drawn over the ones before it: grid, faces with marks and outlines, picture frame,
// the outline being drawn, the pointer ring, vertex markers, mirror line, size preview, and
// finally the Select Faces aids.
void drawCard(const FrameContext& frame)
{
    const AppState& app = frame.app;
    const EditMode mode = app.editMode;

    if (app.showEditPlane && mode != EditMode::SelectFaces)
        drawEditPlane(frame);
    drawFaces(frame);
    // The picture being placed: over the faces, under the outline being drawn.
    if (mode == EditMode::EditFrontImage || mode == EditMode::EditTopImage)
        drawImageFrame(frame);
    if (!frame.editor.inputPoints.empty())
        drawInputOutline(frame);
    drawPointUnderMouse(frame);
    if (mode == EditMode::MoveVertex || mode == EditMode::Subdivide)
        drawVertexMarkers(frame);
    if (app.showEditPlane && app.mirrorEdit && mode != EditMode::SelectFaces
        && mode != EditMode::MoveVertex)
        drawMirrorLine(frame);
    if (app.sizePreviewActive)
        drawSizePreview(frame);
    if (mode == EditMode::SelectFaces)
        drawSelectFacesAids(frame);
}

} // namespace

std::optional<ViewFrame> drawFrame(const Workspace& ws, Camera& camera, const OverlayMarks& marks,
                                   int pixelWidth, int pixelHeight)
{
    clearFrame(pixelWidth, pixelHeight);
    drawBackground(ws.colors, ws.state.openingAngle);
    // With no card only the background shows, and returning nullopt leaves the caller without a
    // transform for picking.
    if (!ws.model)
        return std::nullopt;

    const std::optional<ViewFrame> frame = camera.setUpFrame(ws.state, ws.model->cardWidth);
    if (!frame)
        return std::nullopt;
    loadMatrices(*frame);
    glEnable(GL_BLEND);

    // drawCheckedPieces skips the marks when their count differs from the number of derived faces.
    drawCard(FrameContext{ws.state, ws.colors, *ws.model, *ws.editor, camera, marks, ws.designCheck.pieceMarks(*ws.model)});
    return frame;
}
