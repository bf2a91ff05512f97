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
    rebuildStructure();

    editPlaneKind = PlaneKind::Vertical;
    editPlaneOffset = snapToGrid(height / 2);
    mirrorAxisX = 0.0;
    app_.mirrorEdit = false;
}

CardModel::~CardModel() = default;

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
    editPlaneOffset = snapToGrid(editPlaneOffset);
    markChanged();
}

void CardModel::clearSelection()
{
    for (const auto& face : designFaces)
        face->isSelected = false;
    selectedFaces.clear();
}

void CardModel::collectSelection()
{
    selectedFaces.clear();
    for (const auto& face : designFaces)
        if (face->isSelected)
            selectedFaces.push_back(face.get());
    updateSelectionBounds();
}

void CardModel::updateSelectionBounds()
{
    constexpr double big = std::numeric_limits<double>::max();
    Point3d lo{big, big, big};
    Point3d hi{-big, -big, -big};
    for (const Face* face : selectedFaces) {
        for (const auto& loop : face->loops) {
            for (const Point2d& p : loop->points) {
                const Point3d m = face->sheetToModel(p, app_.openingAngle);
                lo = {std::min(lo.x, m.x), std::min(lo.y, m.y), std::min(lo.z, m.z)};
                hi = {std::max(hi.x, m.x), std::max(hi.y, m.y), std::max(hi.z, m.z)};
            }
        }
    }
    selectionMin = lo;
    selectionMax = hi;
    selectionAnchor = {(hi.x + lo.x) * 0.5, hi.y, hi.z};
}

Point3d CardModel::selectionBottomCentre() const
{
    return {(selectionMin.x + selectionMax.x) * 0.5, selectionMin.y, selectionMin.z};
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
