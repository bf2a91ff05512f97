#pragma once

#include "output/LinePens.h"
#include "output/PatternWriter.h"
#include "pattern/PatternLines.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class CardModel;
class QPainter;

// Widths in pixels that the pattern bitmap may be made at.
constexpr int kMinBitmapWidth = 100;
constexpr int kMaxBitmapWidth = 1600;
constexpr int kDefaultBitmapWidth = 400;

// Draws the pattern lines, each with the pen of its line type. The sheet is
// placed with its left edge ox mm and its top edge oy mm in from the
// device's corner, at k times its size; sx and sy are device units per
// centimetre. Only the chosen line types are drawn, mirrored left to right
// when asked. The pattern must have been generated just before. Watched work
// (WorkProgress.h) may be stopped between the lines.
void drawPattern(QPainter& painter, const CardModel& model, double ox, double oy, double sx, double sy, double k,
                 const PatternLines& lines, const LinePens& pens);

// The largest bitmap made: no side beyond 32,767 pixels (what picture
// programs read) and no more than 256 MB of pixels.
inline constexpr qint64 kMaxBitmapSide = 32767;
inline constexpr qint64 kMaxBitmapBytes = 256LL * 1024 * 1024;

// The size of the pattern bitmap `width` pixels wide: the height follows from
// the card's proportions. Nothing when the card has no size or the width
// leaves no room inside the border. The size may be beyond the largest
// bitmap; `isMakeableBitmap` tells.
std::optional<QSize> patternBitmapSize(const CardModel& model, int width);
bool isMakeableBitmap(QSize size);
// What the user is told about a bitmap too large to be made.
QString bitmapTooLargeMessage(QSize size);

// The pattern on a white 32-bit bitmap `width` pixels wide, the sheet framed
// by a border of 10 pixels. A null image when there is no size (see above)
// or the bitmap would be too large to make.
QImage makePatternBitmap(const CardModel& model, int width, const PatternLines& lines);

// The bitmap as an uncompressed 32-bit BMP file (rows bottom-up, no colour
// table); nothing for a null image or one too large to make.
QByteArray bmpFileBytes(const QImage& image);

// The writer of BMP files: the pattern bitmap `answers().bitmapWidth`
// pixels wide, mirrored when the lines are. Throws PatternNotMade when the
// card gives no bitmap of that width.
PatternBytes bmpPatternFile(const PatternInput& input);
