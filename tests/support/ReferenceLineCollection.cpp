/*
 * Builds the expected pattern lines by passing the model's edges one at a time through addSegment.
 * An exact repeat is dropped. Otherwise the new piece merges with any collinear line of the same
 * type that overlaps or touches it, and the scan starts over after each merge until nothing more
 * joins. The merged line is appended, so a join moves it to the end of the list.
 */
#include "support/ReferenceLineCollection.h"

#include "model/CardModel.h"
#include "model/PatternEdge.h"

#include <array>
#include <cmath>
#include <optional>

namespace reference {
namespace {

// Distance below which two ends count as one point; it is also the limit for the cross products
// and the overlap test in addSegment.
constexpr double kJoinTolerance = 1e-4;

double distance(const Point2d& a, const Point2d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The first of the four ends whose coordinate passes `extreme` against each
// of the other three.
template <class Extreme>
std::optional<Point2d> firstExtreme(const std::array<Point2d, 4>& ends, bool alongY, Extreme extreme)
{
    const auto c = [alongY](const Point2d& p) { return alongY ? p.y : p.x; };
    for (std::size_t i = 0; i < ends.size(); ++i) {
        bool all = true;
        for (std::size_t j = 0; j < ends.size(); ++j)
            if (j != i && !extreme(c(ends[i]), c(ends[j])))
                all = false;
        if (all)
            return ends[i];
    }
    return std::nullopt;
}

} // namespace

void addSegment(std::vector<PatternSegment>& segments, PatternSegment added)
{
    const double e = kJoinTolerance;
    for (;;) {
        const Point2d p1{added.x1, added.y1};
        const Point2d p2{added.x2, added.y2};
        for (const PatternSegment& s : segments) {
            if (s.lineType != added.lineType)
                continue;
            const Point2d q1{s.x1, s.y1};
            const Point2d q2{s.x2, s.y2};
            // A repeat in either direction is dropped without changing the list.
            if ((distance(p1, q1) < e && distance(q2, p2) < e) || (distance(q2, p1) < e && distance(q1, p2) < e))
                return;
        }

        // Ends are ordered along the axis the new piece runs most along, so a steep piece is
        // compared by y and a flat one by x.
        const bool alongY = std::abs(p1.y - p2.y) > std::abs(p1.x - p2.x);
        const auto c = [alongY](const Point2d& p) { return alongY ? p.y : p.x; };
        bool joined = false;
        for (auto it = segments.begin(); it != segments.end(); ++it) {
            if (it->lineType != added.lineType)
                continue;
            const Point2d q1{it->x1, it->y1};
            const Point2d q2{it->x2, it->y2};
            // Parallel test: the cross product of the two unnormalised directions, so its size
            // grows with both lengths.
            if (std::abs((q1.x - q2.x) * (p1.y - p2.y) - (q1.y - q2.y) * (p1.x - p2.x)) > e)
                continue;
            // Collinear test: p1 must lie on the line through q2 along the new piece.
            if (std::abs((p1.x - q2.x) * (p1.y - p2.y) - (p1.y - q2.y) * (p1.x - p2.x)) > e)
                continue;
            // The ranges along the main axis must overlap or meet within the tolerance;
            // (0,0)-(10,0) and (10,0)-(20,0) meet at x = 10 and so join.
            if (std::min(c(q1), c(q2)) - e > std::max(c(p1), c(p2)) || std::min(c(p1), c(p2)) - e > std::max(c(q1), c(q2)))
                continue;
            const std::array<Point2d, 4> ends{p1, p2, q1, q2};
            // low is the first end not above any other by more than e, and high the first not
            // below any other; for the example above they are (0,0) and (20,0), giving
            // (0,0)-(20,0).
            const auto low = firstExtreme(ends, alongY, [e](double a, double b) { return a < b + e; });
            const auto high = firstExtreme(ends, alongY, [e](double a, double b) { return a + e > b; });
            if (!low || !high)
                continue;
            // The old line is erased and the widened piece goes round again, since it may now
            // reach further lines; it is appended only once a full pass finds no join.
            segments.erase(it);
            added = {low->x, low->y, high->x, high->y, added.lineType};
            joined = true;
            break;
        }
        if (!joined)
            break;
    }
    segments.push_back(added);
}

std::vector<PatternSegment> collectLines(const CardModel& model, const PatternLines& lines)
{
    std::vector<PatternSegment> segments;
    // A mirrored pattern negates every x, after the ends are converted to sheet coordinates.
    const double side = lines.mirror ? -1.0 : 1.0;
    for (const auto& edge : model.patternEdges) {
        const LineType type = edge->kind;
        // Edges whose type is not in the filter are left out.
        if ((lines.lineFilter & lineFilterBit(type)) == 0)
            continue;
        const Point2d a = modelToSheet(edge->start);
        const Point2d b = modelToSheet(edge->end);
        addSegment(segments, {side * a.x, a.y, side * b.x, b.y, type});
    }
    return segments;
}

} // namespace reference
