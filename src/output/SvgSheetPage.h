#pragma once

// The page both SVG files of a pattern draw on, so that they lie on each
// other: the sheet (the opened card) with 5 mm of page around it, the
// sheet's lower left corner 5 mm in from the page's lower left corner.

class SvgSheetPage {
public:
    SvgSheetPage(double cardWidth, double cardHeight)
        : width(cardWidth + 10), height(2 * cardHeight + 10), cardWidth_(cardWidth), cardHeight_(cardHeight)
    {
    }

    // Where a point of the sheet lies on the page; SVG counts y downward
    // from the top.
    double x(double sheetX) const { return sheetX + cardWidth_ * 0.5 + 5; }
    double y(double sheetY) const { return height - (sheetY + cardHeight_ + 5); }

    const double width;   // mm
    const double height;  // mm

private:
    double cardWidth_;
    double cardHeight_;
};
