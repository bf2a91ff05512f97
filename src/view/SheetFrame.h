#pragma once

#include "geometry/Points.h"

// How the flat sheet lies in the Sheet view: its scale, and which sheet
// point stands at the middle of the view. Sheet points are millimetres with
// y up (the back above the fold); view points are pixels with y down.
struct SheetFrame {
    // The scale stays within these, so that no zoom loses the sheet in a
    // speck or a pixel of it fills the screen a million times over.
    static constexpr double kLeastPixelsPerMm = 0.01;
    static constexpr double kMostPixelsPerMm = 1000.0;

    double pixelsPerMm = 1.0;
    Point2d centre{0.0, 0.0};
    int width = 0;   // of the view, in pixels
    int height = 0;

    Point2d toView(const Point2d& sheet) const;
    Point2d toSheet(const Point2d& view) const;
    // Zooms by `factor` about the view point `at`: the sheet point under it
    // stays under it.
    void zoomAbout(const Point2d& at, double factor);
    // Moves the sheet by a number of pixels, as a drag moves it.
    void panBy(double dx, double dy);
    // The largest scale at which the sheet rectangle fits the view with
    // `margin` pixels free round it, centred.
    void fit(double minX, double minY, double maxX, double maxY, double margin);
};
