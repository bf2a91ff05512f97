#pragma once

#include "pattern/EdgeDataHolder.h"

#include <QImage>
#include <QString>

class CardModel;
class QPainter;

// Widths in pixels that the pattern bitmap may be made at.
constexpr int kMinBitmapWidth = 100;
constexpr int kMaxBitmapWidth = 1600;
constexpr int kDefaultBitmapWidth = 400;

// Draws the pattern lines in black: cuts solid two units wide, mountain folds
// dashed and valley folds dotted one unit wide. The sheet is placed with its
// left edge ox mm and its top edge oy mm in from the device's corner, at k
// times its size; sx and sy are device units per centimetre. Only the chosen
// line types are drawn, mirrored left to right when asked. The pattern must
// have been generated just before.
void drawPattern(QPainter& painter, const CardModel& model, double ox, double oy, double sx, double sy, double k,
                 const PatternLines& lines);

// The pattern on a white 32-bit bitmap `width` pixels wide, the sheet framed
// by a border of 10 pixels; the height follows from the card's proportions.
// A null image when the card has no size or the width leaves no room for it.
QImage makePatternBitmap(const CardModel& model, int width, const PatternLines& lines);

// Writes the bitmap as an uncompressed 32-bit BMP file (rows bottom-up, no
// colour table). The file is replaced only when everything was written;
// returns false on failure.
bool writeBmpFile(const QImage& image, const QString& path);
