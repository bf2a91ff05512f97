#include "generate/StaircaseFromPicture.h"

#include "generate/TopField.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace generate {

namespace {

// The lowest row (counted from the top) of the first `rows` rows that shows
// anything; -1 when none does.
int lowestShowingRow(const DepthPicture& picture, int rows)
{
    for (int row = rows - 1; row >= 0; --row)
        for (int column = 0; column < picture.columns; ++column)
            if (picture.level(column, row) > 0)
                return row;
    return -1;
}

} // namespace

PictureStaircase staircaseOfPicture(const DepthPicture& picture, const PictureOptions& options, double step)
{
    PictureStaircase result;
    const int lowest = lowestShowingRow(picture, picture.rows);
    // Rows whose bottom lies less than the cut above the lowest row's bottom
    // are left out; the lowest row kept stands on the base.
    const int cutRows = static_cast<int>(std::ceil(std::max(0.0, options.bottomCut) - 1e-9));
    const int base = lowestShowingRow(picture, lowest - cutRows + 1);
    if (lowest < 0 || base < 0) {
        result.failure = PicturePlacementFailure::NothingAboveCut;
        return result;
    }
    const double white = options.whiteDepthMm;
    const auto depthOf = [white](std::uint8_t level) { return level * white / 255.0; };

    // A pixel's size: given by the width, or the largest keeping the margins
    // and every pixel's front top corner inside the closed card.
    double pixel = 0.0;
    if (options.widthMm) {
        pixel = *options.widthMm / picture.columns;
    } else {
        pixel = (options.card.width - 2 * kDefaultSideMargin) / picture.columns;
        for (int row = 0; row <= base; ++row)
            for (int column = 0; column < picture.columns; ++column)
                if (const std::uint8_t level = picture.level(column, row); level > 0) {
                    const double room = options.card.height - depthOf(level);
                    if (room <= 0.0) {
                        result.failure = PicturePlacementFailure::TooDeep;
                        return result;
                    }
                    pixel = std::min(pixel, room / (base - row + 1));
                }
    }
    result.widthMm = pixel * picture.columns;

    const double left = -result.widthMm / 2;
    TopField field = emptyField(left, -left, step, options.card);
    // Down each pixel column, the deepest reach so far from the top: the
    // first row reaching a depth is the highest that does.
    std::vector<double> reach(static_cast<std::size_t>(base) + 1);
    for (int c = 0; c < field.columns; ++c) {
        const int column = static_cast<int>(std::floor((field.columnMiddle(c) - left) / pixel));
        if (column < 0 || column >= picture.columns)
            continue;
        double deepest = 0.0;
        for (int row = 0; row <= base; ++row) {
            deepest = std::max(deepest, depthOf(picture.level(column, row)));
            reach[static_cast<std::size_t>(row)] = deepest;
        }
        for (int k = 0; k < field.cells; ++k) {
            const double depth = field.cellMiddle(k);
            const auto first = std::lower_bound(reach.begin(), reach.end(), depth);
            if (first == reach.end())
                break;
            const int row = static_cast<int>(first - reach.begin());
            field.at(c, k) = (base - row + 1) * pixel;
        }
    }
    result.solid = staircaseOfField(field, options.card);
    return result;
}

QString picturePlacementRefusal(PicturePlacementFailure failure)
{
    switch (failure) {
    case PicturePlacementFailure::None:
        break;
    case PicturePlacementFailure::NothingAboveCut:
        return QCoreApplication::translate("GeneratedDesign",
                                           "The bottom cut leaves nothing of the picture: make it lower.");
    case PicturePlacementFailure::TooDeep:
        return QCoreApplication::translate("GeneratedDesign",
                                           "The depth white stands for is as deep as the card is high: the closed card "
                                           "cannot hold it. Make it less deep.");
    }
    return {};
}

} // namespace generate
