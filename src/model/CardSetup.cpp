// Card size and grid operations.

#include "model/CardModel.h"

#include <algorithm>
#include <cmath>

void CardModel::resizeCard(int width, int height, FacePositions selected)
{
    pushSnapshot(std::move(selected));
    cardWidth = width;
    cardHeight = height;

    // The base and the back are removed wherever they stand, then put back at the front with the
    // base first.
    std::erase_if(designFaces, [](const std::unique_ptr<Face>& f) { return f->isBaseSheet; });

    // Half the width either side of x = 0: a width of 150 gives 75.
    const double halfWidth = width * 0.5;
    designFaces.insert(designFaces.begin(), makeBackFace(halfWidth, height));
    designFaces.insert(designFaces.begin(), makeBaseFace(halfWidth, height));
}

bool CardModel::canMakeGridLarger() const
{
    return 2.0 * gridSize < cardWidth && 2.0 * gridSize < cardHeight;
}

bool CardModel::canMakeGridSmaller() const
{
    return gridSize >= 0.4;
}

void CardModel::makeGridLarger()
{
    if (2.0 * gridSize > cardWidth || 2.0 * gridSize > cardHeight)
        return;
    --gridLevel;
    // The level counts halvings: with a base of 10, level −1 gives 10 / 2^−1 = 20 mm.
    gridSize = baseGridSize / std::pow(2.0, gridLevel);
    markChanged();
}

void CardModel::makeGridSmaller()
{
    // A grid of 0.4 may still halve to 0.2. At 0.2 the check fails, so 0.2 is the finest grid
    // reached from 0.4.
    if (!canMakeGridSmaller())
        return;
    ++gridLevel;
    gridSize = baseGridSize / std::pow(2.0, gridLevel);
    markChanged();
}
