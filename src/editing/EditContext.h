#pragma once

#include "model/AppState.h"
#include "editing/EditorState.h"
#include "model/CardModel.h"
#include "model/UserInterface.h"
#include "view/Camera.h"
#include "view/PointerInput.h"
#include "view/ViewTransform.h"

#include <cmath>
#include <optional>

// What a tool works with while it handles one event: the application state,
// the card, the mappings of the frame last drawn, the camera's zoom and the
// user (for the beep). The controller makes one for every event, so a tool
// never holds on to a card that New File or Open has replaced.
struct EditContext {
    AppState& app;
    CardModel& model;
    EditorState& editor;
    const ViewTransform& view;
    const Camera& camera;
    UserInterface& ui;
    // Where the left button went down last.
    ClientPoint pressPoint;

    // The grid point of the edit plane under a client position; none when
    // the line of sight runs along the plane.
    std::optional<Point3d> pointOnEditPlane(ClientPoint p) const
    {
        return view.mapToEditPlane(p.x, p.y, editor.editPlaneKind, editor.editPlaneOffset, model.gridSize);
    }
    // Pixels between a client position and a model point's projection.
    double screenDistance(ClientPoint p, const Point3d& model) const
    {
        const WindowPoint w = view.project(model);
        return std::hypot(w.x - p.x, w.y - p.y);
    }
    // The card's half width in whole millimetres, as its edges are placed.
    int halfWidth() const { return model.cardWidth / 2; }
};

// Pixels between two client positions.
inline double clientDistance(ClientPoint a, ClientPoint b)
{
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
}
