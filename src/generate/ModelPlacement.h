#pragma once

// How a model read from a file stands on the card: which way is up, which
// side faces the viewer, how large it is and what is cut off at its foot.

#include "generate/MeshReading.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace generate {

enum class UpAxis { PlusX, MinusX, PlusY, MinusY, PlusZ, MinusZ };

// The usual up axis of the file's format: Z for STL and PLY (CAD and 3D
// printing), Y for the rest (glTF, OBJ and most others).
UpAxis guessedUpAxis(const QString& path);

struct CardSize {
    int width = 160;   // mm
    int height = 80;   // mm
};

// The margin kept free on either side of a model of the default width.
inline constexpr double kDefaultSideMargin = 10.0;

struct PlacementOptions {
    UpAxis up = UpAxis::PlusY;
    // Quarter turns about the up axis, each bringing the model's right side
    // (+X) to the front.
    int quarterTurns = 0;
    // The model's width across the card; none: the largest that keeps the
    // default margins and every point inside the closed card.
    std::optional<double> widthMm;
    // What lies lower than this above the model's lowest point is left out,
    // in the model's own units (a wide thin plate under a building).
    double bottomCut = 0.0;
    CardSize card;
};

// Card coordinates in mm: x across the card (0 at its middle), y the depth
// in front of the back, z the height above the base.
using PlacedTriangle = std::array<Point3d, 3>;

struct PlacedModel {
    std::vector<PlacedTriangle> triangles;
    double scale = 0.0;  // mm per model unit
    CardSize card;
    // The extent of the model in card coordinates: x from minX to maxX,
    // depth from 0 to depth, height from 0 to height.
    double minX = 0.0;
    double maxX = 0.0;
    double depth = 0.0;
    double height = 0.0;
};

enum class PlacementFailure {
    None,
    NothingAboveCut,  // the bottom cut leaves nothing of the model
    NoWidth,          // nothing left spans any width across the card
};

struct Placement {
    PlacedModel model;
    PlacementFailure failure = PlacementFailure::None;
};

// The model turned, cut, scaled and moved so that its back stands against
// the back of the card, its lowest point on the base and its middle across
// the middle of the card.
Placement placeModel(const TriangleMesh& mesh, const PlacementOptions& options);

// The model's width, depth and height in its own units once turned as the
// options say (before any cut), for telling the user its size.
Point3d modelSize(const TriangleMesh& mesh, const PlacementOptions& options);

// The refusal for the user when the model could not be placed.
QString placementRefusal(PlacementFailure failure);

} // namespace generate
