// Card size and grid operations.

#include "model/CardModel.h"

#include <algorithm>
#include <cmath>

void CardModel::resizeCard(int width, int height)
{
    pushSnapshot();
    cardWidth = width;
    cardHeight = height;

    std::erase_if(designFaces, [](const std::unique_ptr<Face>& f) { return f->isBaseSheet; });
    // Selection pointers to the removed sheet faces must not survive.
    std::erase_if(selectedFaces, [this](Face* f) {
        return std::none_of(designFaces.begin(), designFaces.end(),
                            [f](const std::unique_ptr<Face>& d) { return d.get() == f; });
    });

    const double halfWidth = width * 0.5;
    designFaces.insert(designFaces.begin(), makeBackFace(halfWidth, height));
    designFaces.insert(designFaces.begin(), makeBaseFace(halfWidth, height));

    rebuildStructure();
    editPlaneKind = PlaneKind::Vertical;
    editPlaneOffset = 0.0;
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
    gridSize = baseGridSize / std::pow(2.0, gridLevel);
    editPlaneOffset = snapToGrid(editPlaneOffset);
    markChanged();
}

void CardModel::makeGridSmaller()
{
    if (!canMakeGridSmaller())
        return;
    ++gridLevel;
    gridSize = baseGridSize / std::pow(2.0, gridLevel);
    markChanged();
}
