#include "check/ThinPaper.h"

#include "check/NarrowSpots.h"
#include "check/ThinPaperMemo.h"
#include "geometry/Clipping.h"
#include "geometry/CollinearPoints.h"
#include "geometry/NarrowParts.h"
#include "geometry/TouchingLoops.h"
#include "model/CardModel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace check {

namespace {

// The narrowest width is looked for down to this step (mm) where no strip
// tells it.
constexpr double kWidthStep = 0.001;

constexpr double kFar = std::numeric_limits<double>::max();

// The most tiles of one piece shrunk and grown back.
constexpr std::size_t kMostTiles = 64;

SheetBox emptyBox()
{
    return {kFar, kFar, -kFar, -kFar};
}

void include(SheetBox& box, const SheetBox& other)
{
    box.minX = std::min(box.minX, other.minX);
    box.minY = std::min(box.minY, other.minY);
    box.maxX = std::max(box.maxX, other.maxX);
    box.maxY = std::max(box.maxY, other.maxY);
}

SheetBox boxAround(const geom::Polygon& loop)
{
    SheetBox box = emptyBox();
    for (const Point2d& p : loop.points)
        include(box, {p.x, p.y, p.x, p.y});
    return box;
}

SheetBox grown(const SheetBox& box, double by)
{
    return {box.minX - by, box.minY - by, box.maxX + by, box.maxY + by};
}

bool meet(const SheetBox& a, const SheetBox& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// The boxes of the narrow parts of `area` at the width, as far as they lie
// in `near`: farther out, they may be made by cutting the area out of the
// piece, and are another place's business.
std::vector<SheetBox> narrowBoxesNear(const geom::Polygons& area, double width, const SheetBox& near)
{
    std::vector<SheetBox> boxes;
    geom::Polygons parts = geom::narrowParts(area, width);
    if (parts.empty())
        return boxes;
    parts = geom::intersection(parts, geom::rectangle(near.minX, near.minY, near.maxX, near.maxY));
    for (const auto& loop : parts)
        if (!loop->isHole)
            boxes.push_back(boxAround(*loop));
    return boxes;
}

// The smallest width at which the area shows narrow parts near the place,
// knowing that it shows them at `width`: halving the span between a width
// without them and one with them.
double narrowestWidth(const geom::Polygons& area, double width, const SheetBox& near)
{
    double without = 0.0;
    double with = width;
    while (with - without > kWidthStep) {
        const double middle = (without + with) / 2.0;
        if (narrowBoxesNear(area, middle, near).empty())
            without = middle;
        else
            with = middle;
    }
    return with;
}

// What one piece has narrower than the width: the box around it and the
// narrowest width found, or nothing.
struct Narrow {
    SheetBox where = emptyBox();
    double narrowest = kFar;
    // Each strip, neck or narrow part on its own.
    std::vector<SheetBox> places;
};

// A strip (a corner whose side runs along a side it faces across less paper
// than the width, for a tenth of the width or more) or a neck between two
// notches narrower than the width. Such paper is narrower than the width
// without further question.
bool isStripOrNeck(const NarrowSpot& spot, double width)
{
    return spot.distance < width && (spot.alongSide >= width / 10.0 || spot.betweenInnerCorners);
}

Narrow narrowPaperOf(const geom::Polygons& loops, double width)
{
    Narrow narrow;
    // A piece with sides closer than the width has corners facing sides (or
    // corners) across the paper within the width. One too small as a whole
    // for a circle as wide as the width has them within one and a half
    // widths: a convex shape is at most three times as broad as the radius
    // of the largest circle in it (the equilateral triangle is the worst),
    // and its breadth is a corner's distance from the side it faces. Most
    // pieces have none and are done with here.
    const std::vector<NarrowSpot> spots = narrowSpots(loops, 1.5 * width);
    if (spots.empty())
        return narrow;

    // Strips and necks tell their place and width at once.
    for (const NarrowSpot& spot : spots) {
        if (!isStripOrNeck(spot, width))
            continue;
        SheetBox place = emptyBox();
        include(place, {spot.corner.x, spot.corner.y, spot.corner.x, spot.corner.y});
        include(place, {spot.across.x, spot.across.y, spot.across.x, spot.across.y});
        if (spot.alongSide > 0.0)
            include(place, {spot.alongEnd.x, spot.alongEnd.y, spot.alongEnd.x, spot.alongEnd.y});
        include(narrow.where, place);
        narrow.places.push_back(place);
        narrow.narrowest = std::min(narrow.narrowest, spot.distance);
    }
    if (narrow.narrowest != kFar)
        return narrow;

    // Elsewhere the paper may narrow to a point or be too small as a whole:
    // shrinking and growing it decides. Doing so to a whole large piece (the
    // base with every letter's window) costs far more than the few places in
    // question: the spots are taken by tiles, and each tile's neighbourhood
    // is cut out of the piece and looked at alone, as whether paper at a
    // place is narrow depends on the paper within the width of it alone.
    const double tile = std::max(10.0 * width, 5.0);
    std::map<std::pair<std::int64_t, std::int64_t>, bool> tiles;
    for (const NarrowSpot& spot : spots)
        // A strip or a neck as wide as the width or wider is no narrow point;
        // paper wider than the width between two loops narrows to no point
        // there, and a piece is too small as a whole across its own loop.
        if (!((spot.alongSide >= width / 10.0 || spot.betweenInnerCorners) && spot.distance >= width) &&
            (spot.distance < width || spot.ownLoop))
            tiles[{static_cast<std::int64_t>(std::floor(spot.corner.x / tile)),
                   static_cast<std::int64_t>(std::floor(spot.corner.y / tile))}] = true;
    if (tiles.empty())
        return narrow;

    std::vector<SheetBox> loopBoxes;
    SheetBox pieceBox = emptyBox();
    for (const auto& loop : loops) {
        loopBoxes.push_back(boxAround(*loop));
        include(pieceBox, loopBoxes.back());
    }

    // Some sixty tiles of paper narrowing to points are enough to tell the
    // place; the rest of a piece as crowded as that is left.
    std::size_t tilesLeft = kMostTiles;
    for (const auto& [at, unused] : tiles) {
        if (tilesLeft-- == 0)
            break;
        const SheetBox cell{at.first * tile, at.second * tile, (at.first + 1) * tile, (at.second + 1) * tile};
        // The spots' other ends lie within one and a half widths of the tile;
        // cutting the neighbourhood out makes new narrow paper only along
        // its edge, within the width of it.
        const SheetBox near = grown(cell, 2.0 * width);
        const SheetBox window = grown(cell, 3.5 * width);
        geom::Polygons local;
        if (pieceBox.minX >= window.minX && pieceBox.maxX <= window.maxX && pieceBox.minY >= window.minY &&
            pieceBox.maxY <= window.maxY) {
            local = loops;
        } else {
            geom::Polygons reaching;
            for (std::size_t k = 0; k < loops.size(); ++k)
                if (meet(loopBoxes[k], window))
                    reaching.add(loops[k].points, loops[k].isHole);
            local = geom::intersection(reaching, geom::rectangle(window.minX, window.minY, window.maxX, window.maxY));
        }
        const std::vector<SheetBox> boxes = narrowBoxesNear(local, width, near);
        if (boxes.empty())
            continue;
        // Paper that shows narrow parts at the width but at no width below
        // it is as wide as the width: what the shrinking and growing took
        // away there was rounding at the edge of the search.
        const double narrowest = narrowestWidth(local, width, near);
        if (narrowest >= width)
            continue;
        for (const SheetBox& box : boxes) {
            include(narrow.where, box);
            narrow.places.push_back(box);
        }
        narrow.narrowest = std::min(narrow.narrowest, narrowest);
    }
    return narrow;
}

Narrow narrowPaperOfPiece(const geom::Polygons& pieceLoops, double minimumWidth)
{
    // The search takes the paper to lie on one side of every side of a loop.
    // A hole against a side of the outline (the derivation leaves one where
    // a window is cut by two faces and their common side was cut into
    // pieces) has no paper between the two: they are one notch.
    const std::optional<geom::Polygons> merged = geom::withTouchingLoopsMerged(pieceLoops);
    const geom::Polygons& loops = merged ? *merged : pieceLoops;
    // A point that only cuts a straight side is no corner: taken for one,
    // it would face the paper across from it and tell the width there, so
    // that the same spike would be as narrow as wherever its sides happen
    // to be cut (and text outlines cut finer would warn of more).
    const std::optional<geom::Polygons> straight = geom::withoutCollinearPoints(loops, geom::kCollinearTolerance);
    return narrowPaperOf(straight ? *straight : loops, minimumWidth);
}

std::optional<NarrowPaper> narrowPaperOf(const Face& piece, double minimumWidth)
{
    const Narrow narrow = narrowPaperOfPiece(piece.loops, minimumWidth);
    if (narrow.narrowest == kFar)
        return std::nullopt;
    return NarrowPaper{narrow.where, narrow.narrowest};
}

} // namespace

std::vector<SheetBox> narrowPlaces(const geom::Polygons& loops, double minimumWidth)
{
    return narrowPaperOfPiece(loops, minimumWidth).places;
}

std::vector<Finding> thinPaperFindings(const CardModel& model, double minimumWidth, ThinPaperMemo* memo)
{
    if (memo)
        memo->beginCheck();
    std::vector<Finding> findings;
    for (std::size_t i = 0; i < model.derivedFaces.size(); ++i) {
        const Face& piece = *model.derivedFaces[i];
        std::optional<NarrowPaper> narrow;
        if (const std::optional<NarrowPaper>* known = memo ? memo->find(piece, minimumWidth) : nullptr) {
            narrow = *known;
        } else {
            narrow = narrowPaperOf(piece, minimumWidth);
            if (memo)
                memo->remember(piece, minimumWidth, narrow);
        }
        if (!narrow)
            continue;
        Finding finding;
        finding.kind = FindingKind::TooThin;
        finding.severity = severityOf(finding.kind);
        finding.pieces = {i};
        finding.where = narrow->where;
        finding.measure = narrow->narrowest;
        findings.push_back(std::move(finding));
    }
    if (memo)
        memo->endCheck();
    return findings;
}

} // namespace check
