/*
 * Builds the grid of top heights a model is sampled into and turns it into a staircase solid.
 * emptyField sizes a field of unset heights (-1) to the card, callers fill it through at, and
 * staircaseOfField rounds it to whole steps and trims empty columns.
 */
#include "generate/TopField.h"

#include <algorithm>
#include <cmath>

namespace generate {

namespace {

// Whole steps in `length`, a hair of rounding short of the next counting as
// reaching it (80 mm / 0.1 mm are 800 steps, not 799).
int wholeSteps(double length, double step)
{
    return static_cast<int>(std::floor(length / step + 1e-9));
}

} // namespace

// Negative counts give an empty field, not a negative size.
TopField::TopField(double s, int first, int columnCount, int cellCount)
    : step(s),
      firstColumn(first),
      columns(std::max(0, columnCount)),
      cells(std::max(0, cellCount)),
      heights(static_cast<std::size_t>(columns) * static_cast<std::size_t>(cells), -1.0)
{
}

TopField emptyField(double minX, double maxX, double step, const CardSize& card)
{
    // Columns stay within half the card's width on each side. With a 100 mm card and a 1 mm step,
    // a minX of -60.3 clamps to column -50, whose left edge is the card's.
    const int lastOnCard = wholeSteps(card.width / 2.0, step);
    const int first = std::max(-lastOnCard, static_cast<int>(std::floor(minX / step)));
    const int end = std::min(lastOnCard, static_cast<int>(std::ceil(maxX / step)));
    return TopField(step, first, end - first, wholeSteps(card.height, step));
}

StaircaseSolid staircaseOfField(const TopField& field, const CardSize& card)
{
    const int cardSteps = wholeSteps(card.height, field.step);
    StaircaseSolid solid;
    solid.step = field.step;
    std::vector<std::vector<int>> tops(static_cast<std::size_t>(field.columns));
    for (int c = 0; c < field.columns; ++c) {
        std::vector<int>& column = tops[static_cast<std::size_t>(c)];
        column.assign(static_cast<std::size_t>(field.cells), 0);
        double highest = -1.0;
        // Scanning from the front, the running maximum makes each cell as high as any cell in
        // front of it. Because the cap below also falls as k grows, tops never rise toward the
        // viewer.
        for (int k = field.cells - 1; k >= 0; --k) {
            highest = std::max(highest, field.heights[static_cast<std::size_t>(c) * field.cells + k]);
            if (highest <= 0.0)
                continue;
            const int steps = static_cast<int>(std::lround(highest / field.step));
            // At cell 9 of an 80-step card, the top is at most 70 steps.
            column[static_cast<std::size_t>(k)] = std::clamp(steps, 0, std::max(0, cardSteps - (k + 1)));
        }
    }
    // Tops never rise toward the viewer, so the first cell tells whether a column holds anything.
    // If no column does, tops stays empty and left stays 0.
    const auto holds = [](const std::vector<int>& column) { return !column.empty() && column.front() > 0; };
    const auto first = std::find_if(tops.begin(), tops.end(), holds);
    const auto last = std::find_if(tops.rbegin(), tops.rend(), holds).base();
    if (first < last) {
        solid.left = (field.firstColumn + (first - tops.begin())) * field.step;
        solid.tops.assign(std::make_move_iterator(first), std::make_move_iterator(last));
    }
    return solid;
}

} // namespace generate
