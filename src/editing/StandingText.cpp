#include "editing/StandingText.h"

#include "check/ThinPaper.h"
#include "geometry/Clipping.h"
#include "geometry/ConvexHull.h"
#include "geometry/NarrowParts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// The strip must carry the letters without tearing: at least this high (mm)
// and a tenth of the tallest letter.
constexpr double kLeastStripHeight = 2.5;
constexpr double kStripShare = 0.1;
// Beside the text the top has nothing to share its paper with; a third of
// the letters' height, and never less than this (mm), holds the strip well.
constexpr double kLeastMargin = 5.0;
constexpr double kMarginShare = 0.3;
// A bridge twice as wide as the narrowest paper the design check passes.
constexpr double kLeastBridgeWidth = 2.0;
constexpr double kBridgeShare = 0.08;
// A letter's top this close (mm) to the back's fold would leave a sliver of
// top paper between the two; the strip is made higher until none is.
constexpr double kLeastGapToBack = 3.0;
constexpr double kStripStep = 0.25;
// The same for the bottom of a part of a letter and the strip's upper edge.
constexpr double kLeastGapToStrip = 1.5;
// The least slope (degrees) at which a letter may cross the strip's upper
// edge.
constexpr double kLeastCrossingSlope = 45.0;
// The strip rises by at most this (mm) to keep clear of them.
constexpr double kMostStripRise = 10.0;
// A bridge may meet another floating part first, and paper given to the
// letters may leave other paper too narrow; a few rounds settle them all.
constexpr int kMostRounds = 4;
// Paper too narrow is widened place by place; each place widened may leave
// another nearby.
constexpr int kMostWideningRounds = 16;
// Less paper than this share of the width squared is not worth a round.
constexpr double kLeastGivenShare = 0.01;
// A strip or a neck is found within a few widths (in widths); a larger
// place is an area of narrow parts.
constexpr double kLargestStripPlace = 3.0;
// Letters with strokes too thin to cut are made bolder by this much (mm) at
// a time, up to the most: a stroke of paper the check passes is never
// narrower than this makes it.
constexpr double kBoldStep = 0.05;
constexpr double kMostBoldness = 1.0;
// Paper is made this much wider than the narrowest the design check passes,
// so that the check, measuring it rounded a little differently, finds none.
constexpr double kWidthMargin = 1.15;
// The widths, in shares of the narrowest the check passes, at which paper
// is searched for narrow places.
constexpr double kSearchWidths[] = {1.0, kWidthMargin, 1.3, 1.5};
// Letters at least this many widths high are searched at all of them first.
constexpr double kWiderSearchHeight = 10.0;
// How far paper given to the letters reaches into them, in the order they
// are tried: how the pieces come out where the two meet depends on it by a
// few micrometres of rounding. Then the other search, with the first two.
constexpr double kFillerOverlaps[] = {0.05, 0.1, 0.02, 0.2};
constexpr double kOtherSearchOverlaps[] = {0.05, 0.1};
// Texts of at most this many letters are tried with the paper given rounded.
constexpr std::size_t kMostRoundedLetters = 3;

std::vector<Point2d> box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

geom::Polygons loopOf(const std::vector<Point2d>& points)
{
    geom::Polygons loops;
    loops.add(points, false);
    return loops;
}

// A bar from inside the strip up into the part, under its lowest point and
// within its width, reaching into it far enough to join it.
std::vector<Point2d> bridgeUnder(const geom::Polygon& part, double width, double stripHeight)
{
    Point2d lowest = part.points.front();
    double minX = lowest.x;
    double maxX = lowest.x;
    double maxY = lowest.y;
    for (const Point2d& p : part.points) {
        if (p.y < lowest.y)
            lowest = p;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    const double half = width / 2;
    const double middle = maxX - minX > width ? std::clamp(lowest.x, minX + half, maxX - half) : (minX + maxX) / 2;
    const double top = lowest.y + std::min(width, (maxY - lowest.y) / 2);
    return box(middle - half, stripHeight / 2, middle + half, top);
}

} // namespace

double boldnessToCut(const std::vector<std::vector<Point2d>>& letterOutlines, double minimumWidth)
{
    geom::Polygons letters;
    for (const auto& outline : letterOutlines)
        letters = geom::unite(letters, loopOf(outline));
    const double cleanWidth = minimumWidth * kWidthMargin;
    const auto thin = [&](const geom::Polygons& area) {
        return !check::narrowPlaces(area, cleanWidth).empty() || !check::narrowPlaces(area, minimumWidth).empty();
    };
    if (letters.empty() || !thin(letters))
        return 0.0;
    for (double boldness = kBoldStep; boldness < kMostBoldness; boldness += kBoldStep)
        if (!thin(geom::grown(letters, boldness)))
            return boldness;
    return kMostBoldness;
}

std::vector<PaperWidening> wideningsToTry(const std::vector<std::vector<Point2d>>& letterOutlines,
                                          std::size_t letters, double minimumWidth)
{
    double maxY = 0.0;
    for (const auto& outline : letterOutlines)
        for (const Point2d& p : outline)
            maxY = std::max(maxY, p.y);
    // Small letters leave too little top paper between them for a search at
    // greater widths: it would all go to them, a place at a time.
    const bool small = maxY < kWiderSearchHeight * minimumWidth;
    using Search = PaperWidening::Search;
    const Search first = small ? Search::AtTheWidth : Search::Wider;
    const Search then = small ? Search::Wider : Search::AtTheWidth;
    // The plain strip first; then the paper given rounded, or with its
    // hulls, which keep the letters' sides smooth; then in boxes, with every
    // overlap; then the other search.
    // Rounding, place by place along a whole line, costs seconds: a line of
    // more than a few letters is not rounded.
    const bool rounding = letters <= kMostRoundedLetters;
    std::vector<PaperWidening> ways{{minimumWidth, kFillerOverlaps[0], Search::None}};
    if (rounding)
        ways.push_back({minimumWidth, kFillerOverlaps[0], first, true});
    ways.push_back({minimumWidth, kFillerOverlaps[0], first, false, true});
    for (const double overlap : kFillerOverlaps)
        ways.push_back({minimumWidth, overlap, first});
    if (rounding)
        ways.push_back({minimumWidth, kFillerOverlaps[1], first, true});
    ways.push_back({minimumWidth, kFillerOverlaps[1], first, false, true});
    for (const double overlap : kOtherSearchOverlaps)
        ways.push_back({minimumWidth, overlap, then});
    return ways;
}

StandingTextParts standOnStrip(const std::vector<std::vector<Point2d>>& letterOutlines, double depth,
                               const PaperWidening& widening)
{
    const double minimumWidth = widening.minimumWidth;
    double minX = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = 0.0;
    for (const auto& outline : letterOutlines) {
        for (const Point2d& p : outline) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    StandingTextParts parts;
    parts.stripHeight = std::max(kLeastStripHeight, kStripShare * maxY);
    // No letter's top may come near the back's fold: a sliver of top paper
    // would lie between the two, or a round top would cut the fold at a
    // slant.
    // Nor may the bottom of a part of a letter (the end of the stroke of a c
    // or an s, the bar of a 4) come near the strip's upper edge: a sliver of
    // top paper would lie under it, or a sliver of the letter would join the
    // strip.
    std::vector<double> bottoms;
    for (const auto& outline : letterOutlines) {
        const std::size_t n = outline.size();
        const bool anticlockwise = geom::signedArea(outline) > 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Point2d& before = outline[(i + n - 1) % n];
            const Point2d& at = outline[i];
            const Point2d& after = outline[(i + 1) % n];
            const double turn = (at.x - before.x) * (after.y - at.y) - (at.y - before.y) * (after.x - at.x);
            if (at.y < before.y && at.y <= after.y && (turn > 0) == anticlockwise)
                bottoms.push_back(at.y);
        }
    }
    const auto nearABottom = [&] {
        for (const double bottom : bottoms)
            if (bottom > kLeastGapToStrip && std::fabs(bottom - parts.stripHeight) < kLeastGapToStrip)
                return true;
        return false;
    };
    // And the letters should cross the strip's upper edge steeply: where one
    // crosses it at a slant (the underside of the stroke of a c near its
    // end), the top's paper between the two narrows to a point.
    const auto crossesAtASlant = [&] {
        const double height = parts.stripHeight;
        for (const auto& outline : letterOutlines) {
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Point2d& a = outline[i];
                const Point2d& b = outline[(i + 1) % outline.size()];
                if ((a.y - height) * (b.y - height) >= 0)
                    continue;
                const double slope = std::atan2(std::fabs(b.y - a.y), std::fabs(b.x - a.x)) * 180.0 / M_PI;
                if (slope < kLeastCrossingSlope)
                    return true;
            }
        }
        return false;
    };
    const auto nearTheBack = [&] {
        for (const auto& outline : letterOutlines) {
            double top = std::numeric_limits<double>::lowest();
            for (const Point2d& p : outline)
                top = std::max(top, p.y);
            if (std::fabs(top - (depth + parts.stripHeight)) < kLeastGapToBack)
                return true;
        }
        return false;
    };
    const double highest = parts.stripHeight + kMostStripRise;
    while ((nearTheBack() || nearABottom() || crossesAtASlant()) && parts.stripHeight < highest)
        parts.stripHeight += kStripStep;
    if (minX > maxX)
        return parts;
    const double margin = std::max(kLeastMargin, kMarginShare * maxY);
    parts.left = minX - margin;
    parts.right = maxX + margin;
    const double bridgeWidth = std::max(kLeastBridgeWidth, kBridgeShare * maxY);

    // What the strip holds is what the union of the strip and the letters
    // joins to it; each outline standing apart from it gets a bridge.
    geom::Polygon inStrip({{parts.left + margin / 2, parts.stripHeight / 2}});
    for (int round = 0; round < kMostRounds; ++round) {
        geom::Polygons held = loopOf(box(parts.left, 0.0, parts.right, parts.stripHeight));
        // One outline at a time: outlines of one letter that overlap must
        // unite, not cancel as they would by the even-odd rule.
        for (const auto& outline : letterOutlines)
            held = geom::unite(held, loopOf(outline));
        for (const auto& bridge : parts.bridges)
            held = geom::unite(held, loopOf(bridge));
        bool floating = false;
        for (const auto& loop : held) {
            if (loop->isHole || geom::liesInside(inStrip, *loop))
                continue;
            parts.bridges.push_back(bridgeUnder(*loop, bridgeWidth, parts.stripHeight));
            floating = true;
        }
        if (!floating)
            break;
    }

    // The top's band on the letters' plane: what the letters leave of it is
    // the top's paper, and each part of that must reach both the strip and
    // the back to hold, and be wide enough to cut. The letters' plane itself
    // (strip, letters and bridges) must be wide enough to cut too.
    geom::Polygons plane = loopOf(box(parts.left, 0.0, parts.right, parts.stripHeight));
    for (const auto& outline : letterOutlines)
        plane = geom::unite(plane, loopOf(outline));
    for (const auto& bridge : parts.bridges)
        plane = geom::unite(plane, loopOf(bridge));
    const double bottom = parts.stripHeight;
    const double back = parts.stripHeight + depth;
    const geom::Polygons band = loopOf(box(parts.left, bottom, parts.right, back));
    // Nothing given to the letters' plane reaches below the base or past
    // the strip's ends.
    const geom::Polygons frame = loopOf(box(parts.left, 0.0, parts.right, std::max(back, maxY) + minimumWidth));
    const double cleanWidth = minimumWidth * kWidthMargin;
    geom::Polygons given;
    const auto give = [&](const geom::Polygons& area) {
        given = geom::unite(given, area);
        plane = geom::unite(plane, area);
    };
    // The check's search tells narrow paper by how far it runs and by how
    // much paper it loses, as well as by its width, and so may find at the
    // width itself what it passes at a greater one, or find a notch the
    // plan passes once the piece's points are rounded a little otherwise:
    // paper is searched at the width and at a few greater ones, or at the
    // width and just above it.
    using Search = PaperWidening::Search;
    const double widestSearch =
        (widening.search == Search::Wider ? kSearchWidths[std::size(kSearchWidths) - 1] : kWidthMargin) * minimumWidth;
    const auto narrowPlaces = [&](const geom::Polygons& area) {
        std::vector<check::SheetBox> places;
        for (const double share : kSearchWidths) {
            if (widening.search == Search::None || (share > kWidthMargin && widening.search != Search::Wider))
                break;
            const std::vector<check::SheetBox> found = check::narrowPlaces(area, share * minimumWidth);
            places.insert(places.end(), found.begin(), found.end());
        }
        return places;
    };
    // The paper about a narrow place, reaching on to the strip's edge or
    // the back's fold where it comes nearer to them than the width: it would
    // leave a strip of paper along the fold, narrow in its turn.
    const auto around = [&](const check::SheetBox& place, double by) {
        double low = place.minY - by;
        double high = place.maxY + by;
        if (low < bottom + cleanWidth)
            low = std::min(low, bottom - cleanWidth);
        if (high > back - cleanWidth)
            high = std::max(high, back + cleanWidth);
        return loopOf(box(place.minX - by, low, place.maxX + by, high));
    };
    for (int round = 0; round < kMostWideningRounds; ++round) {
        bool changed = false;
        // Strokes too thin to cut (small letters, a font's hairlines) grow
        // to the width where they are thin.
        for (const check::SheetBox& place : narrowPlaces(plane)) {
            const geom::Polygons near = geom::intersection(around(place, cleanWidth), frame);
            give(geom::intersection(geom::grown(geom::intersection(plane, near), cleanWidth / 2), near));
            changed = true;
        }
        // Top paper too narrow to cut (in the notch where an arch meets a
        // stem, in the gap under a letter's overhang) goes to the letters
        // with what lies about it, and so does a part of the top that
        // reaches not both the strip and the back, with its holes: it would
        // not hold.
        geom::Polygons paper = geom::difference(band, plane);
        // A strip or a neck goes with what lies about it; a place found as a
        // whole area of narrow parts gives those parts alone, and the paper
        // within half the width of them.
        // The places are gathered first: a boolean with the whole line's
        // paper costs far more than one with a few boxes.
        geom::Polygons stripAreas;
        geom::Polygons narrow;
        for (const check::SheetBox& place : narrowPlaces(paper)) {
            if (std::max(place.maxX - place.minX, place.maxY - place.minY) <= kLargestStripPlace * cleanWidth) {
                stripAreas = geom::unite(stripAreas, around(place, widening.rounded ? 2 * cleanWidth : cleanWidth));
            } else {
                const geom::Polygons near = geom::intersection(paper, around(place, cleanWidth));
                narrow = geom::unite(narrow, geom::intersection(near, geom::grown(geom::unite(geom::narrowParts(near, cleanWidth), {}),
                                                                                  cleanWidth / 2)));
            }
        }
        if (!stripAreas.empty()) {
            if (widening.rounded) {
                // What a disc reaches within the places depends on the paper
                // within its width of them alone.
                const geom::Polygons near = geom::intersection(paper, geom::grown(stripAreas, 2 * widestSearch));
                narrow = geom::unite(narrow, geom::intersection(geom::outOfReach(near, widestSearch), stripAreas));
            }
            else
                narrow = geom::unite(narrow, geom::intersection(paper, stripAreas));
        }
        if (!narrow.empty())
            paper = geom::difference(paper, narrow);
        constexpr double kTouch = 1e-6;
        geom::Polygons loose;
        bool holds = true;
        for (const auto& loop : paper) {
            if (!loop->isHole) {
                double low = loop->points.front().y;
                double high = low;
                for (const Point2d& p : loop->points) {
                    low = std::min(low, p.y);
                    high = std::max(high, p.y);
                }
                holds = low <= bottom + kTouch && high >= back - kTouch;
            }
            if (!holds)
                loose.add(loop->points, loop->isHole);
        }
        // The top must keep paper that holds: narrow places it cannot lose
        // without losing all of it are left as they are.
        if (geom::area(geom::difference(paper, loose)) <= 0.0)
            break;
        // A round that finds only crumbs to give (where a disc reaches all
        // but the rounding) is the last.
        const geom::Polygons toGive = geom::unite(narrow, geom::unite(loose, {}));
        if (geom::area(toGive) > kLeastGivenShare * minimumWidth * minimumWidth) {
            give(toGive);
            changed = true;
        }
        if (!changed)
            break;
    }
    if (widening.smoothed && !given.empty()) {
        geom::Polygons hulls;
        for (const auto& loop : given)
            if (!loop->isHole)
                hulls = geom::unite(hulls, loopOf(geom::convexHull(loop->points)));
        // Within the band and the letters' plane alone.
        give(geom::intersection(hulls, geom::unite(band, plane)));
    }
    // Reaching a little into the letters around them, the fillers leave no
    // sliver of top paper along the letters' sides where the clipper rounds
    // a slanting side of the one and the other differently; below the band
    // they only overlap the strip.
    if (!given.empty())
        parts.fillers = geom::intersection(geom::grown(given, widening.fillerOverlap), plane);
    return parts;
}
