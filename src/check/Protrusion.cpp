#include "check/Protrusion.h"

#include "model/CardModel.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace check {

namespace {

// Less than this beyond the edge is rounding, not paper sticking out.
constexpr double kTolerance = 0.01;

// How far a sheet point of the piece lies from the fold in the closed card.
double closedReach(const Face& piece, const Point2d& p)
{
    return piece.kind == PlaneKind::Vertical ? 2.0 * piece.offset + p.y : 2.0 * piece.offset - p.y;
}

void include(SheetBox& box, const Point2d& p)
{
    box.minX = std::min(box.minX, p.x);
    box.minY = std::min(box.minY, p.y);
    box.maxX = std::max(box.maxX, p.x);
    box.maxY = std::max(box.maxY, p.y);
}

} // namespace

std::vector<Finding> protrusionFindings(const CardModel& model)
{
    const double edge = model.cardHeight;
    std::vector<Finding> findings;
    for (std::size_t i = 0; i < model.derivedFaces.size(); ++i) {
        const Face& piece = *model.derivedFaces[i];
        double reach = -std::numeric_limits<double>::max();
        for (const auto& loop : piece.loops)
            for (const Point2d& p : loop->points)
                reach = std::max(reach, closedReach(piece, p));
        if (reach <= edge + kTolerance)
            continue;

        // The part beyond the edge: the corners there and the points where
        // the sides cross the edge's line.
        constexpr double kFar = std::numeric_limits<double>::max();
        SheetBox beyond{kFar, kFar, -kFar, -kFar};
        for (const auto& loop : piece.loops) {
            const auto& points = loop->points;
            for (std::size_t k = 0; k < points.size(); ++k) {
                const Point2d& a = points[k];
                const Point2d& b = points[(k + 1) % points.size()];
                const double ra = closedReach(piece, a) - edge;
                const double rb = closedReach(piece, b) - edge;
                if (ra > 0.0)
                    include(beyond, a);
                if ((ra > 0.0) != (rb > 0.0)) {
                    const double t = ra / (ra - rb);
                    include(beyond, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
                }
            }
        }
        Finding finding;
        finding.kind = FindingKind::Protrudes;
        finding.severity = severityOf(finding.kind);
        finding.pieces = {i};
        finding.where = beyond;
        finding.measure = reach - edge;
        findings.push_back(std::move(finding));
    }
    return findings;
}

} // namespace check
