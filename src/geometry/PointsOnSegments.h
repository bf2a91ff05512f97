#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace geom {

// Points on the clipper's integer grid, by number, in a tree of boxes that
// finds the points lying exactly on a segment. Each box is split at the
// median of its longer side, so a thousand points a nanometre apart fill
// a few levels of small boxes instead of one cell of a uniform grid, and a
// segment looks only into the boxes that its line passes through.
class PointsOnSegments {
public:
    struct At {
        std::int64_t x;
        std::int64_t y;
    };

    explicit PointsOnSegments(std::vector<At> points) : points_(std::move(points))
    {
        order_.resize(points_.size());
        for (std::size_t i = 0; i < order_.size(); ++i)
            order_[i] = static_cast<std::uint32_t>(i);
        if (!order_.empty())
            build(0, order_.size());
    }

    // Calls visit(i) for every point i that lies on the closed segment a-b
    // (its ends included; the caller tells them apart).
    template <class Visit>
    void forEachOn(At a, At b, Visit visit) const
    {
        if (nodes_.empty())
            return;
        const std::int64_t minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
        const std::int64_t minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
        std::vector<std::uint32_t>& stack = stack_;
        stack.clear();
        stack.push_back(0);
        while (!stack.empty()) {
            const Node& node = nodes_[stack.back()];
            stack.pop_back();
            if (node.maxX < minX || node.minX > maxX || node.maxY < minY || node.minY > maxY)
                continue;
            if (!lineMeets(a, b, node))
                continue;
            if (node.left == kLeaf) {
                for (std::size_t k = node.begin; k < node.end; ++k) {
                    const At& p = points_[order_[k]];
                    if (p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY && cross(a, b, p) == 0)
                        visit(static_cast<std::size_t>(order_[k]));
                }
                continue;
            }
            stack.push_back(node.left);
            stack.push_back(node.left + 1);
        }
    }

private:
    static constexpr std::uint32_t kLeaf = 0;
    static constexpr std::size_t kLeafPoints = 8;

    struct Node {
        std::int64_t minX, minY, maxX, maxY;
        std::size_t begin, end;
        std::uint32_t left = kLeaf;  // the two children stand side by side
    };

    static __int128 cross(At a, At b, At p)
    {
        return static_cast<__int128>(b.x - a.x) * (p.y - a.y) - static_cast<__int128>(b.y - a.y) * (p.x - a.x);
    }

    // Whether the line through a and b meets the node's box: not all four
    // corners lie strictly on one side of it. Exact on the integer grid.
    static bool lineMeets(At a, At b, const Node& n)
    {
        const __int128 c[4] = {cross(a, b, {n.minX, n.minY}), cross(a, b, {n.maxX, n.minY}), cross(a, b, {n.minX, n.maxY}),
                               cross(a, b, {n.maxX, n.maxY})};
        const bool allAbove = c[0] > 0 && c[1] > 0 && c[2] > 0 && c[3] > 0;
        const bool allBelow = c[0] < 0 && c[1] < 0 && c[2] < 0 && c[3] < 0;
        return !allAbove && !allBelow;
    }

    // Builds the node of order_[begin, end) and those below it; iterative,
    // so that no input can run the stack out.
    void build(std::size_t begin, std::size_t end)
    {
        nodes_.push_back(boxOf(begin, end));
        std::vector<std::uint32_t> todo{0};
        while (!todo.empty()) {
            const std::uint32_t at = todo.back();
            todo.pop_back();
            const std::size_t b = nodes_[at].begin, e = nodes_[at].end;
            if (e - b <= kLeafPoints)
                continue;
            const bool alongX = nodes_[at].maxX - nodes_[at].minX >= nodes_[at].maxY - nodes_[at].minY;
            const std::size_t middle = b + (e - b) / 2;
            std::nth_element(order_.begin() + static_cast<std::ptrdiff_t>(b), order_.begin() + static_cast<std::ptrdiff_t>(middle),
                             order_.begin() + static_cast<std::ptrdiff_t>(e), [&](std::uint32_t p, std::uint32_t q) {
                                 return alongX ? points_[p].x < points_[q].x : points_[p].y < points_[q].y;
                             });
            const auto left = static_cast<std::uint32_t>(nodes_.size());
            nodes_[at].left = left;
            nodes_.push_back(boxOf(b, middle));
            nodes_.push_back(boxOf(middle, e));
            todo.push_back(left);
            todo.push_back(left + 1);
        }
    }

    Node boxOf(std::size_t begin, std::size_t end) const
    {
        Node n{points_[order_[begin]].x, points_[order_[begin]].y, points_[order_[begin]].x, points_[order_[begin]].y, begin, end};
        for (std::size_t k = begin; k < end; ++k) {
            const At& p = points_[order_[k]];
            n.minX = std::min(n.minX, p.x);
            n.maxX = std::max(n.maxX, p.x);
            n.minY = std::min(n.minY, p.y);
            n.maxY = std::max(n.maxY, p.y);
        }
        return n;
    }

    std::vector<At> points_;
    std::vector<std::uint32_t> order_;
    std::vector<Node> nodes_;
    mutable std::vector<std::uint32_t> stack_;
};

} // namespace geom
