#include "view/ViewTransform.h"


#include <cmath>

namespace {

Point3d toPoint(const Vec4& v)
{
    return {v[0] / v[3], v[1] / v[3], v[2] / v[3]};
}

// A line of sight that meets the plane at a slant shallower than this (sine
// of the angle) is taken as running along it: the hit would lie kilometres
// away. Rotations by exactly 90 degrees leave cosines of about 6e-17, so a
// test for an exact zero would miss the plain top and front views.
constexpr double kParallelTolerance = 1e-9;

}  // namespace

WindowPoint ViewTransform::project(const Point3d& p) const
{
    const Vec4 eye = frame_.modelview * Vec4{p.x, p.y, p.z, 1.0};
    const Vec4 clip = frame_.projection * eye;
    const Viewport& vp = frame_.viewport;
    WindowPoint w;
    w.x = vp.width * (clip[0] / clip[3] + 1.0) * 0.5 + vp.x;
    w.y = vp.height - ((clip[1] / clip[3] + 1.0) * vp.height * 0.5 + vp.y);
    w.depth = clip[2];
    return w;
}

PickRay ViewTransform::unproject(double wx, double wy) const
{
    // The viewport's own x and y are not subtracted: the view always draws
    // into its whole client area, which starts at 0, 0.
    const double ndcX = 2.0 * wx / frame_.viewport.width - 1.0;
    const double ndcY = 2.0 * wy / frame_.viewport.height - 1.0;
    const Matrix4 toModel = frame_.modelview.inverted() * frame_.projection.inverted();
    return {toPoint(toModel * Vec4{ndcX, ndcY, 1.0, 1.0}),
            toPoint(toModel * Vec4{ndcX, ndcY, 0.0, 1.0})};
}

std::optional<Point3d> ViewTransform::mapToEditPlane(int px, int py, PlaneKind planeKind, double planeOffset,
                                                     double gridSize) const
{
    if (frame_.viewport.width <= 0 || frame_.viewport.height <= 0)
        return std::nullopt;
    const PickRay ray = unproject(px, frame_.viewport.height - py);
    const Point3d& a = ray.farPoint;
    const Point3d& b = ray.midPoint;
    const bool vertical = planeKind == PlaneKind::Vertical;
    const double o = planeOffset;

    // Along the ray only the plane's own axis matters: depth for a vertical
    // plane, height for a horizontal one.
    const double start = vertical ? a.y : a.z;
    const double across = (vertical ? b.y : b.z) - start;
    const double length = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
    if (!(std::abs(across) > kParallelTolerance * length))
        return std::nullopt;
    const double t = (o - start) / across;
    const Point3d hit{(1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y,
                      (1 - t) * a.z + t * b.z};

    // x rounds to the nearest grid line; the coordinate within the plane is
    // truncated toward zero after adding half a step, which only differs
    // below the fold, outside the card.
    const double g = gridSize;
    Point3d snapped;
    snapped.x = g * std::floor(hit.x / g + 0.5);
    if (vertical) {
        snapped.y = o;
        snapped.z = g * std::trunc(hit.z / g + 0.5);
    } else {
        snapped.y = g * std::trunc(hit.y / g + 0.5);
        snapped.z = o;
    }
    return snapped;
}
