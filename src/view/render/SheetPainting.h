#pragma once

#include "check/LiveDesignCheck.h"
#include "geometry/Polygon.h"
#include "pattern/PatternLines.h"
#include "view/SheetFrame.h"

#include <vector>

class CardModel;
class QPainter;

// What the Sheet view shows of a card: the lines of the pattern the design
// check last made of its pieces, and each piece with the check's mark. It is
// a copy, so the view can be painted while the card changes.
struct SheetPicture {
    std::vector<PatternSegment> lines;
    std::vector<geom::Polygons> pieces;
    std::vector<PieceMark> marks;  // one for each piece, or empty
    double halfWidth = 0.0;        // the sheet: x within ±halfWidth, y within ±height
    double height = 0.0;
};

// The picture of the card's pattern and pieces as they stand; the pattern
// must have been made of the pieces just before (the live check makes it).
SheetPicture sheetPictureOf(const CardModel& card, const LiveDesignCheck& check);

// The sheet on white: the pieces the check marks shaded (those of the picked
// finding in orange, loose ones in grey), then the lines in the pens of the
// printed page at the frame's scale (cuts black, mountain folds red
// dash-dot, valley folds blue dashed).
void paintSheet(QPainter& painter, const SheetPicture& picture, const SheetFrame& frame);
