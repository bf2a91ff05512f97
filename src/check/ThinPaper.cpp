#include "check/ThinPaper.h"

#include "geometry/NarrowParts.h"
#include "model/CardModel.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace check {

namespace {

// The narrowest width is looked for down to this step (mm).
constexpr double kWidthStep = 0.001;

SheetBox boxAround(const geom::Polygons& parts)
{
    constexpr double kFar = std::numeric_limits<double>::max();
    SheetBox box{kFar, kFar, -kFar, -kFar};
    for (const auto& loop : parts)
        for (const Point2d& p : loop->points) {
            box.minX = std::min(box.minX, p.x);
            box.minY = std::min(box.minY, p.y);
            box.maxX = std::max(box.maxX, p.x);
            box.maxY = std::max(box.maxY, p.y);
        }
    return box;
}

// The smallest width at which the piece shows narrow parts, knowing that it
// shows them at `width`: halving the span between a width without them and
// one with them.
double narrowestWidth(const geom::Polygons& loops, double width)
{
    double without = 0.0;
    double with = width;
    while (with - without > kWidthStep) {
        const double middle = (without + with) / 2.0;
        if (geom::narrowParts(loops, middle).empty())
            without = middle;
        else
            with = middle;
    }
    return with;
}

} // namespace

std::vector<Finding> thinPaperFindings(const CardModel& model, double minimumWidth)
{
    std::vector<Finding> findings;
    for (std::size_t i = 0; i < model.derivedFaces.size(); ++i) {
        const geom::Polygons& loops = model.derivedFaces[i]->loops;
        const geom::Polygons parts = geom::narrowParts(loops, minimumWidth);
        if (parts.empty())
            continue;
        Finding finding;
        finding.kind = FindingKind::TooThin;
        finding.severity = severityOf(finding.kind);
        finding.pieces = {i};
        finding.where = boxAround(parts);
        finding.measure = narrowestWidth(loops, minimumWidth);
        findings.push_back(std::move(finding));
    }
    return findings;
}

} // namespace check
