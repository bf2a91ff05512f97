#pragma once

// The way back from a clipping result to the points that were given: every
// vertex of the result that came from an operand gets that operand's exact
// floating-point point again, and a new crossing point takes each coordinate
// it shares with a given point from that point, so grid points survive any
// number of clips bit for bit.

#include "geometry/ClipperPaths.h"
#include "geometry/Polygon.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace geom::clipping {

// Numbers of items, the first listed for each key, in a small open-addressed
// table. The keys stay with the items: `same(i)` says whether item i has the
// key asked for.
class FirstIndexTable {
public:
    void reset(std::size_t expected)
    {
        std::size_t size = 16;
        while (size < 2 * expected)
            size *= 2;
        mask_ = size - 1;
        slots_.assign(size, kEmpty);
    }

    // Lists `item` unless an item of the same key is listed already.
    template <class Same>
    void insert(std::size_t hash, std::uint32_t item, Same same)
    {
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            if (slots_[at] == kEmpty) {
                slots_[at] = item;
                return;
            }
            if (same(slots_[at]))
                return;
        }
    }

    template <class Same>
    const std::uint32_t* find(std::size_t hash, Same same) const
    {
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            if (slots_[at] == kEmpty)
                return nullptr;
            if (same(slots_[at]))
                return &slots_[at];
        }
    }

private:
    static constexpr std::uint32_t kEmpty = static_cast<std::uint32_t>(-1);
    std::vector<std::uint32_t> slots_;
    std::size_t mask_ = 0;
};

// Converts operands into clipper paths and remembers, for every integer
// vertex, the floating-point point it came from. The first point given for
// an integer vertex is the one it maps back to.
class Conversion {
public:
    // The loops of all parts as paths. Under the even-odd rule the parts
    // count as one set of loops, of which copies cancel in pairs; a union of
    // clean parts keeps every loop.
    ClipperLib::Paths toPaths(const std::vector<const Polygons*>& parts, bool evenOdd)
    {
        std::size_t loopCount = 0;
        std::size_t points = originals_.size();
        for (const Polygons* part : parts) {
            loopCount += part->size();
            for (const auto& loop : *part)
                points += loop->points.size();
        }
        ClipperLib::Paths paths;
        paths.reserve(loopCount);
        std::vector<const Polygon*> loops;
        loops.reserve(loopCount);
        // The numbers of the points each path keeps, one after the other.
        std::vector<std::uint32_t> kept;
        kept.reserve(points - originals_.size());
        for (const Polygons* part : parts)
            for (const auto& loop : *part) {
                paths.push_back(toPath(loop->points, &kept));
                loops.push_back(loop.get());
            }
        originals_.reserve(points);
        const std::vector<bool> keep = evenOdd ? loopsTakingPart(paths) : std::vector<bool>(paths.size(), true);

        std::size_t taking = 0;
        std::size_t keptAt = 0;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const ClipperLib::Path& path = paths[i];
            keptAt += path.size();
            if (!keep[i])
                continue;
            const std::uint32_t* numbers = kept.data() + (keptAt - path.size());
            for (std::size_t k = 0; k < path.size(); ++k)
                originals_.push_back({path[k], loops[i]->points[numbers[k]]});
            if (taking != i)
                paths[taking] = std::move(paths[i]);
            ++taking;
        }
        paths.resize(taking);
        listed_ = false;
        return paths;
    }

    std::vector<Point2d> toPoints(const ClipperLib::Path& path)
    {
        std::vector<Point2d> points;
        points.reserve(path.size());
        for (const IntPoint& ip : path)
            points.push_back(pointAt(ip));
        return points;
    }

private:
    struct Original {
        IntPoint at;
        Point2d point;
    };

    // Up to this many, the points given are simply searched in order.
    static constexpr std::size_t kFew = 32;

    Point2d pointAt(const IntPoint& ip)
    {
        if (originals_.size() <= kFew) {
            const Original* sameX = nullptr;
            const Original* sameY = nullptr;
            for (const Original& o : originals_) {
                if (o.at.X == ip.X && o.at.Y == ip.Y)
                    return o.point;
                if (!sameX && o.at.X == ip.X)
                    sameX = &o;
                if (!sameY && o.at.Y == ip.Y)
                    sameY = &o;
            }
            return {sameX ? sameX->point.x : static_cast<double>(ip.X) / kClipperUnitsPerMm,
                    sameY ? sameY->point.y : static_cast<double>(ip.Y) / kClipperUnitsPerMm};
        }
        if (!listed_) {
            listed_ = true;
            axesListed_ = false;
            vertices_.reset(originals_.size());
            for (std::size_t i = 0; i < originals_.size(); ++i) {
                const IntPoint& at = originals_[i].at;
                vertices_.insert(VertexHash{}(at), static_cast<std::uint32_t>(i), [&](std::uint32_t j) { return originals_[j].at == at; });
            }
        }
        if (const std::uint32_t* i = vertices_.find(VertexHash{}(ip), [&](std::uint32_t j) { return originals_[j].at == ip; }))
            return originals_[*i].point;
        // A new point where two axis-parallel edges cross (two grid lines)
        // takes each coordinate from the edge it lies on, so it stays a grid
        // point.
        if (!axesListed_) {
            axesListed_ = true;
            byX_.reset(originals_.size());
            byY_.reset(originals_.size());
            for (std::size_t i = 0; i < originals_.size(); ++i) {
                const IntPoint& at = originals_[i].at;
                const auto item = static_cast<std::uint32_t>(i);
                byX_.insert(CoordinateHash{}(at.X), item, [&](std::uint32_t j) { return originals_[j].at.X == at.X; });
                byY_.insert(CoordinateHash{}(at.Y), item, [&](std::uint32_t j) { return originals_[j].at.Y == at.Y; });
            }
        }
        const std::uint32_t* x = byX_.find(CoordinateHash{}(ip.X), [&](std::uint32_t j) { return originals_[j].at.X == ip.X; });
        const std::uint32_t* y = byY_.find(CoordinateHash{}(ip.Y), [&](std::uint32_t j) { return originals_[j].at.Y == ip.Y; });
        return {x ? originals_[*x].point.x : static_cast<double>(ip.X) / kClipperUnitsPerMm,
                y ? originals_[*y].point.y : static_cast<double>(ip.Y) / kClipperUnitsPerMm};
    }

    std::vector<Original> originals_;
    FirstIndexTable vertices_;
    FirstIndexTable byX_;
    FirstIndexTable byY_;
    bool listed_ = false;
    bool axesListed_ = false;
};

} // namespace geom::clipping
