#pragma once

#include "model/LineTypes.h"

#include <QPen>

// The pen each line type of the pattern is drawn with.
struct LinePens {
    QPen cut;
    QPen mountain;
    QPen valley;

    const QPen& of(LineType type) const;
};

// The pixel pens of the pattern bitmap (BMP file and clipboard), all black:
// cuts solid two units wide, mountain folds in the device's own dash and
// valley folds in its own dot, one unit wide. On a bitmap a unit is a pixel,
// so these styles stay apart at every width the bitmap is made.
LinePens bitmapLinePens();

// The pens of a printed page, measured on the paper whatever the device's
// resolution (`unitsPerMm` device units to the millimetre), so that a printer
// at 1200 dpi and a preview on screen show the same lines. Cuts are solid
// black, mountain folds red dash-dot and valley folds blue dashed, in the
// colours the exported files use, with dashes of millimetres that can be
// told apart by eye and strokes that still show on a grey copy.
LinePens printLinePens(double unitsPerMm);
