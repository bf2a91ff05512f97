#include "check/HiddenFaces.h"

#include "check/HiddenFaceMemo.h"

#include "geometry/Clipping.h"
#include "geometry/NarrowParts.h"
#include "model/CardModel.h"
#include "structure/StructureDerivation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace check {

namespace {

constexpr double kFar = std::numeric_limits<double>::max();

void include(SheetBox& box, const geom::Polygon& loop)
{
    for (const Point2d& p : loop.points) {
        box.minX = std::min(box.minX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxX = std::max(box.maxX, p.x);
        box.maxY = std::max(box.maxY, p.y);
    }
}

SheetBox boxAround(const geom::Polygon& loop)
{
    SheetBox box{kFar, kFar, -kFar, -kFar};
    include(box, loop);
    return box;
}

SheetBox boxAround(const geom::Polygons& loops)
{
    SheetBox box{kFar, kFar, -kFar, -kFar};
    for (const auto& loop : loops)
        include(box, *loop);
    return box;
}

bool meet(const SheetBox& a, const SheetBox& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

double perimeter(const geom::Polygons& loops)
{
    double length = 0.0;
    for (const auto& loop : loops) {
        const std::vector<Point2d>& p = loop->points;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Point2d& next = p[(i + 1) % p.size()];
            length += std::hypot(next.x - p[i].x, next.y - p[i].y);
        }
    }
    return length;
}

// Whether the paper is all slivers narrower than the width. Paper all
// within half the width of its sides covers no more than its sides' length
// times the width: more paper than that needs no closer look.
// Paper left with more corners than this is no sliver a later face left
// over, but the most of a large piece (the base with the windows of a
// thousand letters), and shrinking it would cost seconds.
constexpr std::size_t kMostSliverPoints = 4096;

// The most of its own paper a face may keep and still be hidden but for
// slivers.
constexpr double kMostSliverShare = 0.25;

bool onlySlivers(const geom::Polygons& paper, double width)
{
    std::size_t points = 0;
    for (const auto& loop : paper)
        points += loop->points.size();
    if (points > kMostSliverPoints)
        return false;
    const double area = geom::area(paper);
    if (area > perimeter(paper) * width)
        return false;
    // What shrinking and growing back keeps, the paper less its narrow
    // parts, is rounding at most.
    return area - geom::area(geom::narrowParts(paper, width)) < width * width / 100.0;
}

// Whether the paper of `loops` (by the even-odd rule) holds a disc of the
// given radius around the point. The loops are a face's, or a list of
// pointers to loops.
template <typename Loops>
bool holdsDisc(const Loops& loops, const Point2d& centre, double radius)
{
    bool inside = false;
    for (const auto& loop : loops) {
        const std::vector<Point2d>& p = loop->points;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (distanceToSegment(centre, p[i], p[(i + 1) % p.size()]) < radius)
                return false;
        inside = inside != geom::encloses(*loop, centre);
    }
    return inside;
}

// How many of a face's widest triangles the quick answer tries.
constexpr std::size_t kDiscsTried = 8;

// The loops of a face's plane's pieces that reach its box.
using NearLoops = std::vector<const geom::Polygon*>;

// A quick answer for most faces: one of its widest triangles holds a disc
// as wide as the width, and its plane's pieces keep all of that disc. Then
// the face keeps paper no sliver is made of. False says nothing.
bool keepsAWideDisc(const Face& face, const NearLoops& near, double width)
{
    struct Disc {
        double radius;
        Point2d centre;
    };
    std::vector<Disc> discs;
    for (const Triangle& t : face.triangles) {
        const double a = std::hypot(t.b.x - t.c.x, t.b.y - t.c.y);
        const double b = std::hypot(t.a.x - t.c.x, t.a.y - t.c.y);
        const double c = std::hypot(t.a.x - t.b.x, t.a.y - t.b.y);
        const double perimeter = a + b + c;
        if (perimeter <= 0.0)
            continue;
        const double inradius = std::abs(geom::signedArea({t.a, t.b, t.c})) * 2.0 / perimeter;
        if (inradius >= width / 2.0)
            discs.push_back({inradius, {(a * t.a.x + b * t.b.x + c * t.c.x) / perimeter,
                                        (a * t.a.y + b * t.b.y + c * t.c.y) / perimeter}});
    }
    const std::size_t tried = std::min(discs.size(), kDiscsTried);
    std::partial_sort(discs.begin(), discs.begin() + static_cast<std::ptrdiff_t>(tried), discs.end(),
                      [](const Disc& x, const Disc& y) { return x.radius > y.radius; });
    for (std::size_t i = 0; i < tried; ++i)
        if (holdsDisc(near, discs[i].centre, width / 2.0))
            return true;
    return false;
}

// How much wider than the width the discs below are: enough that shrinking
// by half the width leaves a disc round their centre whatever the clipper
// rounds (its round corners stray 0.001 mm), so that growing back brings
// back a disc of the width's diameter and the paper cannot be only slivers.
double discMargin(double width)
{
    return 0.01 + width / 100.0;
}

// Where a disc wider than the width may stand in a face: the midpoints of
// the longest sides of its largest triangles (in a strip drawn as two
// triangles, the middle of the strip).
std::vector<Point2d> longSideMiddles(const Face& face)
{
    struct Middle {
        double area;
        Point2d at;
    };
    std::vector<Middle> middles;
    middles.reserve(face.triangles.size());
    for (const Triangle& t : face.triangles) {
        const auto length = [](const Point2d& p, const Point2d& q) { return std::hypot(q.x - p.x, q.y - p.y); };
        const auto middle = [](const Point2d& p, const Point2d& q) { return Point2d{(p.x + q.x) / 2, (p.y + q.y) / 2}; };
        const double ab = length(t.a, t.b);
        const double bc = length(t.b, t.c);
        const double ca = length(t.c, t.a);
        const Point2d at = ab >= bc && ab >= ca ? middle(t.a, t.b) : bc >= ca ? middle(t.b, t.c) : middle(t.c, t.a);
        middles.push_back({std::abs(twiceSignedArea(t)), at});
    }
    const std::size_t tried = std::min(middles.size(), kDiscsTried);
    std::partial_sort(middles.begin(), middles.begin() + static_cast<std::ptrdiff_t>(tried), middles.end(),
                      [](const Middle& x, const Middle& y) { return x.area > y.area; });
    std::vector<Point2d> points;
    points.reserve(tried);
    for (std::size_t i = 0; i < tried; ++i)
        points.push_back(middles[i].at);
    return points;
}

// Whether both areas hold one disc wider than the width by the margin,
// round one of the points. Then paper that holds both is no sliver, to any
// rounding of the clips that would tell it.
bool bothHoldAWideDisc(const std::vector<Point2d>& centres, const geom::Polygons& a, const NearLoops* b,
                       double width)
{
    const double radius = width / 2.0 + discMargin(width);
    for (const Point2d& centre : centres)
        if (holdsDisc(a, centre, radius) && (!b || holdsDisc(*b, centre, radius)))
            return true;
    return false;
}

// The area of clean loops (as the clipper gives them: outlines and holes
// that do not cross) by adding up their sides, and how far from the
// clipper's own sum of the same loops it may be.
struct AreaBound {
    double area = 0.0;
    double error = 0.0;
};

AreaBound areaOfCleanLoops(const geom::Polygons& loops)
{
    AreaBound bound;
    for (const auto& loop : loops) {
        const std::vector<Point2d>& p = loop->points;
        double twice = 0.0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Point2d& q = p[(i + 1) % p.size()];
            twice += p[i].x * q.y - q.x * p[i].y;
            bound.error += std::abs(p[i].x * q.y) + std::abs(q.x * p[i].y);
        }
        bound.area += loop->isHole ? -std::abs(twice) / 2.0 : std::abs(twice) / 2.0;
    }
    // Far above what rounding the sums of a few thousand products can
    // reach, far below any area a decision turns on.
    bound.error = bound.error * 1e-9 + 1e-12;
    return bound;
}

// Whether the paper kept is surely more than the share of the face's own
// that leaves it seen: its area, less all rounding, above the share of the
// box round its own paper (which the clipper may widen by a nanometre).
bool surelyKeepsItsShare(const geom::Polygons& kept, const SheetBox& ownBox)
{
    const AreaBound bound = areaOfCleanLoops(kept);
    constexpr double kRounding = 2e-6;
    const double boxArea = (ownBox.maxX - ownBox.minX + 2 * kRounding) * (ownBox.maxY - ownBox.minY + 2 * kRounding);
    return bound.area - bound.error > kMostSliverShare * boxArea * (1.0 + 1e-9);
}

// Whether the face lost its paper to later faces. The quick tests before
// each clip only answer where the clip would answer the same to any
// rounding; the clips decide the rest.
bool isHidden(const Face& face, const geom::Polygons& own, const SheetBox& ownBox, const NearLoops& nearLoops,
              double width)
{
    if (nearLoops.empty())
        return true;
    if (keepsAWideDisc(face, nearLoops, width))
        return false;
    const std::vector<Point2d> middles = longSideMiddles(face);
    if (bothHoldAWideDisc(middles, own, &nearLoops, width))
        return false;
    geom::Polygons near;
    for (const geom::Polygon* loop : nearLoops)
        near.add(loop->points, loop->isHole);
    const geom::Polygons kept = geom::intersection(own, near);
    if (kept.empty())
        return true;
    // A face drawn narrow keeps what it had, and a small letter whose
    // hole leaves a thin ring keeps most of its paper: too thin they may
    // be, hidden they are not. What is left over is a sliver only as a
    // small part of the face.
    if (surelyKeepsItsShare(kept, ownBox) || geom::area(kept) > kMostSliverShare * geom::area(own))
        return false;
    if (!onlySlivers(kept, width))
        return false;
    if (bothHoldAWideDisc(middles, own, nullptr, width))
        return true;
    return !onlySlivers(own, width);
}

} // namespace

std::vector<Finding> hiddenFaceFindings(const CardModel& model, double minimumWidth, HiddenFaceMemo* memo)
{
    if (memo)
        memo->beginCheck();
    std::vector<Finding> findings;
    const geom::Polygons sheet = structure::sheetRectangle(model.cardWidth, model.cardHeight);
    const SheetBox sheetBox = boxAround(sheet);
    // The pieces by plane, with the boxes of their loops, taken once: a
    // design of thousands of faces asks about its planes thousands of times.
    struct Loop {
        const geom::Polygon* loop;
        SheetBox box;
    };
    struct Piece {
        SheetBox box;
        std::vector<Loop> loops;
    };
    std::map<std::pair<PlaneKind, double>, std::vector<Piece>> planes;
    for (const auto& piece : model.derivedFaces) {
        Piece entry{boxAround(piece->loops), {}};
        entry.loops.reserve(piece->loops.size());
        for (const auto& loop : piece->loops)
            entry.loops.push_back({loop.get(), boxAround(*loop)});
        planes[{piece->kind, piece->offset}].push_back(std::move(entry));
    }

    for (std::size_t f = 0; f < model.designFaces.size(); ++f) {
        const Face& face = *model.designFaces[f];
        // A degenerate face gives no paper to lose.
        if (face.triangles.empty())
            continue;
        // Most faces lie on the sheet whole, and their loops are their area.
        const SheetBox faceBox = boxAround(face.loops);
        const bool onSheet = faceBox.minX >= sheetBox.minX && faceBox.maxX <= sheetBox.maxX &&
                             faceBox.minY >= sheetBox.minY && faceBox.maxY <= sheetBox.maxY;
        const geom::Polygons own = onSheet ? face.loops : geom::intersection(face.loops, sheet);
        if (own.empty())
            continue;
        const SheetBox ownBox = boxAround(own);
        // The loops of its plane's pieces that reach its box decide what
        // of it is left: farther ones change nothing there.
        NearLoops near;
        if (const auto plane = planes.find({face.kind, face.offset}); plane != planes.end())
            for (const Piece& piece : plane->second) {
                if (!meet(piece.box, ownBox))
                    continue;
                for (const Loop& loop : piece.loops)
                    if (meet(loop.box, ownBox))
                        near.push_back(loop.loop);
            }
        const HiddenFaceMemo::Surroundings around{model.cardWidth, model.cardHeight, minimumWidth, near};
        std::optional<bool> hidden = memo ? memo->find(face, around) : std::nullopt;
        if (!hidden) {
            hidden = isHidden(face, own, ownBox, near, minimumWidth);
            if (memo)
                memo->remember(face, around, *hidden);
        }
        if (!*hidden)
            continue;
        Finding finding;
        finding.kind = FindingKind::Hidden;
        finding.severity = severityOf(finding.kind);
        finding.face = f;
        finding.where = ownBox;
        findings.push_back(std::move(finding));
    }
    if (memo)
        memo->endCheck();
    return findings;
}

} // namespace check
