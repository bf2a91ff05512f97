#include "output/CutPaths.h"

#include "output/CuttingProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace {

// The points where lines end, each end close to an earlier one taken as
// that one. Ends are looked for in a grid of cells as wide as the
// tolerance, so only the nine cells around an end need a look.
class PathNodes {
public:
    int nodeAt(double x, double y)
    {
        const std::int64_t cx = cell(x);
        const std::int64_t cy = cell(y);
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto found = cells_.find(key(cx + dx, cy + dy));
                if (found == cells_.end())
                    continue;
                for (const int node : found->second)
                    if (std::hypot(points[node].x - x, points[node].y - y) <= kPathJoinTolerance)
                        return node;
            }
        points.push_back({x, y});
        const int node = static_cast<int>(points.size()) - 1;
        cells_[key(cx, cy)].push_back(node);
        return node;
    }

    std::vector<Point2d> points;

private:
    static std::int64_t cell(double v) { return static_cast<std::int64_t>(std::floor(v / kPathJoinTolerance)); }
    static std::uint64_t key(std::int64_t cx, std::int64_t cy)
    {
        return (static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ull) ^ static_cast<std::uint64_t>(cy);
    }
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
};

struct Edge {
    int a = 0;
    int b = 0;
    bool link = false;  // added between two odd points; the pen lifts there
    int other(int node) const { return node == a ? b : a; }
};

// The lines of one type as a graph on their end points.
struct LineGraph {
    PathNodes nodes;
    std::vector<Edge> edges;
    std::vector<std::vector<int>> incident;  // edge numbers at each node

    void add(int a, int b, bool link)
    {
        edges.push_back({a, b, link});
        const int e = static_cast<int>(edges.size()) - 1;
        incident.resize(nodes.points.size());
        incident[a].push_back(e);
        incident[b].push_back(e);
    }
};

// The nodes of the part of the graph that holds `start`.
std::vector<int> componentOf(const LineGraph& graph, int start, std::vector<bool>& seen)
{
    std::vector<int> component{start};
    seen[start] = true;
    for (std::size_t i = 0; i < component.size(); ++i)
        for (const int e : graph.incident[component[i]]) {
            const int next = graph.edges[e].other(component[i]);
            if (!seen[next]) {
                seen[next] = true;
                component.push_back(next);
            }
        }
    return component;
}

// A closed walk over every edge of the part that holds `start`, once each
// (every node there has an even number of edges), as the edges in walking
// order and the node each one leaves from.
struct Walk {
    std::vector<int> from;
    std::vector<int> edges;
};

Walk eulerWalk(const LineGraph& graph, int start, std::vector<bool>& used, std::vector<std::size_t>& next)
{
    // Hierholzer's walk: go on along unused edges; where none is left, the
    // node is final and the walk falls back to where it may branch off
    // again. The nodes come out in reverse walking order, each with the
    // edge that led to it, and an undirected walk may be read either way.
    struct Step {
        int node;
        int edge;
    };
    std::vector<Step> stack{{start, -1}};
    std::vector<Step> done;
    while (!stack.empty()) {
        const int node = stack.back().node;
        const std::vector<int>& around = graph.incident[node];
        while (next[node] < around.size() && used[around[next[node]]])
            ++next[node];
        if (next[node] < around.size()) {
            const int e = around[next[node]];
            used[e] = true;
            stack.push_back({graph.edges[e].other(node), e});
        } else {
            done.push_back(stack.back());
            stack.pop_back();
        }
    }
    Walk walk;
    for (std::size_t i = 0; i + 1 < done.size(); ++i) {
        walk.from.push_back(done[i].node);
        walk.edges.push_back(done[i].edge);
    }
    return walk;
}

// The paths of one part of the graph, its walk cut where it takes a link.
void appendPaths(const LineGraph& graph, const Walk& walk, LineType type, std::vector<CutPath>& paths)
{
    const std::size_t count = walk.edges.size();
    std::size_t first = 0;
    bool linked = false;
    for (std::size_t i = 0; i < count; ++i)
        if (graph.edges[walk.edges[i]].link) {
            first = i + 1;
            linked = true;
            break;
        }
    if (!linked) {
        CutPath path{type, {}, true};
        for (const int node : walk.from)
            path.points.push_back(graph.nodes.points[node]);
        // A single line whose ends meet is no loop but a line.
        if (path.points.size() < 2) {
            path.points.push_back(path.points.front());
            path.closed = false;
        }
        paths.push_back(std::move(path));
        return;
    }
    CutPath path{type, {}, false};
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = (first + k) % count;
        const Edge& edge = graph.edges[walk.edges[i]];
        if (edge.link) {
            if (!path.points.empty())
                paths.push_back(std::move(path));
            path = CutPath{type, {}, false};
            continue;
        }
        const int from = walk.from[i];
        if (path.points.empty())
            path.points.push_back(graph.nodes.points[from]);
        path.points.push_back(graph.nodes.points[edge.other(from)]);
    }
}

// The paths of one type, each with the number of the first line of its part.
void joinType(const std::vector<PatternSegment>& segments, LineType type,
              std::vector<std::pair<std::size_t, CutPath>>& byFirstLine)
{
    LineGraph graph;
    std::vector<std::size_t> lineOfEdge;
    CuttingProgress reading(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        reading.itemsDone(i);
        const PatternSegment& s = segments[i];
        if (s.lineType != type)
            continue;
        const int a = graph.nodes.nodeAt(s.x1, s.y1);
        const int b = graph.nodes.nodeAt(s.x2, s.y2);
        graph.add(a, b, false);
        lineOfEdge.push_back(i);
    }
    const std::size_t lineCount = graph.edges.size();
    std::vector<bool> seen(graph.nodes.points.size(), false);
    std::vector<bool> used;
    std::vector<std::size_t> next;
    CuttingProgress walking(lineCount);
    for (std::size_t e = 0; e < lineCount; ++e) {
        walking.itemsDone(e);
        const int start = graph.edges[e].a;
        if (seen[start])
            continue;
        // Each pair of odd nodes is linked, so that one closed walk takes
        // every line; cutting the walk at the links leaves as many paths as
        // there are pairs, which no set of paths can undercut (every path
        // has two ends, and every odd node is the end of one).
        std::vector<int> odd;
        for (const int node : componentOf(graph, start, seen))
            if (graph.incident[node].size() % 2 == 1)
                odd.push_back(node);
        for (std::size_t i = 0; i + 1 < odd.size(); i += 2)
            graph.add(odd[i], odd[i + 1], true);
        used.resize(graph.edges.size(), false);
        next.resize(graph.nodes.points.size(), 0);
        const Walk walk = eulerWalk(graph, odd.empty() ? start : odd.front(), used, next);
        std::vector<CutPath> part;
        appendPaths(graph, walk, type, part);
        for (CutPath& path : part)
            byFirstLine.emplace_back(lineOfEdge[e], std::move(path));
    }
}

} // namespace

std::vector<CutPath> joinSegments(const std::vector<PatternSegment>& segments)
{
    std::vector<std::pair<std::size_t, CutPath>> byFirstLine;
    for (const LineType type : {CutLine, MountainLine, ValleyLine})
        joinType(segments, type, byFirstLine);
    std::stable_sort(byFirstLine.begin(), byFirstLine.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CutPath> paths;
    for (auto& [line, path] : byFirstLine)
        paths.push_back(std::move(path));
    return paths;
}

std::vector<PatternSegment> segmentsOf(const CutPath& path)
{
    std::vector<PatternSegment> lines;
    for (std::size_t i = 0; i + 1 < path.points.size(); ++i)
        lines.push_back({path.points[i].x, path.points[i].y, path.points[i + 1].x, path.points[i + 1].y, path.type});
    if (path.closed && path.points.size() >= 2)
        lines.push_back(
            {path.points.back().x, path.points.back().y, path.points.front().x, path.points.front().y, path.type});
    return lines;
}
