// View > Zoom to Fit: the camera's scale and pan chosen so that the whole
// card fills the view, seen from where the user last turned it.

#include "view/ZoomToFit.h"

#include "model/CardModel.h"
#include "view/Camera.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The share of the view's width or height the card may take: the rest is
// the margin, split between both sides.
constexpr double kFilledShare = 0.9;
// Bisection steps for the scale; each halves the doubt, so 50 steps leave
// far less than a pixel.
constexpr int kBisectionSteps = 50;
// No card is so small that it needs more than this scale to fill the view;
// the limit only ends the search for an upper bound.
constexpr double kLargestScale = 1e6;

// Where the points fall in normalised device coordinates (-1..1 across the
// view), or none when one of them would be cut off by the near or far
// clipping plane.
struct DeviceBox {
    double minX = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double minY = std::numeric_limits<double>::max();
    double maxY = std::numeric_limits<double>::lowest();

    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};

std::optional<DeviceBox> deviceBox(const ViewFrame& frame, const std::vector<Point3d>& points)
{
    const Matrix4 toClip = frame.projection * frame.modelview;
    DeviceBox box;
    for (const Point3d& p : points) {
        const Vec4 clip = toClip * Vec4{p.x, p.y, p.z, 1.0};
        if (!(clip[3] > 0.0) || std::abs(clip[2]) > clip[3])
            return std::nullopt;
        const double x = clip[0] / clip[3];
        const double y = clip[1] / clip[3];
        box.minX = std::min(box.minX, x);
        box.maxX = std::max(box.maxX, x);
        box.minY = std::min(box.minY, y);
        box.maxY = std::max(box.maxY, y);
    }
    return box;
}

}  // namespace

std::vector<Point3d> cardExtentPoints(const CardModel& card, int openingAngle)
{
    std::vector<Point3d> points;
    const double w = card.cardWidth / 2.0;
    const double h = card.cardHeight;
    for (const double x : {-w, w}) {
        // The back swings with the opening angle; the base lies still.
        points.push_back(sheetToModel(PlaneKind::Vertical, 0.0, {x, 0.0}, openingAngle));
        points.push_back(sheetToModel(PlaneKind::Vertical, 0.0, {x, h}, openingAngle));
        points.push_back(sheetToModel(PlaneKind::Horizontal, 0.0, {x, -h}, openingAngle));
    }
    for (const FaceList* faces : {&card.designFaces, &card.derivedFaces})
        for (const auto& face : *faces)
            for (const auto& loop : face->loops)
                for (const Point2d& p : loop->points)
                    points.push_back(face->sheetToModel(p, openingAngle));
    return points;
}

bool Camera::zoomToFit(const AppState& app, int cardWidth, const std::vector<Point3d>& points)
{
    if (points.empty())
        return false;
    const Camera before = *this;
    panX = 0.0;
    panY = 0.0;
    // The box the points take at a scale, centred: the pan moves the picture
    // without changing its size, in perspective as well.
    const auto boxAt = [&](double s) -> std::optional<DeviceBox> {
        scale = s;
        const std::optional<ViewFrame> frame = setUpFrame(app, cardWidth);
        return frame ? deviceBox(*frame, points) : std::nullopt;
    };
    const auto fits = [&](double s) {
        const std::optional<DeviceBox> box = boxAt(s);
        return box && box->width() <= 2.0 * kFilledShare && box->height() <= 2.0 * kFilledShare;
    };
    if (!setUpFrame(app, cardWidth)) {
        *this = before;
        return false;
    }

    // The points grow on the screen with the scale (in perspective too, as
    // long as they stay in front of the eye), so the largest scale that fits
    // is found by bisection.
    double low = kMinimumScale;
    double high = kMinimumScale;
    if (fits(low)) {
        while (high < kLargestScale && fits(high))
            high *= 2.0;
        low = high / 2.0;
        for (int i = 0; i < kBisectionSteps; ++i) {
            const double middle = (low + high) / 2.0;
            (fits(middle) ? low : high) = middle;
        }
    }
    const std::optional<DeviceBox> box = boxAt(low);
    if (!box) {
        // Even the smallest scale puts a point behind the eye: nothing
        // sensible to show, so the view stays as it was.
        *this = before;
        return false;
    }
    panX = -(box->minX + box->maxX) / 2.0;
    panY = -(box->minY + box->maxY) / 2.0;
    return true;
}
