#pragma once

#include "check/LiveDesignCheck.h"
#include "geometry/Polygon.h"
#include "pattern/PatternLines.h"
#include "view/SheetFrame.h"

#include <vector>

class CardModel;
class QPainter;

// A piece the design check marks, as the sheet shades it.
struct ShadedPiece {
    std::size_t piece = 0;  // its index among the card's derived pieces
    PieceMark mark = PieceMark::None;
    geom::Polygons loops;
};

// What the Sheet view shows of a card: the lines of the pattern the design
// check last made of its pieces, and the pieces the check marks. It is a
// copy, so the view can be painted while the card changes; of the pieces
// only those shaded are copied, the others show in the lines alone.
struct SheetPicture {
    std::vector<PatternSegment> lines;
    std::vector<ShadedPiece> shaded;  // in the order of the pieces
    std::size_t pieceCount = 0;       // the pieces the lines were made of
    double halfWidth = 0.0;           // the sheet: x within ±halfWidth, y within ±height
    double height = 0.0;
};

// The picture of the card's pattern and pieces as they stand; the pattern
// must have been made of the pieces just before (the live check makes it).
SheetPicture sheetPictureOf(const CardModel& card, const LiveDesignCheck& check);

// The pieces the check marks now, in the order of the pieces; none while
// its findings do not belong to the card's pieces as they stand.
std::vector<ShadedPiece> shadedPiecesOf(const CardModel& card, const LiveDesignCheck& check);

// Whether the shaded pieces are those the marks shade, each as marked.
bool shadesAsMarked(const std::vector<ShadedPiece>& shaded, const std::vector<PieceMark>& marks);

// The sheet on white: the pieces the check marks shaded (those of the picked
// finding in orange, loose ones in grey), then the lines in the pens of the
// printed page at the frame's scale (cuts black, mountain folds red
// dash-dot, valley folds blue dashed).
void paintSheet(QPainter& painter, const SheetPicture& picture, const SheetFrame& frame);
