#include "model/Clipping.h"

#include "model/EvenOddLoops.h"
#include "model/PointsOnSegments.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace geom {
namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;

// Largest magnitude handed to the clipper; far beyond any card, far inside
// the clipper's own limit, so absurd coordinates from a damaged file are
// clamped instead of throwing.
constexpr double kCoordinateLimit = 1e15;

cInt toClipper(double v)
{
    double scaled = v * kClipperUnitsPerMm;
    if (std::isnan(scaled))
        return 0;
    if (scaled > kCoordinateLimit)
        scaled = kCoordinateLimit;
    if (scaled < -kCoordinateLimit)
        scaled = -kCoordinateLimit;
    // Rounded half away from zero, as llround does, without the call: the
    // limit lies far below 2^53, so the whole part and the rest are exact.
    const auto whole = static_cast<cInt>(scaled);
    const double rest = scaled - static_cast<double>(whole);
    return rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole;
}

// A loop carried onto the clipper's grid. Points closer together than the
// grid's step fall onto one grid point there, and a point landing where the
// one before it landed is dropped (the first of them stays, and so does the
// first point of the loop): every clip, offset and inside test sees the same
// loop, and a loop of a hundred thousand points a fraction of a nanometre
// apart reaches the clipper as the few points it really has. `kept`, when
// given, receives the numbers of the points that stay.
ClipperLib::Path toPath(const std::vector<Point2d>& points, std::vector<std::uint32_t>* kept = nullptr)
{
    ClipperLib::Path path;
    path.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const IntPoint at(toClipper(points[i].x), toClipper(points[i].y));
        if (!path.empty() && (at == path.back() || (i + 1 == points.size() && at == path.front())))
            continue;
        path.push_back(at);
        if (kept)
            kept->push_back(static_cast<std::uint32_t>(i));
    }
    return path;
}

std::size_t mixed(std::uint64_t h)
{
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
}

struct CoordinateHash {
    std::size_t operator()(cInt v) const noexcept { return mixed(static_cast<std::uint64_t>(v) * 0x9E3779B97F4A7C15ULL); }
};

struct VertexHash {
    std::size_t operator()(const IntPoint& p) const noexcept
    {
        return mixed(static_cast<std::uint64_t>(p.X) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(p.Y));
    }
};

// Which loops of one operand take part in a clip (see EvenOddLoops.h).
std::vector<bool> loopsTakingPart(const ClipperLib::Paths& paths)
{
    std::vector<const ClipperLib::Path*> loops;
    loops.reserve(paths.size());
    for (const auto& path : paths)
        loops.push_back(&path);
    const auto less = [](const IntPoint& a, const IntPoint& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); };
    return evenodd::loopsLeftByEvenOdd(loops, less, VertexHash{});
}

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

// One contour of a clipping result and where it stands among the others.
struct Contour {
    const ClipperLib::Path* path = nullptr;
    bool outerByOrientation = true;
    double area = 0.0;  // absolute
    cInt minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::vector<std::size_t> children;  // in result order
};

bool boxContains(const Contour& outer, const Contour& inner)
{
    return outer.minX <= inner.minX && outer.minY <= inner.minY && inner.maxX <= outer.maxX && inner.maxY <= outer.maxY;
}

// Whether a loop lies inside `outer`: decided by its first point that is
// not on the outer's boundary, as the clipper itself decides it. The loop's
// `count` points are asked for one by one (`pointAt`).
template <class PointAt>
bool containedIn(std::size_t count, PointAt pointAt, const ClipperLib::Path& outer)
{
    for (std::size_t i = 0; i < count; ++i) {
        const int res = ClipperLib::PointInPolygon(pointAt(i), outer);
        if (res >= 0)
            return res > 0;
    }
    return true;
}

bool containedIn(const ClipperLib::Path& inner, const ClipperLib::Path& outer)
{
    return containedIn(inner.size(), [&](std::size_t i) { return inner[i]; }, outer);
}

// Nests the contours of a result: each contour's parent is the smallest
// contour of the other orientation around it. The clipper can work this out
// itself (its PolyTree), but it does so by testing every contour again after
// each split of a contour, which with tens of thousands of pieces (a
// self-crossing outline) costs far more than the clip. Here each contour is
// tested only against those whose box holds its box, found through grids of
// halving cell sizes: a contour is listed at the finest grid whose cells are
// still as large as its box, so it lies in at most four cells there, and
// every box around a point is listed in that point's cell of some grid. A
// handful of contours are simply compared with each other. Returns the
// contours standing inside no other.
std::vector<std::size_t> nest(std::vector<Contour>& contours)
{
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> roots;
    if (contours.empty())
        return roots;

    constexpr std::size_t kFew = 16;
    const bool few = contours.size() <= kFew;
    double minX = static_cast<double>(contours[0].minX), minY = static_cast<double>(contours[0].minY);
    double span = 1.0;
    for (const Contour& c : contours) {
        minX = std::min(minX, static_cast<double>(c.minX));
        minY = std::min(minY, static_cast<double>(c.minY));
    }
    for (const Contour& c : contours)
        span = std::max({span, static_cast<double>(c.maxX) - minX + 1.0, static_cast<double>(c.maxY) - minY + 1.0});

    constexpr int kLevels = 48;
    const auto cellSize = [&](int level) { return std::ldexp(span, -level); };
    const auto cellOf = [&](int level, double v, double origin) {
        return static_cast<std::uint64_t>((v - origin) / cellSize(level));
    };
    // Cells of different grids may share a key; the listed cell is checked.
    const auto key = [](int level, std::uint64_t cx, std::uint64_t cy) {
        return (static_cast<std::uint64_t>(level) * 0x9E3779B97F4A7C15ULL) ^ (cx * 0x100000001B3ULL) ^ (cy << 1);
    };
    struct Listed {
        int level;
        std::uint64_t cx, cy;
        std::size_t contour;
    };
    std::unordered_map<std::uint64_t, std::vector<Listed>> grid;
    int finest = 0;
    for (std::size_t i = 0; i < contours.size() && !few; ++i) {
        const Contour& c = contours[i];
        const double size = std::max({1.0, static_cast<double>(c.maxX - c.minX), static_cast<double>(c.maxY - c.minY)});
        int level = 0;
        while (level + 1 < kLevels && cellSize(level + 1) >= size)
            ++level;
        finest = std::max(finest, level);
        const std::uint64_t x0 = cellOf(level, static_cast<double>(c.minX), minX);
        const std::uint64_t x1 = cellOf(level, static_cast<double>(c.maxX), minX);
        const std::uint64_t y0 = cellOf(level, static_cast<double>(c.minY), minY);
        const std::uint64_t y1 = cellOf(level, static_cast<double>(c.maxY), minY);
        for (std::uint64_t cx = x0; cx <= x1; ++cx)
            for (std::uint64_t cy = y0; cy <= y1; ++cy)
                grid[key(level, cx, cy)].push_back({level, cx, cy, i});
    }

    std::vector<std::size_t> candidates;
    std::vector<std::size_t> parents(contours.size(), kNone);
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const Contour& c = contours[i];
        candidates.clear();
        const auto consider = [&](std::size_t j) {
            const Contour& d = contours[j];
            if (j != i && d.outerByOrientation != c.outerByOrientation && d.area >= c.area && boxContains(d, c))
                candidates.push_back(j);
        };
        if (few)
            for (std::size_t j = 0; j < contours.size(); ++j)
                consider(j);
        // Any box holding this one holds its lower corner.
        const double x = static_cast<double>(c.minX), y = static_cast<double>(c.minY);
        for (int level = 0; level <= finest && !few; ++level) {
            const std::uint64_t cx = cellOf(level, x, minX);
            const std::uint64_t cy = cellOf(level, y, minY);
            const auto it = grid.find(key(level, cx, cy));
            if (it == grid.end())
                continue;
            for (const Listed& l : it->second)
                if (l.level == level && l.cx == cx && l.cy == cy)
                    consider(l.contour);
        }
        std::sort(candidates.begin(), candidates.end(), [&](std::size_t a, std::size_t b) {
            return contours[a].area < contours[b].area || (contours[a].area == contours[b].area && a < b);
        });
        for (const std::size_t j : candidates)
            if (containedIn(*c.path, *contours[j].path)) {
                parents[i] = j;
                break;
            }
    }
    for (std::size_t i = 0; i < contours.size(); ++i) {
        if (parents[i] == kNone)
            roots.push_back(i);
        else
            contours[parents[i]].children.push_back(i);
    }
    return roots;
}

void appendOutline(const std::vector<Contour>& contours, std::size_t outline, Conversion& conv, Polygons& out)
{
    out.add(conv.toPoints(*contours[outline].path), false);
    for (const std::size_t hole : contours[outline].children)
        out.add(conv.toPoints(*contours[hole].path), true);
    for (const std::size_t hole : contours[outline].children)
        for (const std::size_t island : contours[hole].children)
            appendOutline(contours, island, conv, out);
}

// A ring of a clipping result may also touch itself where one of its
// corners lies on one of its own sides, or run back along a stretch of a
// side (two parts joined by a seam of no width). Such a corner is put into
// that side as well, so that the ring passes through it twice and is split
// there (RingSplitter). The corners on each side are found through a tree
// of boxes over the ring's corners (PointsOnSegments), which stays shallow
// however closely the corners crowd.
class TouchPoints {
public:
    explicit TouchPoints(ClipperLib::Path& ring) : ring_(ring) {}

    void insert()
    {
        const std::size_t n = ring_.size();
        if (n < 4)
            return;
        findCorners();
        if (found_.empty())
            return;
        // Each side gets its corners in order from its start.
        std::sort(found_.begin(), found_.end(), [this](const Found& a, const Found& b) {
            if (a.side != b.side)
                return a.side < b.side;
            const IntPoint& s = ring_[a.side];
            return distanceAlong(s, ring_[a.corner]) < distanceAlong(s, ring_[b.corner]);
        });
        ClipperLib::Path out;
        out.reserve(n + found_.size());
        std::size_t k = 0;
        for (std::size_t i = 0; i < n; ++i) {
            out.push_back(ring_[i]);
            for (; k < found_.size() && found_[k].side == i; ++k)
                if (!(out.back() == ring_[found_[k].corner]))
                    out.push_back(ring_[found_[k].corner]);
        }
        ring_ = std::move(out);
    }

private:
    struct Found {
        std::size_t side;    // from corner `side` to the next
        std::size_t corner;  // the corner on it
    };

    static long double distanceAlong(const IntPoint& from, const IntPoint& to)
    {
        return std::fabs(static_cast<long double>(to.X - from.X)) + std::fabs(static_cast<long double>(to.Y - from.Y));
    }

    // Whether p lies on the side a-b, not at its ends.
    static bool inside(const IntPoint& p, const IntPoint& a, const IntPoint& b)
    {
        if (p == a || p == b)
            return false;
        if (p.X < std::min(a.X, b.X) || p.X > std::max(a.X, b.X) || p.Y < std::min(a.Y, b.Y) || p.Y > std::max(a.Y, b.Y))
            return false;
        const __int128 cross = static_cast<__int128>(b.X - a.X) * (p.Y - a.Y) - static_cast<__int128>(b.Y - a.Y) * (p.X - a.X);
        return cross == 0;
    }

    void findCorners()
    {
        const std::size_t n = ring_.size();
        const auto side = [&](std::size_t i) { return std::pair<const IntPoint&, const IntPoint&>(ring_[i], ring_[(i + 1) % n]); };
        const auto check = [&](std::size_t corner, std::size_t s) {
            if (corner == s || corner == (s + 1) % n)
                return;
            const auto [a, b] = side(s);
            if (inside(ring_[corner], a, b))
                found_.push_back({s, corner});
        };
        // A few corners are simply tried against every side.
        constexpr std::size_t kFew = 16;
        if (n <= kFew) {
            for (std::size_t c = 0; c < n; ++c)
                for (std::size_t s = 0; s < n; ++s)
                    check(c, s);
            return;
        }

        std::vector<PointsOnSegments::At> at;
        at.reserve(n);
        for (const IntPoint& p : ring_)
            at.push_back({p.X, p.Y});
        const PointsOnSegments corners(std::move(at));
        for (std::size_t s = 0; s < n; ++s) {
            const auto [a, b] = side(s);
            corners.forEachOn({a.X, a.Y}, {b.X, b.Y}, [&](std::size_t corner) { check(corner, s); });
        }
    }

    ClipperLib::Path& ring_;
    std::vector<Found> found_;
};

// Splits every ring of a clipping result where it passes through one point
// twice, so that touching parts come out as separate loops, never as one
// loop pinched at a point: the tessellator and the pattern both want simple
// loops. Each ring is walked from its start; at the first point met again
// further on, the stretch between the two visits leaves as a ring of its
// own, and the walk goes on. (The clipper can split its results itself, but
// it looks for each point's twin by walking the rest of the ring, which for
// an outline of a hundred thousand points takes minutes.) The twins of a
// point are found among the ring's points sorted by place.
class RingSplitter {
public:
    explicit RingSplitter(ClipperLib::Paths& paths) : paths_(paths) {}

    void run()
    {
        if (!anyRepeatedPoint())
            return;
        build();
        if (!anyTwins_)
            return;
        for (std::size_t r = 0; r < rings_.size(); ++r)
            splitRing(r);
        write();
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    bool anyRepeatedPoint() const
    {
        const auto less = [](const IntPoint& a, const IntPoint& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); };
        for (const auto& path : paths_) {
            if (path.size() < 4)
                continue;
            if (path.size() <= 16) {
                for (std::size_t i = 0; i < path.size(); ++i)
                    for (std::size_t j = i + 1; j < path.size(); ++j)
                        if (path[i] == path[j])
                            return true;
                continue;
            }
            ClipperLib::Path sorted = path;
            std::sort(sorted.begin(), sorted.end(), less);
            if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
                return true;
        }
        return false;
    }

    // One point of a ring, linked as the clipper links its output points.
    struct Node {
        IntPoint at;
        std::size_t next = kNone;
        std::size_t prev = kNone;
        std::size_t family = 0;  // the result path it came from
        std::size_t index = 0;   // its place in that path's ring
        std::size_t label = 0;   // which ring it is in now
        std::size_t twinsBegin = 0, twinsEnd = 0;  // nodes of the family at the same place
    };

    // A result path lists its ring backwards from the point before the
    // ring's start, which is its last entry.
    void build()
    {
        std::size_t total = 0;
        for (const auto& path : paths_)
            total += path.size();
        nodes_.resize(total);
        familySize_.reserve(paths_.size());
        std::size_t base = 0;
        for (std::size_t f = 0; f < paths_.size(); ++f) {
            const std::size_t c = paths_[f].size();
            familySize_.push_back(c);
            for (std::size_t j = 0; j < c; ++j) {
                Node& n = nodes_[base + j];
                n.at = paths_[f][j];
                n.next = base + (j + c - 1) % c;
                n.prev = base + (j + 1) % c;
                n.family = f;
                n.index = c - 1 - j;
                n.label = f;
            }
            rings_.push_back(c > 0 ? base + c - 1 : kNone);
            base += c;
        }
        nextLabel_ = paths_.size();

        byPlace_.resize(total);
        for (std::size_t i = 0; i < total; ++i)
            byPlace_[i] = i;
        std::sort(byPlace_.begin(), byPlace_.end(), [this](std::size_t a, std::size_t b) {
            const Node& p = nodes_[a];
            const Node& q = nodes_[b];
            if (p.family != q.family)
                return p.family < q.family;
            if (p.at.X != q.at.X)
                return p.at.X < q.at.X;
            if (p.at.Y != q.at.Y)
                return p.at.Y < q.at.Y;
            return a < b;
        });
        for (std::size_t i = 0; i < total;) {
            std::size_t j = i + 1;
            const Node& first = nodes_[byPlace_[i]];
            while (j < total && nodes_[byPlace_[j]].family == first.family && nodes_[byPlace_[j]].at.X == first.at.X &&
                   nodes_[byPlace_[j]].at.Y == first.at.Y)
                ++j;
            anyTwins_ = anyTwins_ || j - i > 1;
            for (std::size_t k = i; k < j; ++k) {
                nodes_[byPlace_[k]].twinsBegin = i;
                nodes_[byPlace_[k]].twinsEnd = j;
            }
            i = j;
        }
    }

    // The first node after `op` and before `start`, going round op's ring,
    // at op's place and not next to it.
    std::size_t firstTwin(std::size_t op, std::size_t start) const
    {
        const Node& n = nodes_[op];
        const std::size_t size = familySize_[n.family];
        const auto ahead = [&](std::size_t other) { return (nodes_[other].index + size - n.index) % size; };
        std::size_t best = kNone;
        std::size_t bestAhead = start == op ? size : ahead(start);
        for (std::size_t k = n.twinsBegin; k < n.twinsEnd; ++k) {
            const std::size_t other = byPlace_[k];
            const Node& t = nodes_[other];
            if (other == op || t.label != n.label || t.next == op || t.prev == op)
                continue;
            const std::size_t a = ahead(other);
            if (a > 0 && a < bestAhead) {
                best = other;
                bestAhead = a;
            }
        }
        return best;
    }

    void splitRing(std::size_t r)
    {
        std::size_t start = rings_[r];
        if (start == kNone)
            return;
        std::size_t op = start;
        do {
            for (std::size_t twin = firstTwin(op, start); twin != kNone; twin = firstTwin(op, start)) {
                const std::size_t before = nodes_[op].prev;
                const std::size_t beforeTwin = nodes_[twin].prev;
                nodes_[op].prev = beforeTwin;
                nodes_[beforeTwin].next = op;
                nodes_[twin].prev = before;
                nodes_[before].next = twin;
                rings_[r] = start = op;
                rings_.push_back(twin);
                relabelSmaller(op, twin);
            }
            op = nodes_[op].next;
        } while (op != start);
    }

    // The two rings of a split part ways: the smaller one takes a new label,
    // found by walking both at once, so each point is relabelled seldom.
    void relabelSmaller(std::size_t a, std::size_t b)
    {
        std::size_t p = nodes_[a].next;
        std::size_t q = nodes_[b].next;
        while (p != a && q != b) {
            p = nodes_[p].next;
            q = nodes_[q].next;
        }
        const std::size_t smaller = p == a ? a : b;
        const std::size_t label = nextLabel_++;
        std::size_t n = smaller;
        do {
            nodes_[n].label = label;
            n = nodes_[n].next;
        } while (n != smaller);
    }

    void write()
    {
        ClipperLib::Paths out;
        out.reserve(rings_.size());
        for (const std::size_t start : rings_) {
            if (start == kNone)
                continue;
            ClipperLib::Path path;
            for (std::size_t n = nodes_[start].prev;; n = nodes_[n].prev) {
                path.push_back(nodes_[n].at);
                if (n == start)
                    break;
            }
            if (path.size() >= 2)
                out.push_back(std::move(path));
        }
        paths_ = std::move(out);
    }

    ClipperLib::Paths& paths_;
    std::vector<Node> nodes_;
    std::vector<std::size_t> familySize_;
    std::vector<std::size_t> rings_;  // a node of each ring: where it starts
    std::vector<std::size_t> byPlace_;
    std::size_t nextLabel_ = 0;
    bool anyTwins_ = false;
};

// One side of a clip: loops of one face or several. Under the even-odd rule
// all loops of the side count together; a union side takes clean parts
// (see Clipping.h) and covers what any of them covers.
struct Side {
    std::vector<const Polygons*> parts;
    bool unionOfClean = false;
};

Polygons execute(ClipperLib::ClipType type, const Side& subject, const Side& clip)
{
    Conversion conv;
    ClipperLib::Clipper clipper;
    // Points on a straight side stay: two parts touching there become two
    // loops sharing that point (see RingSplitter).
    clipper.PreserveCollinear(true);
    clipper.AddPaths(conv.toPaths(subject.parts, !subject.unionOfClean), ClipperLib::ptSubject, true);
    clipper.AddPaths(conv.toPaths(clip.parts, !clip.unionOfClean), ClipperLib::ptClip, true);

    // The contours come in the clipper's own order, the same order in which
    // it would hang them into a PolyTree.
    ClipperLib::Paths paths;
    const auto fill = [](const Side& side) { return side.unionOfClean ? ClipperLib::pftNonZero : ClipperLib::pftEvenOdd; };
    clipper.Execute(type, paths, fill(subject), fill(clip));
    for (ClipperLib::Path& ring : paths)
        TouchPoints(ring).insert();
    RingSplitter(paths).run();

    std::vector<Contour> contours;
    contours.reserve(paths.size());
    for (const ClipperLib::Path& path : paths) {
        if (path.size() < 3)
            continue;
        Contour c;
        c.path = &path;
        const double signedArea = ClipperLib::Area(path);
        c.outerByOrientation = signedArea > 0;
        c.area = std::fabs(signedArea);
        c.minX = c.maxX = path[0].X;
        c.minY = c.maxY = path[0].Y;
        for (const IntPoint& p : path) {
            c.minX = std::min(c.minX, p.X);
            c.maxX = std::max(c.maxX, p.X);
            c.minY = std::min(c.minY, p.Y);
            c.maxY = std::max(c.maxY, p.Y);
        }
        contours.push_back(std::move(c));
    }

    Polygons out;
    for (const std::size_t outline : nest(contours))
        appendOutline(contours, outline, conv, out);
    return out;
}

} // namespace

std::int64_t clipperUnits(double mm)
{
    return toClipper(mm);
}

Polygons intersection(const Polygons& subject, const Polygons& clip)
{
    return execute(ClipperLib::ctIntersection, {{&subject}}, {{&clip}});
}

Polygons difference(const Polygons& subject, const Polygons& clip)
{
    return execute(ClipperLib::ctDifference, {{&subject}}, {{&clip}});
}

Polygons unite(const Polygons& subject, const Polygons& clip)
{
    return execute(ClipperLib::ctUnion, {{&subject}}, {{&clip}});
}

Polygons uniteClean(const std::vector<const Polygons*>& parts)
{
    return execute(ClipperLib::ctUnion, {parts, true}, {});
}

Polygons subtractClean(const Polygons& subject, const std::vector<const Polygons*>& clean)
{
    return execute(ClipperLib::ctDifference, {{&subject}}, {clean, true});
}

Polygons subtractFromClean(const std::vector<const Polygons*>& clean, const Polygons& clip)
{
    return execute(ClipperLib::ctDifference, {clean, true}, {{&clip}});
}

Polygons intersectClean(const Polygons& subject, const std::vector<const Polygons*>& clean)
{
    return execute(ClipperLib::ctIntersection, {{&subject}}, {clean, true});
}

Polygons grown(const Polygons& clean, double distance)
{
    ClipperLib::Paths paths;
    for (const auto& loop : clean)
        paths.push_back(toPath(loop->points));
    ClipperLib::ClipperOffset offset;
    offset.AddPaths(paths, ClipperLib::jtSquare, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    offset.Execute(out, distance * kClipperUnitsPerMm);
    Polygons result;
    for (const ClipperLib::Path& path : out) {
        std::vector<Point2d> points;
        points.reserve(path.size());
        for (const IntPoint& p : path)
            points.push_back({static_cast<double>(p.X) / kClipperUnitsPerMm, static_cast<double>(p.Y) / kClipperUnitsPerMm});
        result.add(std::move(points), ClipperLib::Area(path) < 0);
    }
    return result;
}

struct LoopInterior::Path {
    ClipperLib::Path points;
};

LoopInterior::LoopInterior(const Polygon& outer) : path_(std::make_unique<Path>(Path{toPath(outer.points)})) {}

LoopInterior::~LoopInterior() = default;

bool LoopInterior::holds(const Polygon& inner) const
{
    // The inner loop's points are carried over one at a time: the first
    // mostly decides.
    const auto pointAt = [&](std::size_t i) { return IntPoint(toClipper(inner.points[i].x), toClipper(inner.points[i].y)); };
    return containedIn(inner.points.size(), pointAt, path_->points);
}

bool liesInside(const Polygon& inner, const Polygon& outer)
{
    return LoopInterior(outer).holds(inner);
}

double signedArea(const std::vector<Point2d>& points)
{
    double twice = 0.0;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point2d& p = points[i];
        const Point2d& q = points[(i + 1) % n];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice * 0.5;
}

double area(const Polygons& loops)
{
    // A union with nothing resolves the even-odd rule into outlines and
    // holes, whose areas then simply add up.
    const Polygons resolved = unite(loops, Polygons());
    double total = 0.0;
    for (const auto& loop : resolved) {
        const double a = std::fabs(signedArea(loop->points));
        total += loop->isHole ? -a : a;
    }
    return total;
}

} // namespace geom
