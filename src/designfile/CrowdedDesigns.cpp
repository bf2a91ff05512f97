#include "designfile/CrowdedDesigns.h"

#include "geometry/Clipping.h"
#include "model/CardModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

namespace designfile {
namespace {

// Points on the clipper's grid that share a cell of kCrowdedWithinMm with
// another point. Cells rather than pairs: a crowd of any size costs one
// sort, and a crowd split by a cell border is still counted on both sides
// once it is large enough to matter.
std::size_t crowdedPoints(const CardModel& model)
{
    const double cell = kCrowdedWithinMm * geom::kClipperUnitsPerMm;
    struct At {
        std::int64_t cx, cy, x, y;
        bool operator<(const At& o) const { return std::tie(cx, cy, x, y) < std::tie(o.cx, o.cy, o.x, o.y); }
        bool operator==(const At& o) const { return x == o.x && y == o.y; }
    };
    std::vector<At> points;
    for (const auto& face : model.designFaces)
        for (const auto& loop : face->loops)
            for (const Point2d& p : loop->points) {
                const std::int64_t x = geom::clipperUnits(p.x), y = geom::clipperUnits(p.y);
                points.push_back({static_cast<std::int64_t>(std::floor(static_cast<double>(x) / cell)),
                                  static_cast<std::int64_t>(std::floor(static_cast<double>(y) / cell)), x, y});
            }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    std::size_t crowded = 0;
    for (std::size_t i = 0; i < points.size();) {
        std::size_t j = i + 1;
        while (j < points.size() && points[j].cx == points[i].cx && points[j].cy == points[i].cy)
            ++j;
        if (j - i >= 2)
            crowded += j - i;
        i = j;
    }
    return crowded;
}

// The most distinct planes of one kind that lie within kPlanesApartMm.
std::size_t planesTogether(const CardModel& model, PlaneKind kind)
{
    std::vector<double> offsets;
    for (const auto& face : model.designFaces)
        if (face->kind == kind)
            offsets.push_back(face->offset);
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    std::size_t most = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        while (offsets[i] - offsets[from] >= kPlanesApartMm)
            ++from;
        most = std::max(most, i - from + 1);
    }
    return most;
}

// The most loops that pass through one point of the clipper's grid (a loop
// passing it twice counts once).
std::size_t loopsAtOnePoint(const CardModel& model)
{
    struct At {
        std::int64_t x, y;
        std::size_t loop;
        bool operator<(const At& o) const { return std::tie(x, y, loop) < std::tie(o.x, o.y, o.loop); }
        bool operator==(const At& o) const { return x == o.x && y == o.y && loop == o.loop; }
    };
    std::vector<At> corners;
    std::size_t loop = 0;
    for (const auto& face : model.designFaces)
        for (const auto& points : face->loops) {
            for (const Point2d& p : points->points)
                corners.push_back({geom::clipperUnits(p.x), geom::clipperUnits(p.y), loop});
            ++loop;
        }
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    std::size_t most = 0;
    for (std::size_t i = 0; i < corners.size();) {
        std::size_t j = i + 1;
        while (j < corners.size() && corners[j].x == corners[i].x && corners[j].y == corners[i].y)
            ++j;
        most = std::max(most, j - i);
        i = j;
    }
    return most;
}

} // namespace

std::optional<QString> designTooCrowded(const CardModel& model)
{
    const std::size_t planes = std::max(planesTogether(model, PlaneKind::Vertical), planesTogether(model, PlaneKind::Horizontal));
    if (planes > kMaxPlanesTogether)
        return QCoreApplication::translate("DesignFile", "%1 planes lie within %2 mm of each other, more than %3")
            .arg(planes)
            .arg(kPlanesApartMm)
            .arg(kMaxPlanesTogether);
    const std::size_t crowded = crowdedPoints(model);
    if (crowded > kMaxCrowdedPoints)
        return QCoreApplication::translate("DesignFile", "%1 points lie within %2 mm of other points, more than %3")
            .arg(crowded)
            .arg(kCrowdedWithinMm)
            .arg(kMaxCrowdedPoints);
    const std::size_t meeting = loopsAtOnePoint(model);
    if (meeting > kMaxLoopsAtOnePoint)
        return QCoreApplication::translate("DesignFile", "%1 loops pass through one point, more than %2")
            .arg(meeting)
            .arg(kMaxLoopsAtOnePoint);
    return std::nullopt;
}

} // namespace designfile
