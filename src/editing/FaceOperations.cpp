// What the user does to the selected faces as a whole: moving them, the
// clipboard, their place in the stacking order and their size.

#include "editing/FaceOperations.h"

#include "editing/FacesFromOutlines.h"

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

}  // namespace

void moveSelection(CardModel& model, double dx, double dy, double dz)
{
    for (Face* face : model.selectedFaces) {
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
    model.updateSelectionBounds();
    model.markChanged();
}

void moveSelectionByKey(CardModel& model, double dx, double dy, double dz)
{
    if (model.selectedFaces.empty())
        return;
    const bool continuesRun = model.keyMoveRun && model.keyMoveRun->designState == model.designState() &&
        model.keyMoveRun->faces == model.selectedFaces;
    if (!continuesRun)
        model.pushSnapshot();
    moveSelection(model, dx, dy, dz);
    model.keyMoveRun = CardModel::KeyMoveRun{model.designState(), model.selectedFaces};
}

void saveSelectionState(CardModel& model)
{
    for (Face* face : model.selectedFaces) {
        face->savedOffset = face->offset;
        for (const auto& loop : face->loops)
            loop->savedPoints = loop->points;
    }
}

void restoreSelectionState(CardModel& model)
{
    for (Face* face : model.selectedFaces) {
        face->offset = face->savedOffset;
        for (const auto& loop : face->loops)
            loop->points = loop->savedPoints;
        face->tessellate();
    }
    model.updateSelectionBounds();
}

void copySelection(CardModel& model)
{
    if (model.selectedFaces.empty())
        return;
    model.clipboardFaces.clear();
    for (const Face* face : model.selectedFaces)
        model.clipboardFaces.push_back(std::make_unique<Face>(*face));
}

void deleteSelection(CardModel& model)
{
    model.pushSnapshot();
    std::erase_if(model.designFaces,
                  [&model](const std::unique_ptr<Face>& face) { return contains(model.selectedFaces, face.get()); });
    model.selectedFaces.clear();
    model.rebuildStructure();
}

void cutSelection(CardModel& model)
{
    copySelection(model);
    deleteSelection(model);
}

void pasteClipboard(CardModel& model)
{
    model.pushSnapshot();
    model.clearSelection();
    std::vector<std::unique_ptr<Face>> copies;
    for (const auto& source : model.clipboardFaces) {
        auto copy = std::make_unique<Face>(*source);
        copy->isSelected = true;
        copies.push_back(std::move(copy));
    }
    // The pieces are derived once for all the copies.
    addDesignFaces(model, std::move(copies));
    model.collectSelection();
    // Off to one side, so the copies can be told from the faces they came
    // from.
    moveSelection(model, model.gridSize, 0.0, 0.0);
}

void reorderSelection(CardModel& model, OrderChange change)
{
    model.pushSnapshot();

    for (const auto& face : model.designFaces)
        face->orderMark = contains(model.selectedFaces, face.get());
    const auto marked = [](const std::unique_ptr<Face>& face) { return face->orderMark; };

    const auto firstMarked = std::find_if(model.designFaces.begin(), model.designFaces.end(), marked);
    if (firstMarked != model.designFaces.end()) {
        const auto lastMarked =
            std::prev(std::find_if(model.designFaces.rbegin(), model.designFaces.rend(), marked).base());
        const Face* below =
            firstMarked == model.designFaces.begin() ? firstMarked->get() : std::prev(firstMarked)->get();
        const Face* above =
            std::next(lastMarked) == model.designFaces.end() ? lastMarked->get() : std::next(lastMarked)->get();

        // With no unselected face beyond the selection in that direction,
        // there is nowhere to go. Nor does a step down pass under the card
        // sheet: the sheet would then cover the faces where they meet it.
        const bool stuck = (change == OrderChange::Up && above->orderMark) ||
            (change == OrderChange::Down && (below->orderMark || below->isBaseSheet));
        if (!stuck) {
            FaceList taken;
            for (auto& face : model.designFaces)
                if (face->orderMark)
                    taken.push_back(std::move(face));
            std::erase(model.designFaces, nullptr);

            FaceList block;
            for (const Face* face : model.selectedFaces) {
                const auto it = std::find_if(taken.begin(), taken.end(),
                                             [face](const std::unique_ptr<Face>& f) { return f && f.get() == face; });
                if (it != taken.end())
                    block.push_back(std::move(*it));
            }

            const auto at = [&model](const Face* face) {
                return std::find_if(model.designFaces.begin(), model.designFaces.end(),
                                    [face](const std::unique_ptr<Face>& f) { return f.get() == face; });
            };
            auto where = model.designFaces.end();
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
                where = std::next(model.designFaces.begin(),
                                  static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, model.designFaces.size())));
                break;
            }
            model.designFaces.insert(where, std::make_move_iterator(block.begin()),
                                     std::make_move_iterator(block.end()));
        }
    }

    // The faces stay selected, now in their new order, so that a second
    // step can follow the first.
    model.collectSelection();
    model.rebuildStructure();
}

void scaleSelection(CardModel& model, double factor)
{
    model.pushSnapshot();
    const Point3d pivot = bottomCentreInDesignPose(model.selectedFaces);
    for (Face* face : model.selectedFaces) {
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
    model.updateSelectionBounds();
}
