#include "designfile/CrowdedDesigns.h"

#include "geometry/Clipping.h"
#include "model/CardModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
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

// Whether a face is less wide than a hundredth of its length; one without
// area is left out of the card and costs nothing.
bool thin(const Face& face)
{
    double area = 0.0;
    double perimeter = 0.0;
    for (const auto& loop : face.loops) {
        area += std::abs(geom::signedArea(loop->points));
        const std::vector<Point2d>& points = loop->points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point2d& p = points[i];
            const Point2d& q = points[(i + 1) % points.size()];
            perimeter += std::hypot(q.x - p.x, q.y - p.y);
        }
    }
    return area > 0.0 && area * kThinFace < perimeter * perimeter;
}

// The most sides of the design's thin faces that one line along x (alongX)
// or along y crosses, on the clipper's grid: a side lying on the line, or
// only touching it with an end, is passed by a sweep without being kept.
std::size_t mostThinSidesCrossed(const CardModel& model, bool alongX)
{
    // +1 where a side starts to cross the lines, -1 where it stops.
    std::vector<std::pair<std::int64_t, int>> events;
    for (const auto& face : model.designFaces) {
        if (!thin(*face))
            continue;
        for (const auto& loop : face->loops) {
            const std::vector<Point2d>& points = loop->points;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Point2d& p = points[i];
                const Point2d& q = points[(i + 1) % points.size()];
                std::int64_t a = geom::clipperUnits(alongX ? p.y : p.x);
                std::int64_t b = geom::clipperUnits(alongX ? q.y : q.x);
                if (a == b)
                    continue;
                if (a > b)
                    std::swap(a, b);
                events.emplace_back(a, 1);
                events.emplace_back(b, -1);
            }
        }
    }
    // Ends before starts at one place: lines there only touch them.
    std::sort(events.begin(), events.end());
    std::size_t most = 0;
    std::size_t crossing = 0;
    for (const auto& [at, change] : events) {
        if (change < 0)
            --crossing;
        else
            most = std::max(most, ++crossing);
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
    const std::size_t sidesCrossed =
        std::min(mostThinSidesCrossed(model, true), mostThinSidesCrossed(model, false));
    if (sidesCrossed > kMaxThinSidesAcross)
        return QCoreApplication::translate("DesignFile",
                                           "a line along the fold and one across it each cross more than %1 sides of thin faces")
            .arg(kMaxThinSidesAcross);
    return std::nullopt;
}

} // namespace designfile
