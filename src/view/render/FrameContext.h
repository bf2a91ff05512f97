#pragma once

#include "model/AppState.h"
#include "model/CardModel.h"
#include "editing/EditorState.h"
#include "view/Camera.h"
#include "view/ColorHolder.h"
#include "check/LiveDesignCheck.h"
#include "view/render/GlDrawing.h"
#include "view/OverlayMarks.h"

#include <algorithm>
#include <vector>

// Offsets of faces on one plane differ by less than this.
inline constexpr double kSamePlaneOffset = 0.00001;
// Lines on the edit plane move this far toward the viewer so that the faces
// lying in the plane do not hide them.
inline constexpr double kLiftTowardViewer = 0.02;

// What every drawing step of one frame reads. The card exists whenever one
// of these is made.
struct FrameContext {
    const AppState& app;
    const CColorHolder& colors;
    const CardModel& model;
    const EditorState& editor;
    const Camera& camera;
    const OverlayMarks& marks;
    // The design check's mark for each derived piece; empty: none marked.
    std::vector<PieceMark> pieceMarks{};

    // The card's half width in whole millimetres (the width is halved as an
    // integer wherever the card's edges are drawn) and its height.
    int halfWidth() const { return model.cardWidth / 2; }
    double height() const { return model.cardHeight; }
    // Handle cubes and ticks scale with the card.
    double handleSize() const { return model.cardWidth / 30.0; }
    double tickLength() const { return model.cardWidth / 60.0; }

    // Whether grid lines `step` mm apart across the card would stand at least
    // a pixel apart in this view (the card spans about the window at a zoom
    // of 1). Closer lines are not drawn: they would only fill the picture,
    // and a tiny grid on a large card would take a frame forever.
    bool gridIsVisible(double step) const
    {
        if (!(step > 0.0))
            return false;
        constexpr double kMostLines = 100000;
        const double pixelsAcross = std::max(camera.clientWidth, camera.clientHeight) * std::max(camera.scale, 1.0);
        return std::max(model.cardWidth, model.cardHeight) / step <= std::min(pixelsAcross, kMostLines);
    }

    void setColor(int index) const { gldraw::setColor(colors, index, app.openingAngle); }
    bool editPlaneIsVertical() const { return editor.editPlaneKind == PlaneKind::Vertical; }
    // Moves the modelview matrix off the edit plane toward the viewer; the
    // caller pushes and pops the matrix.
    void shiftTowardViewer() const
    {
        if (editPlaneIsVertical())
            glTranslated(0.0, kLiftTowardViewer, 0.0);
        else
            glTranslated(0.0, 0.0, kLiftTowardViewer);
    }
};
