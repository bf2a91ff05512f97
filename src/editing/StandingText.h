#pragma once

#include "geometry/Polygon.h"
#include "model/Geometry.h"

#include <cstddef>
#include <vector>

// A line of letters made to stand by itself in front of the back: a strip on
// the letters' plane joins their feet and folds to the base, and a top at the
// strip's upper edge folds back to the back and holds the strip upright. The
// letters, later in the design than the strip and the top, take the top's
// paper where they overlap it on the sheet, so the top keeps its paper only
// beside and between them; the strip reaches past the text on both sides so
// that it has paper there. Works in the letters' own coordinates: x along
// the fold, y the height above the base.
struct StandingTextParts {
    // The strip reaches from height 0 up to this height; the top lies at it.
    double stripHeight = 0.0;
    // How far the strip and the top reach along the fold.
    double left = 0.0;
    double right = 0.0;
    // Bars on the letters' plane from the strip up into the letter parts
    // that would float free of it (the dot of an i, the strokes of katakana),
    // so that every part is held by the strip.
    std::vector<std::vector<Point2d>> bridges;
    // Paper of the top's band that would not hold (pockets between a
    // letter's legs that reach no fold to the back, slivers narrower than
    // the paper can be cut) given to the letters' plane instead, and strokes
    // too thin to cut grown, each an outline followed by its holes.
    geom::Polygons fillers;
};

// How much bolder (mm, grown on every side) letters with these outer
// outlines must be for none of their strokes to be narrower than
// `minimumWidth` mm; 0 when none is. Small letters and thin fonts are made
// bolder as a whole, evenly, so that their sides stay smooth.
double boldnessToCut(const std::vector<std::vector<Point2d>>& letterOutlines, double minimumWidth);

// How paper too narrow to cut is made wide enough.
struct PaperWidening {
    // The narrowest paper (mm) the card may have.
    double minimumWidth = 1.0;
    // How far (mm) the paper given to the letters reaches into them, so
    // that no sliver of top paper stays between the two where the clipper
    // rounds them differently.
    double fillerOverlap = 0.05;
    // Where paper is searched for narrow places: nowhere (only paper that
    // would not hold goes to the letters), at the narrowest width and just
    // above it, or at widths up to half as wide again.
    enum class Search { None, AtTheWidth, Wider };
    Search search = Search::AtTheWidth;
    // How the paper about a narrow strip or neck goes to the letters: only
    // what a disc as wide as the width cannot reach there, rounded so that
    // the letters keep smooth sides, or all of it within a box about the
    // place.
    bool rounded = false;
    // Whether each part of the paper given goes to the letters with its
    // convex hull, so that boxes given one beside another along a curve
    // leave a straight edge, not steps.
    bool smoothed = false;
};

// The ways of widening tried in turn for letters with these outlines, the
// one that changes the letters least first: how the pieces come out where
// the top's paper and the letters' meet depends on a few micrometres of
// rounding, so that one way may leave paper too thin to cut where another
// leaves none.
// `letters` is how many letters the text has.
std::vector<PaperWidening> wideningsToTry(const std::vector<std::vector<Point2d>>& letterOutlines,
                                          std::size_t letters, double minimumWidth);

// The strip, the top and the bridges for letters with the given outlines
// (their outer outlines only: insides play no part in what holds them). The
// sizes follow the height of the tallest letter; `depth` is how far the
// letters stand in front of the back, the depth of the top. No paper of the
// strip, the top or the letters is left narrower than the widening's
// minimum width as far as a search of the plan finds: thin strokes grow to
// it, and top paper narrower than it goes to the letters.
StandingTextParts standOnStrip(const std::vector<std::vector<Point2d>>& letterOutlines, double depth,
                               const PaperWidening& widening);
