#pragma once

// The staircase solid of a depth picture.

#include "generate/DepthPicture.h"
#include "generate/ModelPlacement.h"
#include "generate/StaircaseSolid.h"

#include <QString>

#include <optional>

namespace generate {

struct PictureOptions {
    // The picture's width across the card; none: the largest that keeps the
    // default margins and every point inside the closed card.
    std::optional<double> widthMm;
    double whiteDepthMm = 20.0;  // the depth in front of the back that white stands for
    // Rows lower than this many pixels above the lowest row showing
    // anything are left out.
    double bottomCut = 0.0;
    CardSize card;
};

enum class PicturePlacementFailure {
    None,
    NothingAboveCut,  // the bottom cut leaves nothing of the picture
    TooDeep,          // white lies deeper than the closed card can hold
};

struct PictureStaircase {
    StaircaseSolid solid;
    PicturePlacementFailure failure = PicturePlacementFailure::None;
    double widthMm = 0.0;  // the picture's width on the card
};

// The picture stands as a relief seen from the front: at each pixel the
// paper reaches from the back to the depth its level stands for. It is
// centred across the card with its lowest row showing anything on the base.
// The solid is the smallest staircase holding that relief, sampled at the
// middle of each column and depth cell as a model's is: at a column middle
// and a depth, the top is the top of the highest row reaching that far
// forward.
PictureStaircase staircaseOfPicture(const DepthPicture& picture, const PictureOptions& options, double step);

QString picturePlacementRefusal(PicturePlacementFailure failure);

} // namespace generate
