#include "pattern/EdgeDataHolder.h"

#include "model/CardModel.h"
#include "model/PatternEdge.h"
#include "model/WorkProgress.h"
#include "pattern/LineIndex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

using line_index::kJoinTolerance;
using line_index::SheetPoint;
using Listed = line_index::Index::Listed;

double distance(const SheetPoint& a, const SheetPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// distance(a, b) < tolerance, without the square root when one coordinate
// alone is already too far apart (the distance is never below either).
bool within(const SheetPoint& a, const SheetPoint& b, double tolerance)
{
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance && distance(a, b) < tolerance;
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

// Whether the line from q1 to q2 repeats the piece from p1 to p2, either
// way round.
bool repeats(const SheetPoint& p1, const SheetPoint& p2, const SheetPoint& q1, const SheetPoint& q2)
{
    return (within(p1, q1, kJoinTolerance) && within(q2, p2, kJoinTolerance)) ||
           (within(q2, p1, kJoinTolerance) && within(q1, p2, kJoinTolerance));
}

// Whether the line from q1 to q2 runs parallel to the piece from p1 to p2,
// on its line, and overlaps or touches it along the piece's axis: the
// tests a line must pass before the two may be joined.
bool meetsOnItsLine(const SheetPoint& p1, const SheetPoint& p2, const SheetPoint& q1, const SheetPoint& q2, bool alongY)
{
    const double parallel = (q1.x - q2.x) * (p1.y - p2.y) - (q1.y - q2.y) * (p1.x - p2.x);
    if (std::abs(parallel) > kJoinTolerance)
        return false;
    const double sameLine = (p1.x - q2.x) * (p1.y - p2.y) - (p1.y - q2.y) * (p1.x - p2.x);
    if (std::abs(sameLine) > kJoinTolerance)
        return false;
    const auto c = [alongY](const SheetPoint& p) { return alongY ? p.y : p.x; };
    return !(std::min(c(q1), c(q2)) - kJoinTolerance > std::max(c(p1), c(p2)) ||
             std::min(c(p1), c(p2)) - kJoinTolerance > std::max(c(q1), c(q2)));
}

} // namespace

CEdgeDataHolder::CEdgeDataHolder() = default;
CEdgeDataHolder::~CEdgeDataHolder() = default;
CEdgeDataHolder::CEdgeDataHolder(CEdgeDataHolder&&) noexcept = default;
CEdgeDataHolder& CEdgeDataHolder::operator=(CEdgeDataHolder&&) noexcept = default;

line_index::Index& CEdgeDataHolder::index()
{
    const bool current = index_ && index_->listed.size() + gaps_ == segments_.size() &&
                         (segments_.empty() || index_->listed.count(segments_.back().get()) == 1);
    if (!current) {
        index_ = std::make_unique<line_index::Index>();
        for (const auto& s : segments_)
            index_->add(s.get());
    }
    return *index_;
}

void CEdgeDataHolder::collectFromModel(const CardModel& model, const PatternLines& lines)
{
    const double side = lines.mirror ? -1.0 : 1.0;
    // Every line stands at its order from the first line's on: listed anew
    // when joins of lines added one by one moved lines up.
    if (!segments_.empty()) {
        const auto& listed = index().listed;
        const auto first = listed.find(segments_.front().get());
        const auto last = listed.find(segments_.back().get());
        if (first == listed.end() || last == listed.end() ||
            last->second.order - first->second.order + 1 != segments_.size())
            index_.reset();
    }
    line_index::Index& idx = index();
    idx.listed.reserve(segments_.size() + model.patternEdges.size());
    firstOrder_ = segments_.empty() ? idx.nextOrder : idx.listed.at(segments_.front().get()).order;
    gapsAllowed_ = true;
    try {
        const std::size_t records = model.patternEdges.size();
        std::size_t done = 0;
        for (const auto& edge : model.patternEdges) {
            reportProgressEvery(kSmallStepsPerReport, WorkStage::WritingOutput, ++done, records);
            const LineType type = edge->kind;
            if ((lines.lineFilter & lineFilterBit(type)) == 0)
                continue;
            const Point2d a = modelToSheet(edge->start);
            const Point2d b = modelToSheet(edge->end);
            addSegment(side * a.x, a.y, side * b.x, b.y, type);
        }
    } catch (...) {
        closeGaps();
        throw;
    }
    closeGaps();
}

void CEdgeDataHolder::closeGaps()
{
    gapsAllowed_ = false;
    if (gaps_ == 0)
        return;
    std::erase(segments_, nullptr);
    gaps_ = 0;
}

void CEdgeDataHolder::addSegment(double x1, double y1, double x2, double y2, LineType lineType)
{
    SheetPoint p1{x1, y1};
    SheetPoint p2{x2, y2};
    line_index::Index& idx = index();
    std::vector<const Listed*> near;

    for (;;) {
        // Measure along the new piece's own direction.
        const bool alongY = std::abs(p1.y - p2.y) > std::abs(p1.x - p2.x);
        // A line that may be joined lies, all along, within 2 tolerance /
        // length of this piece's line (the tests are not scaled by length),
        // and overlaps the piece along its axis: it passes through the
        // piece's stretch of the axis, widened by the tolerance, near the
        // piece's line. One it repeats has its ends within the tolerance of
        // the piece's. The reaches leave room for both and for rounding.
        const double length = distance(p1, p2);
        const double alongReach = 2 * kJoinTolerance;
        const double acrossReach = length > 0.0 ? 2 * kJoinTolerance + 4 * kJoinTolerance / length
                                                : std::numeric_limits<double>::infinity();
        const double xReach = alongY ? acrossReach : alongReach;
        const double yReach = alongY ? alongReach : acrossReach;
        const PatternSegment piece{p1.x, p1.y, p2.x, p2.y, lineType};
        // Only lines that repeat the piece or may be joined with it matter.
        // (It holds no more than fits in the function object itself, so
        // that making one per search allocates nothing.)
        const std::function<bool(const PatternSegment&)> matter = [&piece, alongY](const PatternSegment& s) {
            const SheetPoint a{piece.x1, piece.y1};
            const SheetPoint b{piece.x2, piece.y2};
            const SheetPoint from{s.x1, s.y1};
            const SheetPoint to{s.x2, s.y2};
            return meetsOnItsLine(a, b, from, to, alongY) || repeats(a, b, from, to);
        };
        idx.within(lineType, std::min(p1.x, p2.x) - xReach, std::min(p1.y, p2.y) - yReach,
                   std::max(p1.x, p2.x) + xReach, std::max(p1.y, p2.y) + yReach, piece, segments_, matter, near);

        for (const Listed* l : near)
            if (repeats(p1, p2, l->from(), l->to()))
                return;

        // The earliest added of the pieces it joins.
        const Listed* joinedWith = nullptr;
        SheetPoint joinedLow{};
        SheetPoint joinedHigh{};
        for (const Listed* l : near) {
            if (joinedWith && l->order > joinedWith->order)
                continue;
            if (!meetsOnItsLine(p1, p2, l->from(), l->to(), alongY))
                continue;
            SheetPoint low{};
            SheetPoint high{};
            if (!joinedEnds({p1, p2, l->from(), l->to()}, alongY, low, high))
                continue;
            joinedWith = l;
            joinedLow = low;
            joinedHigh = high;
        }
        if (!joinedWith)
            break;

        // The list is in the order of adding, so the piece is found by halving.
        const std::uint64_t order = joinedWith->order;
        const PatternSegment* const joined = joinedWith->segment;
        const auto at = gapsAllowed_ ? segments_.begin() + static_cast<std::ptrdiff_t>(order - firstOrder_)
                                     : std::lower_bound(segments_.begin(), segments_.end(), order,
                                                        [&idx](const auto& s, std::uint64_t o) {
                                                            return idx.listed.at(s.get()).order < o;
                                                        });
        idx.remove(joined);
        if (gapsAllowed_) {
            at->reset();
            ++gaps_;
        } else {
            segments_.erase(at);
        }
        p1 = joinedLow;
        p2 = joinedHigh;
    }

    segments_.push_back(std::make_unique<const PatternSegment>(PatternSegment{p1.x, p1.y, p2.x, p2.y, lineType}));
    idx.add(segments_.back().get());
}
