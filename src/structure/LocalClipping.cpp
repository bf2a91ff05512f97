#include "structure/LocalClipping.h"

#include "geometry/Clipping.h"

#include <cmath>

namespace structure {
namespace {

// Pieces with no more loops than this are clipped whole.
constexpr std::size_t kFewLoops = 8;

struct Outline {
    std::unique_ptr<geom::Polygon> loop;
    std::vector<std::unique_ptr<geom::Polygon>> holes;
    Box box;
    double area = 0.0;
    std::unique_ptr<geom::LoopInterior> interior;  // once asked for
};

// The outline a hole lies in: of those around it, the smallest (an island
// lies within the outline around its hole).
std::size_t ownerOf(const geom::Polygon& hole, std::vector<Outline>& outlines)
{
    const Box box = boundsOf(hole);
    std::size_t owner = 0;
    bool found = false;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        Outline& outline = outlines[i];
        const Box& around = outline.box;
        if (around.minX > box.minX || around.minY > box.minY || around.maxX < box.maxX || around.maxY < box.maxY)
            continue;
        if (found && outline.area >= outlines[owner].area)
            continue;
        if (!outline.interior)
            outline.interior = std::make_unique<geom::LoopInterior>(*outline.loop);
        if (outline.interior->holds(hole)) {
            owner = i;
            found = true;
        }
    }
    return owner;
}

} // namespace

bool isNear(const geom::Polygon& loop, const Box& box)
{
    return !loop.isHole || boundsOf(loop).touches(box.grown(kReach));
}

geom::Polygons nearLoops(const geom::Polygons& loops, const Box& box)
{
    geom::Polygons near;
    for (const auto& loop : loops)
        if (isNear(*loop, box))
            near.add(std::make_unique<geom::Polygon>(*loop));
    return near;
}

std::vector<std::unique_ptr<geom::Polygon>> takeFarHoles(geom::Polygons& loops, const Box& box)
{
    std::vector<std::unique_ptr<geom::Polygon>> far;
    for (auto& loop : loops.release()) {
        if (isNear(*loop, box))
            loops.add(std::move(loop));
        else
            far.push_back(std::move(loop));
    }
    return far;
}

geom::Polygons putBackHoles(geom::Polygons result, std::vector<std::unique_ptr<geom::Polygon>> far)
{
    if (far.empty())
        return result;
    std::vector<Outline> outlines;
    for (auto& loop : result.release()) {
        if (!loop->isHole || outlines.empty()) {
            Outline o;
            o.box = boundsOf(*loop);
            o.area = std::fabs(geom::signedArea(loop->points));
            o.loop = std::move(loop);
            outlines.push_back(std::move(o));
        } else {
            outlines.back().holes.push_back(std::move(loop));
        }
    }
    // Holes away from the face lay inside the piece, and the face did not
    // reach them, so some outline of the result still holds each.
    if (outlines.empty())
        return result;
    for (auto& hole : far) {
        const std::size_t owner = outlines.size() == 1 ? 0 : ownerOf(*hole, outlines);
        outlines[owner].holes.push_back(std::move(hole));
    }
    geom::Polygons out;
    for (Outline& o : outlines) {
        out.add(std::move(o.loop));
        for (auto& hole : o.holes)
            out.add(std::move(hole));
    }
    return out;
}

// A piece torn into more outlines than this (a strip cut by hundreds of
// strips crossing it) has the outlines away from the face set aside whole,
// each with its holes, instead of passing them all through every clip.
constexpr int kManyOutlines = 64;

geom::Polygons cutPiece(geom::Polygons piece, const geom::Polygons& cutter, const Box& cutterBox)
{
    if (piece.size() <= kFewLoops)
        return geom::difference(piece, cutter);
    if (piece.outlineCount() > kManyOutlines) {
        // Each outline followed by its holes, as the clipper lists them; an
        // island in a hole stands within its outline's box.
        geom::Polygons near;
        geom::Polygons apart;
        bool outlineNear = false;
        for (auto& loop : piece.release()) {
            if (!loop->isHole)
                outlineNear = boundsOf(*loop).touches(cutterBox.grown(kReach));
            (outlineNear ? near : apart).add(std::move(loop));
        }
        geom::Polygons cut = cutPiece(std::move(near), cutter, cutterBox);
        for (auto& loop : apart.release())
            cut.add(std::move(loop));
        return cut;
    }
    auto far = takeFarHoles(piece, cutterBox);
    return putBackHoles(geom::difference(piece, cutter), std::move(far));
}

} // namespace structure
