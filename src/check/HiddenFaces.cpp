#include "check/HiddenFaces.h"

#include "geometry/Clipping.h"
#include "geometry/NarrowParts.h"
#include "model/CardModel.h"
#include "structure/StructureDerivation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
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
// given radius around the point.
bool holdsDisc(const geom::Polygons& loops, const Point2d& centre, double radius)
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

// A quick answer for most faces: one of its widest triangles holds a disc
// as wide as the width, and its plane's pieces keep all of that disc. Then
// the face keeps paper no sliver is made of. False says nothing.
bool keepsAWideDisc(const Face& face, const geom::Polygons& near, double width)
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

} // namespace

std::vector<Finding> hiddenFaceFindings(const CardModel& model, double minimumWidth)
{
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
        geom::Polygons near;
        if (const auto plane = planes.find({face.kind, face.offset}); plane != planes.end())
            for (const Piece& piece : plane->second) {
                if (!meet(piece.box, ownBox))
                    continue;
                for (const Loop& loop : piece.loops)
                    if (meet(loop.box, ownBox))
                        near.add(loop.loop->points, loop.loop->isHole);
            }
        if (!near.empty() && keepsAWideDisc(face, near, minimumWidth))
            continue;
        const geom::Polygons kept = near.empty() ? geom::Polygons() : geom::intersection(own, near);
        // A face drawn narrow keeps what it had, and a small letter whose
        // hole leaves a thin ring keeps most of its paper: too thin they may
        // be, hidden they are not. What is left over is a sliver only as a
        // small part of the face.
        if (!kept.empty() && (geom::area(kept) > kMostSliverShare * geom::area(own) ||
                              !onlySlivers(kept, minimumWidth) || onlySlivers(own, minimumWidth)))
            continue;
        Finding finding;
        finding.kind = FindingKind::Hidden;
        finding.severity = severityOf(finding.kind);
        finding.face = f;
        finding.where = ownBox;
        findings.push_back(std::move(finding));
    }
    return findings;
}

} // namespace check
