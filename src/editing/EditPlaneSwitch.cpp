/*
 * Turns the edit plane between vertical and horizontal after dropping the clicked points and
 * bringing the derived structure up to date. The new offset comes from the last raised derived
 * face of the kind being left: its smallest depth when leaving horizontal, its greatest height
 * when leaving vertical, rounded to the grid. With no such face only the kind flips.
 */
#include "editing/EditPlaneSwitch.h"

#include "editing/EditorState.h"
#include "structure/StructureDerivation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kSamePlane = 1e-5;

const Face* lastRaisedFace(const CardModel& model, PlaneKind kind)
{
    // Walks from the end of the derived list so the latest face wins, skipping faces that lie
    // within kSamePlane of offset zero.
    for (auto it = model.derivedFaces.rbegin(); it != model.derivedFaces.rend(); ++it)
        if ((*it)->kind == kind && std::abs((*it)->offset) >= kSamePlane)
            return it->get();
    return nullptr;
}

// The position rounded half up to the grid, kept as a real number.
double roundToGrid(double position, double grid)
{
    // Adding 0.5 and truncating rounds halves up for positive values: 12.5 on a grid of 5 gives
    // trunc(3.0)*5 = 15, and 12.4 gives trunc(2.98)*5 = 10.
    return std::trunc(position / grid + 0.5) * grid;
}

} // namespace

void switchEditPlane(EditorState& editor)
{
    CardModel& model = editor.card();
    editor.clearInputPoints();
    // The plane goes to a piece where it stands now, not where a move left
    // its old derivation.
    bringStructureUpToDate(model);
    if (editor.editPlaneKind == PlaneKind::Horizontal) {
        if (const Face* face = lastRaisedFace(model, PlaneKind::Horizontal)) {
            double nearest = std::numeric_limits<double>::max();
            for (const auto& loop : face->loops)
                for (const Point2d& p : loop->points)
                    nearest = std::min(nearest, face->offset - p.y);
            editor.editPlaneOffset = roundToGrid(std::max(nearest, 0.0), model.gridSize);
        }
        editor.editPlaneKind = PlaneKind::Vertical;
    } else {
        if (const Face* face = lastRaisedFace(model, PlaneKind::Vertical)) {
            double top = std::numeric_limits<double>::lowest();
            for (const auto& loop : face->loops)
                for (const Point2d& p : loop->points)
                    top = std::max(top, face->offset + p.y);
            editor.editPlaneOffset = roundToGrid(top, model.gridSize);
        }
        editor.editPlaneKind = PlaneKind::Horizontal;
    }
}
