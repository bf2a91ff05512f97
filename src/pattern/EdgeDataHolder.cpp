#include "pattern/EdgeDataHolder.h"

#include "model/CardModel.h"
#include "pattern/PatternEdge.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kJoinTolerance = 1e-4;

struct SheetPoint {
    double x;
    double y;
};

double distance(const SheetPoint& a, const SheetPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

LineType lineTypeOf(LineKind kind)
{
    switch (kind) {
    case LineKind::Mountain:
        return MountainLine;
    case LineKind::Valley:
        return ValleyLine;
    case LineKind::Cut:
        break;
    }
    return CutLine;
}

// The joined line of two collinear pieces: from the point lowest along the
// axis to the highest, whole points taken from the four ends. Returns false
// when the ends give no clear extreme.
bool joinedEnds(const std::array<SheetPoint, 4>& ends, bool alongY, SheetPoint& low, SheetPoint& high)
{
    auto coordinate = [alongY](const SheetPoint& p) { return alongY ? p.y : p.x; };
    auto pick = [&](auto isExtreme, SheetPoint& out) {
        for (std::size_t i = 0; i < ends.size(); ++i) {
            bool extreme = true;
            for (std::size_t j = 0; j < ends.size(); ++j)
                if (j != i && !isExtreme(coordinate(ends[i]), coordinate(ends[j])))
                    extreme = false;
            if (extreme) {
                out = ends[i];
                return true;
            }
        }
        return false;
    };
    const bool hasLow = pick([](double c, double other) { return c < other + kJoinTolerance; }, low);
    const bool hasHigh = pick([](double c, double other) { return c + kJoinTolerance > other; }, high);
    return hasLow && hasHigh;
}

} // namespace

CEdgeDataHolder::~CEdgeDataHolder() = default;

void CEdgeDataHolder::collectFromModel(const CardModel& model, const PatternLines& lines)
{
    const double side = lines.mirror ? -1.0 : 1.0;
    for (const auto& edge : model.patternEdges) {
        const LineType type = lineTypeOf(edge->kind);
        if ((lines.lineFilter & lineFilterBit(type)) == 0)
            continue;
        const Point2d a = modelToSheet(edge->start);
        const Point2d b = modelToSheet(edge->end);
        addSegment(side * a.x, a.y, side * b.x, b.y, type);
    }
}

void CEdgeDataHolder::addSegment(double x1, double y1, double x2, double y2, LineType lineType)
{
    SheetPoint p1{x1, y1};
    SheetPoint p2{x2, y2};

    for (;;) {
        for (const auto& s : segments) {
            if (s->lineType != lineType)
                continue;
            const SheetPoint q1{s->x1, s->y1};
            const SheetPoint q2{s->x2, s->y2};
            const bool same = distance(p1, q1) < kJoinTolerance && distance(q2, p2) < kJoinTolerance;
            const bool reversed = distance(q2, p1) < kJoinTolerance && distance(q1, p2) < kJoinTolerance;
            if (same || reversed)
                return;
        }

        bool joined = false;
        for (auto it = segments.begin(); it != segments.end(); ++it) {
            const PatternSegment& s = **it;
            if (s.lineType != lineType)
                continue;
            const SheetPoint q1{s.x1, s.y1};
            const SheetPoint q2{s.x2, s.y2};
            const double parallel = (q1.x - q2.x) * (p1.y - p2.y) - (q1.y - q2.y) * (p1.x - p2.x);
            if (std::abs(parallel) > kJoinTolerance)
                continue;
            const double sameLine = (p1.x - q2.x) * (p1.y - p2.y) - (p1.y - q2.y) * (p1.x - p2.x);
            if (std::abs(sameLine) > kJoinTolerance)
                continue;

            // Measure along the new piece's own direction.
            const bool alongY = std::abs(p1.y - p2.y) > std::abs(p1.x - p2.x);
            auto c = [alongY](const SheetPoint& p) { return alongY ? p.y : p.x; };
            if (std::min(c(q1), c(q2)) - kJoinTolerance > std::max(c(p1), c(p2)) ||
                std::min(c(p1), c(p2)) - kJoinTolerance > std::max(c(q1), c(q2)))
                continue;

            SheetPoint low{};
            SheetPoint high{};
            if (!joinedEnds({p1, p2, q1, q2}, alongY, low, high))
                continue;

            segments.erase(it);
            p1 = low;
            p2 = high;
            joined = true;
            break;
        }
        if (!joined)
            break;
    }

    segments.push_back(std::make_unique<PatternSegment>(PatternSegment{p1.x, p1.y, p2.x, p2.y, lineType}));
}
