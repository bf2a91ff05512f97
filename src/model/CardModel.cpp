#include "model/CardModel.h"

#include "model/PatternEdge.h"

#include <algorithm>
#include <cmath>
#include <limits>

CardModel::CardModel(AppState& app) : app_(app)
{
    app_.mirrorEdit = false;
}

CardModel::CardModel(AppState& app, int width, int height)
    : cardWidth(width), cardHeight(height), app_(app)
{
    setGridSize(10.0);

    const double halfWidth = width / 2;  // the card width is even
    designFaces.push_back(makeBaseFace(halfWidth, height));
    designFaces.push_back(makeBackFace(halfWidth, height));
    mirrorAxisX = 0.0;
    app_.mirrorEdit = false;
}

CardModel::~CardModel() = default;

void CardModel::keepDerivationRecord(std::unique_ptr<DerivationRecord> record)
{
    derivedFrom_ = std::move(record);
}

std::uint64_t CardModel::structureGeneration() const
{
    return derivedFrom_ ? derivedFrom_->generation() : 0;
}

int CardModel::snapToGrid(double v) const
{
    // The step count stays a double: with a grid much finer than a value (a
    // grid of 1e-300 mm) it lies far beyond int, and converting it would be
    // undefined. The snapped value itself is held at the ends of int.
    const double steps = std::trunc(v / gridSize + 0.5);
    const double snapped = std::trunc(steps * gridSize);
    if (std::isnan(snapped))
        return 0;
    return static_cast<int>(std::clamp(snapped, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void CardModel::setGridSize(double g)
{
    baseGridSize = g;
    gridSize = g;
    gridLevel = 0;
    markChanged();
}

std::unique_ptr<Face> makeBaseFace(double halfWidth, double height)
{
    auto base = std::make_unique<Face>(PlaneKind::Horizontal, 0.0);
    base->addLoop({{-halfWidth, 0.0}, {-halfWidth, -height}, {halfWidth, -height}, {halfWidth, 0.0}});
    base->isBaseSheet = true;
    return base;
}

std::unique_ptr<Face> makeBackFace(double halfWidth, double height)
{
    auto back = std::make_unique<Face>(PlaneKind::Vertical, 0.0);
    back->addLoop({{-halfWidth, 0.0}, {halfWidth, 0.0}, {halfWidth, height}, {-halfWidth, height}});
    back->isBaseSheet = true;
    return back;
}
