// What the user does to the selected faces as a whole: moving them, the
// clipboard, their place in the stacking order and their size.

#include "model/CardModel.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// Faces are stored for the design pose, and only there is `modelToSheet`
// the inverse of the placement; scaling at any other opening angle would
// bend the faces out of their planes.
constexpr int kDesignAngle = 90;

bool contains(const std::vector<Face*>& faces, const Face* face)
{
    return std::find(faces.begin(), faces.end(), face) != faces.end();
}

// The bottom centre of the box round the faces as they stand in the design
// pose.
Point3d bottomCentreInDesignPose(const std::vector<Face*>& faces)
{
    constexpr double big = std::numeric_limits<double>::max();
    double minX = big;
    double maxX = -big;
    double minY = big;
    double minZ = big;
    for (const Face* face : faces) {
        for (const auto& loop : face->loops) {
            for (const Point2d& p : loop->points) {
                const Point3d m = face->sheetToModel(p, kDesignAngle);
                minX = std::min(minX, m.x);
                maxX = std::max(maxX, m.x);
                minY = std::min(minY, m.y);
                minZ = std::min(minZ, m.z);
            }
        }
    }
    return {(minX + maxX) * 0.5, minY, minZ};
}

double scaledAbout(double c, double pivot, double factor)
{
    return pivot + (c - pivot) * factor;
}

} // namespace

void CardModel::clearSelection()
{
    for (const auto& face : designFaces)
        face->isSelected = false;
    selectedFaces.clear();
}

void CardModel::moveSelection(double dx, double dy, double dz)
{
    for (Face* face : selectedFaces) {
        if (face->kind == PlaneKind::Horizontal)
            face->offset += dz;
        else
            face->offset += dy;
        // The sheet v of a point is its height minus its depth in the design
        // pose, so a move in depth and height shifts it by their difference.
        for (const auto& loop : face->loops) {
            for (Point2d& p : loop->points) {
                p.x += dx;
                p.y += dz - dy;
            }
        }
        face->tessellate();
    }
    updateSelectionBounds();
    markChanged();
}

void CardModel::moveSelectionByKey(double dx, double dy, double dz)
{
    if (selectedFaces.empty())
        return;
    const bool continuesRun =
        keyMoveRun_ && keyMoveRun_->designState == designState_ && keyMoveRun_->faces == selectedFaces;
    if (!continuesRun)
        pushSnapshot();
    moveSelection(dx, dy, dz);
    keyMoveRun_ = KeyMoveRun{designState_, selectedFaces};
}

void CardModel::saveSelectionState()
{
    for (Face* face : selectedFaces) {
        face->savedOffset = face->offset;
        for (const auto& loop : face->loops)
            loop->savedPoints = loop->points;
    }
}

void CardModel::restoreSelectionState()
{
    for (Face* face : selectedFaces) {
        face->offset = face->savedOffset;
        for (const auto& loop : face->loops)
            loop->points = loop->savedPoints;
        face->tessellate();
    }
    updateSelectionBounds();
}

void CardModel::copySelection()
{
    if (selectedFaces.empty())
        return;
    clipboardFaces.clear();
    for (const Face* face : selectedFaces)
        clipboardFaces.push_back(std::make_unique<Face>(*face));
}

void CardModel::deleteSelection()
{
    pushSnapshot();
    std::erase_if(designFaces, [this](const std::unique_ptr<Face>& face) {
        return contains(selectedFaces, face.get());
    });
    selectedFaces.clear();
    rebuildStructure();
}

void CardModel::cutSelection()
{
    copySelection();
    deleteSelection();
}

void CardModel::pasteClipboard()
{
    pushSnapshot();
    clearSelection();
    for (const auto& source : clipboardFaces) {
        auto copy = std::make_unique<Face>(*source);
        copy->isSelected = true;
        appendDesignFace(std::move(copy));
    }
    // The structure is derived once for all the copies.
    if (app_.editMode != EditMode::SelectFaces)
        rebuildStructure();
    collectSelection();
    // Off to one side, so the copies can be told from the faces they came
    // from.
    moveSelection(gridSize, 0.0, 0.0);
}

void CardModel::reorderSelection(OrderChange change)
{
    pushSnapshot();

    for (const auto& face : designFaces)
        face->orderMark = contains(selectedFaces, face.get());
    const auto marked = [](const std::unique_ptr<Face>& face) { return face->orderMark; };

    const auto firstMarked = std::find_if(designFaces.begin(), designFaces.end(), marked);
    if (firstMarked != designFaces.end()) {
        const auto lastMarked = std::prev(std::find_if(designFaces.rbegin(), designFaces.rend(), marked).base());
        const Face* below = firstMarked == designFaces.begin() ? firstMarked->get() : std::prev(firstMarked)->get();
        const Face* above =
            std::next(lastMarked) == designFaces.end() ? lastMarked->get() : std::next(lastMarked)->get();

        // With no unselected face beyond the selection in that direction,
        // there is nowhere to go. Nor does a step down pass under the card
        // sheet: the sheet would then cover the faces where they meet it.
        const bool stuck = (change == OrderChange::Up && above->orderMark) ||
                           (change == OrderChange::Down && (below->orderMark || below->isBaseSheet));
        if (!stuck) {
            FaceList taken;
            for (auto& face : designFaces)
                if (face->orderMark)
                    taken.push_back(std::move(face));
            std::erase(designFaces, nullptr);

            FaceList block;
            for (const Face* face : selectedFaces) {
                const auto it = std::find_if(taken.begin(), taken.end(),
                                             [face](const std::unique_ptr<Face>& f) { return f && f.get() == face; });
                if (it != taken.end())
                    block.push_back(std::move(*it));
            }

            const auto at = [this](const Face* face) {
                return std::find_if(designFaces.begin(), designFaces.end(),
                                    [face](const std::unique_ptr<Face>& f) { return f.get() == face; });
            };
            auto where = designFaces.end();
            switch (change) {
            case OrderChange::Top:
                break;
            case OrderChange::Up:
                where = std::next(at(above));
                break;
            case OrderChange::Down:
                where = at(below);
                break;
            case OrderChange::Bottom:
                // Above the card sheet, which a new card puts first.
                where = std::next(designFaces.begin(),
                                  static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, designFaces.size())));
                break;
            }
            designFaces.insert(where, std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
        }
    }

    // The faces stay selected, now in their new order, so that a second
    // step can follow the first.
    collectSelection();
    rebuildStructure();
}

void CardModel::scaleSelection(double factor)
{
    pushSnapshot();
    const Point3d pivot = bottomCentreInDesignPose(selectedFaces);
    for (Face* face : selectedFaces) {
        if (face->kind == PlaneKind::Horizontal)
            face->offset = scaledAbout(face->offset, pivot.z, factor);
        else
            face->offset = scaledAbout(face->offset, pivot.y, factor);
        for (const auto& loop : face->loops) {
            for (Point2d& p : loop->points) {
                const Point3d m = face->sheetToModel(p, kDesignAngle);
                p = modelToSheet({scaledAbout(m.x, pivot.x, factor), scaledAbout(m.y, pivot.y, factor),
                                  scaledAbout(m.z, pivot.z, factor)});
            }
        }
        face->tessellate();
    }
    updateSelectionBounds();
}
