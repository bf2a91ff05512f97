#include "editing/ImageTool.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kHandlePixels = 8.0;

bool isFront(const EditContext& ctx)
{
    return ctx.app.editMode == EditMode::EditFrontImage;
}

// A point of the picture's plane given along the fold and up the picture
// (height on the back, depth on the base).
Point3d onPicture(const EditContext& ctx, double u, double v)
{
    return isFront(ctx) ? Point3d{u, 0, v} : Point3d{u, v, 0};
}

// The far point under a client position, as along the fold and up the
// picture.
Point2d underMouse(const EditContext& ctx, ClientPoint p)
{
    const PickRay ray = ctx.view.unproject(p.x, ctx.view.frame().viewport.height - p.y);
    return {ray.farPoint.x, isFront(ctx) ? ray.farPoint.z : ray.farPoint.y};
}

// The handles in their numbering: right top, right middle, right bottom,
// middle top, middle bottom, left top, left middle, left bottom.
std::array<Point2d, 8> handles(const ReferenceImage& image)
{
    const double l = image.x - image.width / 2;
    const double r = image.x + image.width / 2;
    const double b = image.y;
    const double t = image.y + image.height;
    const double m = (b + t) / 2;
    return {{{r, t}, {r, m}, {r, b}, {image.x, t}, {image.x, b}, {l, t}, {l, m}, {l, b}}};
}

double snapAlong(double v, double g)
{
    return g * std::floor(v / g + 0.5);
}

// Across the fold, as the edit plane's grid: toward zero.
double snapUp(double v, double g)
{
    return g * std::trunc(v / g + 0.5);
}

} // namespace

void fitImageToCard(ReferenceImage& image, int cardWidth, int cardHeight)
{
    const double w = image.sourceWidth;
    const double h = image.sourceHeight;
    if (!image.hasImage() || w <= 0 || h <= 0 || cardWidth <= 0 || cardHeight <= 0)
        return;
    if (h / w > static_cast<double>(cardHeight) / cardWidth) {
        image.height = cardHeight;
        image.width = cardHeight * w / h;
    } else {
        image.width = cardWidth;
        image.height = cardWidth * h / w;
    }
    image.x = 0;
    image.y = 0;
}

ReferenceImage& ImageTool::currentImage(const EditContext& ctx)
{
    return isFront(ctx) ? ctx.model.frontImage : ctx.model.topImage;
}

int ImageTool::hitTest(const EditContext& ctx, ClientPoint p) const
{
    const ReferenceImage& image = currentImage(ctx);
    if (!image.hasImage())
        return 0;
    const std::array<Point2d, 8> points = handles(image);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (ctx.screenDistance(p, onPicture(ctx, points[i].x, points[i].y)) < kHandlePixels)
            return static_cast<int>(i) + 1;
    if (zone_ != 0)
        return 0;
    const Point2d a = underMouse(ctx, p);
    const double l = image.x - image.width / 2;
    const double r = image.x + image.width / 2;
    const double b = image.y;
    const double t = image.y + image.height;
    // The edges in order, so that a mirrored picture is found too.
    const bool inside = std::min(l, r) < a.x && a.x < std::max(l, r) && std::min(b, t) < a.y && a.y < std::max(b, t);
    return inside ? 9 : 0;
}

void ImageTool::press(const EditContext& ctx, ClientPoint p)
{
    zone_ = hitTest(ctx, p);
    if (zone_ == 9) {
        const ReferenceImage& image = currentImage(ctx);
        startX_ = image.x;
        startY_ = image.y;
    }
}

void ImageTool::drag(const EditContext& ctx, ClientPoint p, bool ctrl)
{
    ReferenceImage& image = currentImage(ctx);
    const Point2d now = underMouse(ctx, p);
    const double g = ctx.model.gridSize;
    const bool snap = ctx.app.snapImageToGrid && g > 0;

    if (zone_ == 9) {
        const Point2d start = underMouse(ctx, ctx.pressPoint);
        double dx = now.x - start.x;
        double dy = now.y - start.y;
        // With Ctrl only the axis of the larger movement follows.
        if (ctrl) {
            if (std::abs(dx) > std::abs(dy))
                dy = 0;
            else
                dx = 0;
        }
        image.x = startX_ + dx;
        image.y = startY_ + dy;
        if (snap) {
            image.x = snapAlong(image.x, g);
            image.y = snapUp(image.y, g);
        }
        ctx.model.markChanged();
        return;
    }

    const double f = snap ? snapAlong(now.x, g) : now.x;
    const double e = snap ? snapUp(now.y, g) : now.y;
    double l = image.x - image.width / 2;
    double r = image.x + image.width / 2;
    double b = image.y;
    double t = image.y + image.height;
    const double ratio = image.height != 0 ? image.width / image.height : 0;
    switch (zone_) {
    case 1: r = f; t = e; break;
    case 2: r = f; break;
    case 3: r = f; b = e; break;
    case 4: t = e; break;
    case 5: b = e; break;
    case 6: t = e; l = f; break;
    case 7: l = f; break;
    case 8: l = f; b = e; break;
    default: return;
    }
    if (ctx.app.keepRatio && ratio != 0) {
        const double v = (t - b) * ratio;
        switch (zone_) {
        case 2:
        case 7:
            t = b + (r - l) / ratio;
            break;
        case 4:
        case 5: {
            const double c = (l + r) / 2;
            l = c - v / 2;
            r = c + v / 2;
            break;
        }
        case 6:
        case 8:
            l = r - v;
            break;
        default:  // 1 and 3
            r = l + v;
            break;
        }
    }
    // Sizes may turn negative: dragging an edge past the other mirrors it.
    image.y = b;
    image.width = r - l;
    image.height = t - b;
    image.x = (l + r) / 2;
    ctx.model.markChanged();
}

CursorShape ImageTool::cursorAt(const EditContext& ctx, ClientPoint p) const
{
    const int zone = zone_ != 0 ? zone_ : hitTest(ctx, p);
    // Seen from above, the picture on the base has its diagonals the other
    // way round.
    const bool top = !isFront(ctx);
    switch (zone) {
    case 1:
    case 8:
        return top ? CursorShape::SizeNWSE : CursorShape::SizeNESW;
    case 3:
    case 6:
        return top ? CursorShape::SizeNESW : CursorShape::SizeNWSE;
    case 2:
    case 7:
        return CursorShape::SizeWE;
    case 4:
    case 5:
        return CursorShape::SizeNS;
    default:
        return CursorShape::Arrow;
    }
}
