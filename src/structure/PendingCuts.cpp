#include "structure/PendingCuts.h"

#include "geometry/Clipping.h"
#include "structure/LocalClipping.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

namespace structure {
namespace {

// More gathered faces than this near a face, and they are cut out first.
constexpr std::size_t kCrowded = 8;

geom::Polygons rectangle(const Box& b)
{
    return geom::rectangle(b.minX, b.minY, b.maxX, b.maxY);
}

bool isUprightRectangle(const geom::Polygons& face)
{
    if (face.size() != 1 || face[0].points.size() != 4)
        return false;
    const auto& p = face[0].points;
    for (std::size_t i = 0; i < 4; ++i) {
        const Point2d& a = p[i];
        const Point2d& b = p[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y)
            return false;
    }
    return true;
}

// What two upright rectangles share, as the clipper finds it in its own
// units: their common rectangle, or nothing when they share no area there.
geom::Polygons commonOfRectangles(const Box& a, const Box& b)
{
    const auto units = geom::clipperUnits;
    if (std::max(units(a.minX), units(b.minX)) >= std::min(units(a.maxX), units(b.maxX)) ||
        std::max(units(a.minY), units(b.minY)) >= std::min(units(a.maxY), units(b.maxY)))
        return {};
    return geom::rectangle(std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX),
                           std::min(a.maxY, b.maxY));
}

// The box around the face's box that holds the window of the face grown by
// a hair: the clipper's square corners reach less than twice the hair from
// a corner, and the window reaches a hair further.
Box aroundGrown(const Box& faceBox)
{
    return faceBox.grown(4 * kReach);
}

// The face grown by a hair, so that meeting a loop at a side or a point
// counts too. An upright rectangle (most faces of a card) simply grows into
// the larger rectangle, which holds the face grown with cut corners.
geom::Polygons grownByReach(const geom::Polygons& face)
{
    if (isUprightRectangle(face))
        return rectangle(boundsOf(face).grown(kReach));
    return geom::grown(face, kReach);
}

std::vector<Box> loopBoxesOf(const geom::Polygons& loops)
{
    std::vector<Box> boxes;
    boxes.reserve(loops.size());
    for (const auto& loop : loops)
        boxes.push_back(boundsOf(*loop));
    return boxes;
}

Box around(const std::vector<Box>& boxes)
{
    Box all;
    for (const Box& b : boxes)
        all.include(b);
    return all;
}

} // namespace

// The gathered faces start on a coarse grid, which grows finer as they
// come: most pieces see a few before they are cut.
PendingCuts::PendingCuts(const Face& piece)
    : loopCount_(piece.loops.size()),
      loopBoxes_(loopBoxesOf(piece.loops)),
      holes_(loopBoxes_, [&piece](std::size_t i) { return piece.loops[i].isHole; }),
      gathered_(around(loopBoxes_), 1)
{
    parent_.resize(loopCount_);
    std::iota(parent_.begin(), parent_.end(), std::size_t{0});
    loops_.reserve(loopCount_);
    std::size_t i = 0;
    for (const auto& loop : piece.loops) {
        loops_.push_back(loop.get());
        if (!loop->isHole)
            outlines_.push_back(i);
        ++i;
    }
}

void PendingCuts::joinLoopsMeetingAtCorners()
{
    // Loops of one piece meet, if at all, at corners they share: a hole
    // touching the outline belongs to what lies beyond it. Each corner of
    // an outline is looked for in the holes whose boxes hold it; holes are
    // compared with the holes whose boxes meet theirs.
    const auto less = [](const Point2d& a, const Point2d& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    const auto same = [&](const Point2d& a, const Point2d& b) { return !less(a, b) && !less(b, a); };
    for (const std::size_t o : outlines_)
        for (const Point2d& corner : loops_[o]->points)
            holes_.forEachTouching(Box{corner.x, corner.y, corner.x, corner.y}, [&](std::size_t h) {
                const std::vector<Point2d>& points = loops_[h]->points;
                if (find(h) != find(o) &&
                    std::any_of(points.begin(), points.end(), [&](const Point2d& p) { return same(p, corner); }))
                    join(o, h);
            });
    const auto sortedCorners = [&](std::size_t i) {
        std::vector<Point2d> corners = loops_[i]->points;
        std::sort(corners.begin(), corners.end(), less);
        return corners;
    };
    const auto shareCorner = [&](const std::vector<Point2d>& sorted, std::size_t i) {
        return std::any_of(loops_[i]->points.begin(), loops_[i]->points.end(),
                           [&](const Point2d& p) { return std::binary_search(sorted.begin(), sorted.end(), p, less); });
    };
    for (std::size_t h = 0; h < loops_.size(); ++h) {
        if (!loops_[h]->isHole)
            continue;
        std::vector<Point2d> corners;
        holes_.forEachTouching(loopBoxes_[h], [&](std::size_t other) {
            if (other <= h || find(other) == find(h))
                return;
            if (corners.empty())
                corners = sortedCorners(h);
            if (shareCorner(corners, other))
                join(h, other);
        });
    }
}

std::size_t PendingCuts::find(std::size_t element)
{
    while (parent_[element] != element) {
        parent_[element] = parent_[parent_[element]];
        element = parent_[element];
    }
    return element;
}

void PendingCuts::join(std::size_t a, std::size_t b)
{
    a = find(a);
    b = find(b);
    if (a != b)
        parent_[std::max(a, b)] = std::min(a, b);
}

std::vector<PendingCuts::Part> PendingCuts::outsideNear(const Box& window) const
{
    std::vector<Part> near;
    for (const std::size_t i : outlines_) {
        const geom::Polygon& loop = *loops_[i];
        if (!loopBoxes_[i].touches(window))
            continue;
        if (geom::sideMeetsBox(loop, window.minX, window.minY, window.maxX, window.maxY)) {
            geom::Polygons outline;
            outline.add(loop.points, false);
            near.push_back({i, geom::difference(rectangle(window), outline), nullptr});
        } else if (!geom::encloses(loop, {(window.minX + window.maxX) * 0.5, (window.minY + window.maxY) * 0.5})) {
            near.push_back({i, rectangle(window), nullptr});
        }
    }
    holes_.forEachTouching(window, [&](std::size_t i) {
        geom::Polygons hole;
        hole.add(std::vector<Point2d>(loops_[i]->points.rbegin(), loops_[i]->points.rend()), false);
        near.push_back({i, std::move(hole), nullptr});
    });
    gathered_.forEachTouching(window, [&](std::size_t j) { near.push_back({loopCount_ + j, {}, faces_[j]}); });
    for (Part& part : near)
        if (!part.loops)
            part.loops = &part.owned;
    return near;
}

bool PendingCuts::nothingNear(const Box& window) const
{
    for (const std::size_t i : outlines_) {
        const geom::Polygon& loop = *loops_[i];
        if (loopBoxes_[i].touches(window) &&
            (geom::sideMeetsBox(loop, window.minX, window.minY, window.maxX, window.maxY) ||
             !geom::encloses(loop, {(window.minX + window.maxX) * 0.5, (window.minY + window.maxY) * 0.5})))
            return false;
    }
    bool any = false;
    holes_.forEachTouching(window, [&](std::size_t) { any = true; });
    gathered_.forEachTouching(window, [&](std::size_t) { any = true; });
    return !any;
}

bool PendingCuts::gather(const geom::Polygons* added, const Box& addedBox)
{
    // A face with nothing of the outside anywhere near meets nothing, and no
    // crowd: it needs no growing (the clipper's offsetting costs as much as
    // a clip).
    if (nothingNear(aroundGrown(addedBox))) {
        add(added, addedBox, {});
        return true;
    }
    const geom::Polygons grownFace = grownByReach(*added);
    const Box faceBox = boundsOf(grownFace);
    const Box window = faceBox.grown(kReach);
    // Faces gathered on top of each other are cut out before they pile up:
    // each one gathered later would be compared with all of them.
    std::size_t gatheredNear = 0;
    gathered_.forEachTouching(window, [&](std::size_t) { ++gatheredNear; });
    if (gatheredNear > kCrowded)
        return false;
    const std::vector<Part> near = outsideNear(window);
    // Until a face meets the outside, nothing asks which loops lie together.
    if (!cornersJoined_) {
        joinLoopsMeetingAtCorners();
        cornersJoined_ = true;
    }

    // Where the face meets the outside, by the outside's connected parts.
    // Only how many places that makes counts, so two rectangles (most
    // faces and holes of a card) need no clip.
    const bool rectangularFace = isUprightRectangle(grownFace);
    std::map<std::size_t, std::vector<geom::Polygons>> meetings;
    for (const Part& part : near) {
        geom::Polygons common = rectangularFace && isUprightRectangle(*part.loops)
                                    ? commonOfRectangles(faceBox, boundsOf(*part.loops))
                                    : geom::intersectClean(grownFace, {part.loops});
        if (!common.empty())
            meetings[find(part.element)].push_back(std::move(common));
    }
    for (const auto& [root, common] : meetings) {
        int places = common.front().outlineCount();
        if (common.size() > 1) {
            std::vector<const geom::Polygons*> parts;
            for (const auto& c : common)
                parts.push_back(&c);
            places = geom::uniteClean(parts).outlineCount();
        }
        if (places >= 2)
            return false;
    }

    std::vector<std::size_t> roots;
    for (const auto& [root, common] : meetings)
        roots.push_back(root);
    add(added, addedBox, roots);
    return true;
}

void PendingCuts::add(const geom::Polygons* added, const Box& addedBox, const std::vector<std::size_t>& meetingRoots)
{
    const std::size_t element = loopCount_ + faces_.size();
    gathered_.insert(faces_.size(), addedBox);
    faces_.push_back(added);
    parent_.push_back(element);
    for (const std::size_t root : meetingRoots)
        join(root, element);
}

bool PendingCuts::staysOutside(const geom::Polygons& added) const
{
    // Nothing of the outside near, and the face lies on the piece.
    if (!added.empty() && nothingNear(aroundGrown(boundsOf(added))))
        return false;
    const geom::Polygons grownFace = grownByReach(added);
    const std::vector<Part> near = outsideNear(boundsOf(grownFace).grown(kReach));
    std::vector<const geom::Polygons*> parts;
    for (const Part& part : near)
        parts.push_back(part.loops);
    return geom::subtractClean(grownFace, parts).empty();
}

geom::Polygons PendingCuts::cutFrom(geom::Polygons loops)
{
    // A gathered face that met nothing, and that nothing met later, lies
    // within the piece away from everything: it is simply a new hole. The
    // others are cut out together with the loops they met.
    std::vector<std::size_t> members(parent_.size(), 0);
    for (std::size_t e = 0; e < parent_.size(); ++e)
        ++members[find(e)];
    std::vector<std::unique_ptr<geom::Polygon>> apart;
    std::vector<const geom::Polygons*> cutters;
    for (std::size_t j = 0; j < faces_.size(); ++j) {
        if (members[find(loopCount_ + j)] == 1) {
            const auto& outline = (*faces_[j])[0].points;
            apart.push_back(std::make_unique<geom::Polygon>(std::vector<Point2d>(outline.rbegin(), outline.rend()), true));
        } else {
            cutters.push_back(faces_[j]);
        }
    }
    if (!cutters.empty()) {
        std::vector<bool> involved(parent_.size(), false);
        for (std::size_t j = 0; j < faces_.size(); ++j)
            if (members[find(loopCount_ + j)] > 1)
                involved[find(loopCount_ + j)] = true;
        geom::Polygons near;
        std::size_t i = 0;
        for (auto& loop : loops.release()) {
            if (involved[find(i++)] || !loop->isHole)
                near.add(std::move(loop));
            else
                apart.push_back(std::move(loop));
        }
        loops = geom::subtractClean(near, cutters);
    } else {
        for (auto& loop : loops.release()) {
            if (loop->isHole)
                apart.push_back(std::move(loop));
            else
                loops.add(std::move(loop));
        }
    }
    return putBackHoles(std::move(loops), std::move(apart));
}

} // namespace structure
