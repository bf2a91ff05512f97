/*
 * Converts between sheet millimetres and view pixels through the scale and the sheet point at the
 * view's middle. Zoom, pan and fit change only those two, so width and height must be set first.
 */
#include "view/SheetFrame.h"

#include <algorithm>

Point2d SheetFrame::toView(const Point2d& sheet) const
{
    return {width * 0.5 + (sheet.x - centre.x) * pixelsPerMm, height * 0.5 - (sheet.y - centre.y) * pixelsPerMm};
}

Point2d SheetFrame::toSheet(const Point2d& view) const
{
    return {centre.x + (view.x - width * 0.5) / pixelsPerMm, centre.y - (view.y - height * 0.5) / pixelsPerMm};
}

void SheetFrame::zoomAbout(const Point2d& at, double factor)
{
    // Rejects zero, negative and NaN factors, since the comparison fails for all of them.
    if (!(factor > 0.0))
        return;
    const Point2d held = toSheet(at);
    pixelsPerMm = std::clamp(pixelsPerMm * factor, kLeastPixelsPerMm, kMostPixelsPerMm);
    // The centre moves so that `held` is under `at` again.
    centre = {held.x - (at.x - width * 0.5) / pixelsPerMm, held.y + (at.y - height * 0.5) / pixelsPerMm};
}

void SheetFrame::panBy(double dx, double dy)
{
    centre = {centre.x - dx / pixelsPerMm, centre.y + dy / pixelsPerMm};
}

void SheetFrame::fit(double minX, double minY, double maxX, double maxY, double margin)
{
    centre = {(minX + maxX) * 0.5, (minY + maxY) * 0.5};
    // A rectangle of zero width or height is widened to 1e-9 there, giving a huge scale that the
    // clamp caps instead of a division by zero.
    const double room = std::min((width - 2.0 * margin) / std::max(maxX - minX, 1e-9),
                                 (height - 2.0 * margin) / std::max(maxY - minY, 1e-9));
    pixelsPerMm = std::clamp(room, kLeastPixelsPerMm, kMostPixelsPerMm);
}
