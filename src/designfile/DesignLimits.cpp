/*
 * Checks a design just read against fixed bounds before any work that grows with it. It checks the
 * card size, the grid and the picture placements first. It then checks each face's offset, its low
 * points, its coordinates and its point counts, and leaves the crowding checks for last. Each
 * check gives back the first reason it finds as a translated message, or nothing. DesignTally
 * keeps running point counts per face and per design; startFace must come before that face's
 * addLoop calls.
 */
#include "designfile/DesignLimits.h"

#include "designfile/CrowdedDesigns.h"
#include "designfile/DesignReading.h"
#include "geometry/Clipping.h"
#include "geometry/LowPoints.h"
#include "model/CardModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace designfile {
namespace {

bool withinReach(double value)
{
    // std::abs of NaN is NaN, and NaN <= bound is false, so a NaN value is out of reach.
    return std::abs(value) <= kMaxCoordinateMm;
}

bool imageWithinReach(const StoredImage& image)
{
    // An absent picture passes, whatever placement is stored for it.
    return !image.present || (withinReach(image.x) && withinReach(image.y) && withinReach(image.width) &&
                              withinReach(image.height));
}

// Points where the loop turns from falling to rising, as the clipper sees
// its heights (on its nanometre grid).
std::size_t lowPoints(const std::vector<Point2d>& points)
{
    return geom::lowPointCount(points, [](const Point2d& p) { return geom::clipperUnits(p.y); });
}

} // namespace

std::optional<QString> designBeyondLimits(const CardModel& model, const StoredImages& images)
{
    if (model.cardWidth > kMaxCoordinateMm || model.cardHeight > kMaxCoordinateMm)
        return QCoreApplication::translate("DesignFile", "the card is %1 x %2 mm, larger than any card (at most %3 mm a side)")
            .arg(model.cardWidth)
            .arg(model.cardHeight)
            .arg(kMaxCoordinateMm);
    // Written as a negated >= so that a NaN grid fails as well.
    if (!(model.gridSize >= kMinGridMm) || !withinReach(model.gridSize))
        return QCoreApplication::translate("DesignFile", "the grid of %1 mm is out of range (%2 mm to %3 m)")
            .arg(model.gridSize)
            .arg(kMinGridMm)
            .arg(kMaxCoordinateMm / 1000);
    if (!imageWithinReach(images.front) || !imageWithinReach(images.top))
        return QCoreApplication::translate("DesignFile", "a reference picture lies more than %1 m away").arg(kMaxCoordinateMm / 1000);

    DesignTally tally;
    for (const auto& face : model.designFaces) {
        if (!withinReach(face->offset))
            return QCoreApplication::translate("DesignFile", "a face lies more than %1 m away").arg(kMaxCoordinateMm / 1000);
        if (std::optional<QString> beyond = tally.startFace())
            return beyond;
        std::size_t lowPointsInFace = 0;
        for (const auto& loop : face->loops) {
            lowPointsInFace += lowPoints(loop->points);
            // Checked after each loop, so a face is refused as soon as its running total passes
            // the limit, before its later loops are counted.
            if (lowPointsInFace > kMaxLowPointsInFace)
                return QCoreApplication::translate("DesignFile", "a face turns from falling to rising more than %1 times")
                    .arg(kMaxLowPointsInFace);
            for (const Point2d& p : loop->points)
                if (!withinReach(p.x) || !withinReach(p.y))
                    return QCoreApplication::translate("DesignFile", "a point lies more than %1 m away").arg(kMaxCoordinateMm / 1000);
            if (std::optional<QString> beyond = tally.addLoop(loop->points.size()))
                return beyond;
        }
    }
    // Crowding is checked only once every coordinate and count is within bounds.
    return designTooCrowded(model);
}

std::optional<QString> DesignTally::startFace()
{
    // Until its first loop arrives, the face counts as one point.
    inFace_ = 1;
    ++inDesign_;
    faceHasLoops_ = false;
    return checked();
}

std::optional<QString> DesignTally::addLoop(std::size_t points)
{
    // The face's first loop takes the place of the face's own point.
    const std::size_t weight = std::max<std::size_t>(points, 1);
    // Worked example for a face with loops of 0 and 3 points. startFace sets inFace to 1 and adds
    // 1 to the design. The first loop has weight 1: it resets inFace to 0, takes back the design's
    // 1, then adds 1. The second loop adds 3, leaving inFace at 4 and the design up by 4.
    if (!faceHasLoops_) {
        faceHasLoops_ = true;
        inFace_ = 0;
        --inDesign_;
    }
    inFace_ += weight;
    inDesign_ += weight;
    return checked();
}

std::optional<QString> DesignTally::checked() const
{
    // The face bound is tested first, so when both bounds are passed the face message is the one
    // returned.
    if (inFace_ > kMaxPointsInFace)
        return QCoreApplication::translate("DesignFile", "a face has %1 points, more than %2 (an empty loop counts as one)")
            .arg(inFace_)
            .arg(kMaxPointsInFace);
    if (inDesign_ > kMaxPointsInDesign)
        return QCoreApplication::translate("DesignFile", "the design has %1 points, more than %2 (an empty loop or face counts as one)")
            .arg(inDesign_)
            .arg(kMaxPointsInDesign);
    return std::nullopt;
}

} // namespace designfile
