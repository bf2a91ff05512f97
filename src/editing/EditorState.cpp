/*
 * Keeps the per-card editor state: the selected faces as pointers into the card's design list, the
 * box round them, and the edit plane's offset. A selection is put in design order by rebuilding it
 * from the design list, and it passes through undo as index positions. The methods that move the
 * edit plane put it on the card's grid, within the card's height.
 */
#include "editing/EditorState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

EditorState::EditorState(CardModel& card) : card_(&card) {}

bool EditorState::isSelected(const Face& face) const
{
    return std::find(selectedFaces.begin(), selectedFaces.end(), &face) != selectedFaces.end();
}

void EditorState::setSelected(Face& face, bool selected)
{
    if (!selected)
        std::erase(selectedFaces, &face);
    else if (!isSelected(face))
        selectedFaces.push_back(&face);
}

void EditorState::collectSelection()
{
    // Membership is looked up in a set and the list is rebuilt by walking the design faces. The
    // order then follows the design, duplicates collapse, and faces no longer in the design fall
    // away.
    const std::unordered_set<const Face*> chosen(selectedFaces.begin(), selectedFaces.end());
    selectedFaces.clear();
    for (const auto& face : card_->designFaces)
        if (chosen.contains(face.get()))
            selectedFaces.push_back(face.get());
    updateSelectionBounds();
}

void EditorState::updateSelectionBounds()
{
    // The bounds start inverted so that the first point sets both; with nothing selected they stay
    // at plus and minus max.
    constexpr double big = std::numeric_limits<double>::max();
    Point3d lo{big, big, big};
    Point3d hi{-big, -big, -big};
    for (const Face* face : selectedFaces) {
        for (const auto& loop : face->loops) {
            for (const Point2d& p : loop->points) {
                // Points are placed at the app's current opening angle, so the box follows the
                // card as it is shown.
                const Point3d m = face->sheetToModel(p, card_->app().openingAngle);
                lo = {std::min(lo.x, m.x), std::min(lo.y, m.y), std::min(lo.z, m.z)};
                hi = {std::max(hi.x, m.x), std::max(hi.y, m.y), std::max(hi.z, m.z)};
            }
        }
    }
    selectionMin = lo;
    selectionMax = hi;
    // The anchor is at the top of the box: its middle in x, its greatest y and its greatest z.
    selectionAnchor = {(hi.x + lo.x) * 0.5, hi.y, hi.z};
}

Point3d EditorState::selectionBottomCentre() const
{
    return {(selectionMin.x + selectionMax.x) * 0.5, selectionMin.y, selectionMin.z};
}

void EditorState::clearSelection()
{
    selectedFaces.clear();
}

FacePositions EditorState::selectedPositions() const
{
    const std::unordered_set<const Face*> chosen(selectedFaces.begin(), selectedFaces.end());
    FacePositions positions;
    const FaceList& faces = card_->designFaces;
    // Indices into the design list, in its order, for pushSnapshot to store with the undo step.
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (chosen.contains(faces[i].get()))
            positions.push_back(i);
    return positions;
}

void EditorState::selectPositions(const FacePositions& positions)
{
    selectedFaces.clear();
    const FaceList& faces = card_->designFaces;
    // Positions past the end of the design list are skipped.
    for (const std::size_t i : positions)
        if (i < faces.size())
            selectedFaces.push_back(faces[i].get());
    collectSelection();
}

void EditorState::snapEditPlaneToGrid()
{
    editPlaneOffset = card_->snapToGrid(editPlaneOffset);
}

void EditorState::setGridSize(double size)
{
    card_->setGridSize(size);
    snapEditPlaneToGrid();
}

void EditorState::makeGridLarger()
{
    card_->makeGridLarger();
    snapEditPlaneToGrid();
}

bool EditorState::moveEditPlaneTo(double offset)
{
    if (std::isnan(offset))
        return false;
    const double grid = card_->gridSize;
    const double height = card_->cardHeight;
    // The highest grid step on the card: a card whose height is no multiple
    // of the grid ends between two steps.
    const double highest = std::floor(height / grid) * grid;
    // For height 49 and grid 5, highest is 45; an offset of 49 rounds to 50, and the min brings it
    // back to 45.
    const double placed = std::min(std::round(std::clamp(offset, 0.0, height) / grid) * grid, highest);
    // An unchanged offset returns false and leaves the clicked points in place.
    if (placed == editPlaneOffset)
        return false;
    editPlaneOffset = placed;
    clearInputPoints();
    return true;
}

void EditorState::placeEditPlaneOnNewCard()
{
    editPlaneKind = PlaneKind::Vertical;
    editPlaneOffset = card_->snapToGrid(card_->cardHeight / 2);
}
