#include "structure/TriangleUpdate.h"

#include "geometry/Clipping.h"
#include "geometry/Tessellation.h"
#include "structure/LocalClipping.h"

#include <memory>

namespace structure {

std::vector<Triangle> trianglesAfterCut(const std::vector<Triangle>& triangles, const geom::Polygons& cutter,
                                        const Box& cutterBox)
{
    const Box reach = cutterBox.grown(kReach);
    std::vector<Triangle> kept;
    kept.reserve(triangles.size());
    // The triangles the cutter may reach, each turned anticlockwise so that
    // together they unite into the area they cover.
    std::vector<geom::Polygons> reached;
    for (const Triangle& t : triangles) {
        Box box;
        box.add(t.a);
        box.add(t.b);
        box.add(t.c);
        if (!box.touches(reach)) {
            kept.push_back(t);
            continue;
        }
        const double turn = twiceSignedArea(t);
        if (turn == 0.0)
            continue;
        geom::Polygons loop;
        loop.add(turn > 0.0 ? std::vector<Point2d>{t.a, t.b, t.c} : std::vector<Point2d>{t.a, t.c, t.b}, false);
        reached.push_back(std::move(loop));
    }
    if (reached.empty())
        return kept;
    std::vector<const geom::Polygons*> parts;
    parts.reserve(reached.size());
    for (const auto& p : reached)
        parts.push_back(&p);
    addTriangles(kept, geom::subtractFromClean(parts, cutter));
    return kept;
}

namespace {

// Whether the loop turns the same way at every corner (and encloses area),
// which for a loop that crosses nowhere, as the clipper's are, makes it
// convex.
bool convex(const std::vector<Point2d>& points)
{
    const std::size_t n = points.size();
    if (n < 3)
        return false;
    bool left = false;
    bool right = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Point2d& a = points[i];
        const Point2d& b = points[(i + 1) % n];
        const Point2d& c = points[(i + 2) % n];
        const double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        left = left || turn > 0.0;
        right = right || turn < 0.0;
    }
    return left != right;
}

} // namespace

bool needsTessellator(const Face& piece)
{
    return piece.loops.size() != 1 || !convex(piece.loops[0].points);
}

void tessellatePiece(Face& piece, const BetweenParts& betweenParts)
{
    if (needsTessellator(piece)) {
        piece.triangles = tessellateCleanLoops(piece.loops, betweenParts);
        return;
    }
    const std::vector<Point2d>& p = piece.loops[0].points;
    const bool anticlockwise = geom::signedArea(p) > 0.0;
    piece.triangles.clear();
    piece.triangles.reserve(p.size() - 2);
    // Corners on a straight side would give triangles without area.
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const Point2d& b = p[i];
        const Point2d& c = p[i + 1];
        if ((b.x - p[0].x) * (c.y - p[0].y) - (b.y - p[0].y) * (c.x - p[0].x) != 0.0)
            piece.triangles.push_back(anticlockwise ? Triangle{p[0], b, c} : Triangle{p[0], c, b});
    }
}

void addTriangles(std::vector<Triangle>& triangles, const geom::Polygons& addition)
{
    const std::vector<Triangle> more = tessellateCleanLoops(addition);
    triangles.insert(triangles.end(), more.begin(), more.end());
}

} // namespace structure
