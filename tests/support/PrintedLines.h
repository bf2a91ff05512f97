#pragma once

// Reading a printed pattern back from the pixels of its rendered page: along
// each line of the pattern, whether the page shows it as a cut (solid black),
// a mountain fold (red with gaps) or a valley fold (blue with gaps).

#include "model/CardModel.h"
#include "pattern/EdgeDataHolder.h"

#include <QImage>
#include <QLineF>
#include <QPointF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace testing_support {

enum class Ink { Paper, Black, Red, Blue, Mixed };

// Anti-aliased edges and the ends of dashes come out in between: Mixed.
inline Ink inkOf(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (std::min({r, g, b}) > 200)
        return Ink::Paper;
    if (std::max({r, g, b}) < 110)
        return Ink::Black;
    if (r > 170 && g < 120 && b < 120)
        return Ink::Red;
    if (b > 170 && r < 120 && g < 120)
        return Ink::Blue;
    return Ink::Mixed;
}

// The darkest pixel within two pixels across the line from a point (mm from
// the page's corner): a stroke is found however it falls on the pixel grid.
inline Ink inkAcross(const QImage& page, int dpi, QPointF mm, QPointF across)
{
    const QPointF px = mm / 25.4 * dpi;
    QRgb darkest = qRgb(255, 255, 255);
    for (double step = -2; step <= 2; step += 0.5) {
        const int x = static_cast<int>(std::floor(px.x() + across.x() * step));
        const int y = static_cast<int>(std::floor(px.y() + across.y() * step));
        if (x < 0 || y < 0 || x >= page.width() || y >= page.height())
            continue;
        const QRgb c = page.pixel(x, y);
        if (qRed(c) + qGreen(c) + qBlue(c) < qRed(darkest) + qGreen(darkest) + qBlue(darkest))
            darkest = c;
    }
    return inkOf(darkest);
}

// Where a sheet point lands on the page, in mm from the paper's corner, as
// printing places it (not flipped).
struct SheetOnPage {
    double leftMm = 0;  // the printable part's offset plus the print margin
    double topMm = 0;
    double k = 1;
    const CardModel* model = nullptr;

    QPointF at(double x, double y) const
    {
        return {leftMm + (x + model->cardWidth / 2) * k, topMm + (model->cardHeight - y) * k};
    }
};

struct LineLook {
    int samples = 0;
    int paper = 0, black = 0, red = 0, blue = 0;
    // The lengths (mm) of the inked stretches with paper on both sides:
    // the dashes and dots of a fold.
    std::vector<double> dashes;
};

inline double distanceToSegment(QPointF p, const QLineF& s)
{
    const QPointF d = s.p2() - s.p1();
    const double lengthSquared = QPointF::dotProduct(d, d);
    const double t = lengthSquared > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / lengthSquared, 0.0, 1.0) : 0.0;
    const QPointF nearest = s.p1() + d * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// The inks every 0.1 mm along a line of the page, leaving out its last half
// millimetre at both ends and every point within 1 mm of another line, where
// two styles meet.
inline LineLook lookAlong(const QImage& page, int dpi, const QLineF& line, const std::vector<QLineF>& others)
{
    LineLook look;
    const double length = line.length();
    if (length < 1.0)
        return look;
    const QPointF along = (line.p2() - line.p1()) / length;
    const QPointF across(-along.y(), along.x());
    constexpr double step = 0.1;
    int inked = -1;  // samples in the current inked stretch; -1 when it did not start on paper
    for (double t = 0.5; t <= length - 0.5; t += step) {
        const QPointF p = line.p1() + along * t;
        if (std::any_of(others.begin(), others.end(), [&](const QLineF& o) { return distanceToSegment(p, o) < 1.0; })) {
            inked = -1;
            continue;
        }
        ++look.samples;
        const Ink ink = inkAcross(page, dpi, p, across);
        if (ink == Ink::Paper) {
            if (inked > 0)
                look.dashes.push_back(inked * step);
            inked = 0;
        } else if (inked >= 0) {
            ++inked;
        }
        switch (ink) {
        case Ink::Paper: ++look.paper; break;
        case Ink::Black: ++look.black; break;
        case Ink::Red: ++look.red; break;
        case Ink::Blue: ++look.blue; break;
        case Ink::Mixed: break;
        }
    }
    return look;
}

// Every line of the (generated) pattern long enough to judge shows its type:
// cuts black without a gap, mountain folds red and valley folds blue, both
// with gaps where they are long enough for one. Returns how many lines of
// each type were judged.
inline std::vector<int> expectEveryLineShowsItsType(const QImage& page, int dpi, const SheetOnPage& sheet)
{
    CEdgeDataHolder holder;
    holder.collectFromModel(*sheet.model, {kAllLineTypes, false});
    std::vector<QLineF> lines;
    for (const auto& s : holder.segments())
        lines.emplace_back(sheet.at(s->x1, s->y1), sheet.at(s->x2, s->y2));
    std::vector<int> judged(kLineTypeCount, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<QLineF> others = lines;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        const LineLook look = lookAlong(page, dpi, lines[i], others);
        if (look.samples < 20)
            continue;
        const LineType type = holder.segments()[i]->lineType;
        ++judged[type];
        SCOPED_TRACE(::testing::Message() << "line " << i << " of type " << type << " from (" << lines[i].x1() << ", "
                                          << lines[i].y1() << ") to (" << lines[i].x2() << ", " << lines[i].y2()
                                          << ") mm: " << look.samples << " samples, " << look.paper << " paper, "
                                          << look.black << " black, " << look.red << " red, " << look.blue << " blue");
        // Gaps are looked for only where a line holds two rounds of its dash.
        const bool longEnough = look.samples >= 110;
        switch (type) {
        case CutLine:
            EXPECT_EQ(look.paper, 0);
            EXPECT_EQ(look.red + look.blue, 0);
            EXPECT_GE(look.black, look.samples * 9 / 10);
            break;
        case MountainLine:
        case ValleyLine: {
            const int own = type == MountainLine ? look.red : look.blue;
            const int wrong = type == MountainLine ? look.blue : look.red;
            EXPECT_EQ(look.black + wrong, 0);
            EXPECT_GE(own, look.samples * 2 / 5);
            if (longEnough) {
                EXPECT_GE(look.paper, look.samples / 6);
                // Dash-dot: dashes of 3 mm and dots of 0.5 mm; dashed: dashes
                // only (edges soften each by a pixel or so).
                EXPECT_GE(look.dashes.size(), 2u);
                if (look.dashes.empty())
                    break;
                const auto [shortest, longest] = std::minmax_element(look.dashes.begin(), look.dashes.end());
                EXPECT_GT(*longest, 2.5);
                if (type == MountainLine) {
                    EXPECT_LT(*shortest, 1.2);
                } else {
                    EXPECT_GT(*shortest, 2.0);
                }
            }
            break;
        }
        }
    }
    return judged;
}

// The scale bar as a ruler finds it: the longest black stroke across the
// page below `topMm`, and the marks standing up at its ends.
struct ScaleBarSeen {
    bool found = false;
    double lengthMm = 0;      // of the black stroke
    double marksApartMm = 0;  // between the middles of the two end marks
    int marks = 0;            // end marks seen
};

inline ScaleBarSeen scaleBarBelow(const QImage& page, int dpi, double topMm)
{
    ScaleBarSeen seen;
    int bestRow = -1, bestStart = 0, bestLength = 0;
    for (int y = static_cast<int>(topMm / 25.4 * dpi); y < page.height(); ++y) {
        int start = 0;
        for (int x = 0; x <= page.width(); ++x) {
            if (x < page.width() && inkOf(page.pixel(x, y)) == Ink::Black)
                continue;
            if (x - start > bestLength) {
                bestRow = y;
                bestStart = start;
                bestLength = x - start;
            }
            start = x + 1;
        }
    }
    if (bestRow < 0)
        return seen;
    seen.found = true;
    seen.lengthMm = bestLength * 25.4 / dpi;
    // The marks rise 2.5 mm above the bar; 1.3 mm up they stand alone.
    const int y = bestRow - static_cast<int>(std::lround(1.3 / 25.4 * dpi));
    std::vector<double> middles;
    int groupStart = -1;
    for (int x = std::max(0, bestStart - 5); x <= std::min(page.width(), bestStart + bestLength + 5); ++x) {
        const bool inked = x < page.width() && inkOf(page.pixel(x, y)) != Ink::Paper;
        if (inked && groupStart < 0)
            groupStart = x;
        if (!inked && groupStart >= 0) {
            middles.push_back((groupStart + x) / 2.0);
            groupStart = -1;
        }
    }
    seen.marks = static_cast<int>(middles.size());
    if (middles.size() >= 2)
        seen.marksApartMm = (middles.back() - middles.front()) * 25.4 / dpi;
    return seen;
}

// How many pixels of an ink lie below `topMm`.
inline int inkBelow(const QImage& page, int dpi, double topMm, Ink ink)
{
    int count = 0;
    for (int y = static_cast<int>(topMm / 25.4 * dpi); y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            count += inkOf(page.pixel(x, y)) == ink ? 1 : 0;
    return count;
}

} // namespace testing_support
