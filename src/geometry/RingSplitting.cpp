// Finding where the rings of a clipping result touch themselves and
// splitting them there (see RingSplitting.h).

#include "geometry/RingSplitting.h"

#include "geometry/PointsOnSegments.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace geom::clipping {
namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;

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

} // namespace

void splitTouchingRings(ClipperLib::Paths& paths)
{
    for (ClipperLib::Path& ring : paths)
        TouchPoints(ring).insert();
    RingSplitter(paths).run();
}

} // namespace geom::clipping
