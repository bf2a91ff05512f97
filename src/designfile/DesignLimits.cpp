#include "designfile/DesignLimits.h"

#include "designfile/DesignReading.h"
#include "model/CardModel.h"

#include <QCoreApplication>

#include <cmath>

namespace designfile {
namespace {

bool withinReach(double value)
{
    return std::abs(value) <= kMaxCoordinateMm;
}

bool imageWithinReach(const StoredImage& image)
{
    return !image.present || (withinReach(image.x) && withinReach(image.y) && withinReach(image.width) &&
                              withinReach(image.height));
}

} // namespace

std::optional<QString> designBeyondLimits(const CardModel& model, const StoredImages& images)
{
    if (model.cardWidth > kMaxCoordinateMm || model.cardHeight > kMaxCoordinateMm)
        return QCoreApplication::translate("DesignFile", "the card is %1 x %2 mm, larger than any card (at most %3 mm a side)")
            .arg(model.cardWidth)
            .arg(model.cardHeight)
            .arg(kMaxCoordinateMm);
    if (!(model.gridSize >= kMinGridMm) || !withinReach(model.gridSize))
        return QCoreApplication::translate("DesignFile", "the grid of %1 mm is out of range (%2 mm to %3 m)")
            .arg(model.gridSize)
            .arg(kMinGridMm)
            .arg(kMaxCoordinateMm / 1000);
    if (!imageWithinReach(images.front) || !imageWithinReach(images.top))
        return QCoreApplication::translate("DesignFile", "a reference picture lies more than %1 m away").arg(kMaxCoordinateMm / 1000);

    std::size_t pointsInDesign = 0;
    for (const auto& face : model.designFaces) {
        if (!withinReach(face->offset))
            return QCoreApplication::translate("DesignFile", "a face lies more than %1 m away").arg(kMaxCoordinateMm / 1000);
        std::size_t pointsInFace = 0;
        for (const auto& loop : face->loops) {
            pointsInFace += loop->points.size();
            for (const Point2d& p : loop->points)
                if (!withinReach(p.x) || !withinReach(p.y))
                    return QCoreApplication::translate("DesignFile", "a point lies more than %1 m away").arg(kMaxCoordinateMm / 1000);
        }
        if (pointsInFace > kMaxPointsInFace)
            return QCoreApplication::translate("DesignFile", "a face has %1 points, more than %2").arg(pointsInFace).arg(kMaxPointsInFace);
        pointsInDesign += pointsInFace;
    }
    if (pointsInDesign > kMaxPointsInDesign)
        return QCoreApplication::translate("DesignFile", "the design has %1 points, more than %2").arg(pointsInDesign).arg(kMaxPointsInDesign);
    return std::nullopt;
}

} // namespace designfile
