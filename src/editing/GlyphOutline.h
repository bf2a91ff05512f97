#pragma once

#include "model/Geometry.h"

#include <optional>
#include <vector>

// The outline of one character as a font engine hands it over, in pixels of
// the font's em (x to the right, y up from the baseline). The text tool takes
// one pixel for one millimetre.

// A run of one kind of piece, continuing from the point where the previous
// record (or the contour's start) ended.
struct OutlineRecord {
    enum class Type {
        // A polyline: every point is a corner.
        Line,
        // Quadratic Bezier pieces as TrueType stores them: off-curve points
        // followed by the on-curve end point. Between two consecutive
        // off-curve points lies an implied on-curve point, their midpoint.
        Conic,
        // Cubic Bezier pieces as CFF fonts store them: two control points and
        // the end point per piece.
        Cubic
    };

    Type type = Type::Line;
    std::vector<Point2d> points;
};

// One closed contour; after its last record it closes back to `start`.
struct OutlineContour {
    Point2d start;
    std::vector<OutlineRecord> records;
};

struct GlyphOutline {
    std::vector<OutlineContour> contours;
    // How far the pen moves on to the next character.
    double advance = 0.0;
};

// Where the text tool gets its glyphs: a font engine, or a test's hand-made
// outlines.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // The outline of a character; none when the font cannot give it as an
    // outline (a bitmap-only glyph, no usable font).
    virtual std::optional<GlyphOutline> glyph(char32_t character) = 0;
};
