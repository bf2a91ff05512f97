#pragma once

// The editing tools without a window: a card, a camera with a frame set up
// as the view would draw it, and the controller fed client positions found
// by projecting model points through that frame.

#include "editing/EditController.h"
#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

class EditorTest : public ::testing::Test {
protected:
    // A parallel view from the front, tilted down by 30 degrees: both kinds
    // of plane are hit at a slant, and 10 mm of grid span 25 pixels.
    void SetUp() override { useCamera(800, 600, 30.0); }

    void useCamera(int width, int height, double verticalAngle, double scale = 1.0)
    {
        camera.resetView();
        camera.resize(width, height);
        camera.verticalAngle = verticalAngle;
        camera.scale = scale;
        app.orthographicProjection = true;
        newFrame();
    }
    // The view draws a frame after every change; picking uses its matrices.
    void newFrame() { view.setFrame(*camera.setUpFrame(app, model->cardWidth)); }

    void newCard(int width, int height)
    {
        card = std::make_unique<testing_support::NewCard>(app, width, height);
        model = &card->card;
        editorState = &card->editor;
        newFrame();
    }

    ClientPoint at(const Point3d& p) const
    {
        const WindowPoint w = view.project(p);
        return {static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.y))};
    }
    // A point of the edit plane given by its x and its coordinate across
    // (height on a vertical plane, depth on a horizontal one).
    Point3d onPlane(double x, double across) const
    {
        const double o = editorState->editPlaneOffset;
        return editorState->editPlaneKind == PlaneKind::Vertical ? Point3d{x, o, across} : Point3d{x, across, o};
    }

    static PointerState withKeys(bool ctrl, bool shift, bool leftDown = false)
    {
        PointerState state;
        state.ctrl = ctrl;
        state.shift = shift;
        state.leftButton = leftDown;
        return state;
    }

    // Press and release at one place; returns whether a redraw was asked.
    bool click(ClientPoint p, bool ctrl = false, bool shift = false)
    {
        editor.leftButtonPressed(p, withKeys(ctrl, shift, true));
        return editor.leftButtonReleased(p, withKeys(ctrl, shift));
    }
    bool click(const Point3d& p, bool ctrl = false, bool shift = false) { return click(at(p), ctrl, shift); }
    void clickAll(std::initializer_list<Point3d> points)
    {
        for (const Point3d& p : points)
            click(p);
    }
    // Left press, moves along the way, release.
    void drag(ClientPoint from, ClientPoint to, bool ctrl = false, bool shift = false)
    {
        editor.leftButtonPressed(from, withKeys(ctrl, shift, true));
        for (int step = 1; step <= 4; ++step) {
            const ClientPoint p{from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4};
            editor.mouseMoved(p, withKeys(ctrl, shift, true));
        }
        editor.leftButtonReleased(to, withKeys(ctrl, shift));
    }
    bool key(EditKey k, bool ctrl = false) { return editor.keyPressed(k, withKeys(ctrl, false)); }

    // The design faces the user made (the card sheet left out).
    std::vector<Face*> userFaces() const
    {
        std::vector<Face*> faces;
        for (const auto& face : model->designFaces)
            if (!face->isBaseSheet)
                faces.push_back(face.get());
        return faces;
    }

    AppState app;
    std::unique_ptr<testing_support::NewCard> card = std::make_unique<testing_support::NewCard>(app, 160, 80);
    CardModel* model = &card->card;
    EditorState* editorState = &card->editor;
    Camera camera;
    ViewTransform view;
    RecordingUserInterface ui;
    EditController editor{app, [this] { return editorState; }, view, camera, ui};
};

// The sheet points of a loop, for comparing with expected outlines.
inline std::vector<Point2d> pointsOf(const Face& face, std::size_t loop = 0)
{
    return face.loops[loop].points;
}
