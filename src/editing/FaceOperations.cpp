// What the user does to the selected faces as a whole: moving them, the
// clipboard, their place in the stacking order and their size.

#include "editing/FaceOperations.h"

#include "editing/FacesFromOutlines.h"
#include "structure/StructureDerivation.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_set>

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

void moveSelection(EditorState& editor, double dx, double dy, double dz)
{
    CardModel& model = editor.card();
    for (Face* face : editor.selectedFaces) {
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
    editor.updateSelectionBounds();
    model.markChanged();
}

void moveSelectionByKey(EditorState& editor, double dx, double dy, double dz)
{
    CardModel& model = editor.card();
    if (editor.selectedFaces.empty())
        return;
    const bool continuesRun = editor.keyMoveRun && editor.keyMoveRun->designState == model.designState() &&
        editor.keyMoveRun->faces == editor.selectedFaces;
    if (!continuesRun)
        editor.pushSnapshot();
    moveSelection(editor, dx, dy, dz);
    editor.keyMoveRun = EditorState::KeyMoveRun{model.designState(), editor.selectedFaces};
}

void saveSelectionState(EditorState& editor)
{
    editor.dragStart.clear();
    for (Face* face : editor.selectedFaces) {
        EditorState::SavedFace saved{face, face->offset, {}};
        for (const auto& loop : face->loops)
            saved.loops.push_back(loop->points);
        editor.dragStart.push_back(std::move(saved));
    }
}

void restoreSelectionState(EditorState& editor)
{
    for (const EditorState::SavedFace& saved : editor.dragStart) {
        Face* face = saved.face;
        face->offset = saved.offset;
        for (std::size_t i = 0; i < face->loops.size() && i < saved.loops.size(); ++i)
            face->loops[i].points = saved.loops[i];
        face->tessellate();
    }
    editor.updateSelectionBounds();
}

void copySelection(EditorState& editor)
{
    if (editor.selectedFaces.empty())
        return;
    editor.clipboardFaces.clear();
    for (const Face* face : editor.selectedFaces)
        editor.clipboardFaces.push_back(std::make_unique<Face>(*face));
}

void deleteSelection(EditorState& editor)
{
    CardModel& model = editor.card();
    editor.pushSnapshot();
    std::erase_if(model.designFaces,
                  [&editor](const std::unique_ptr<Face>& face) { return contains(editor.selectedFaces, face.get()); });
    editor.selectedFaces.clear();
    editor.dragStart.clear();
    rebuildStructure(model);
}

void cutSelection(EditorState& editor)
{
    copySelection(editor);
    deleteSelection(editor);
}

void pasteClipboard(EditorState& editor)
{
    CardModel& model = editor.card();
    editor.pushSnapshot();
    editor.clearSelection();
    std::vector<std::unique_ptr<Face>> copies;
    for (const auto& source : editor.clipboardFaces) {
        copies.push_back(std::make_unique<Face>(*source));
        editor.selectedFaces.push_back(copies.back().get());
    }
    // The pieces are derived once for all the copies. Those too thin to be
    // added are left out of the selection when it is collected.
    addDesignFaces(model, std::move(copies));
    editor.collectSelection();
    // Off to one side, so the copies can be told from the faces they came
    // from.
    moveSelection(editor, model.gridSize, 0.0, 0.0);
}

void reorderSelection(EditorState& editor, OrderChange change)
{
    CardModel& model = editor.card();
    editor.pushSnapshot();

    const std::unordered_set<const Face*> moving(editor.selectedFaces.begin(), editor.selectedFaces.end());
    const auto isMoving = [&moving](const Face* face) { return moving.contains(face); };
    const auto marked = [&isMoving](const std::unique_ptr<Face>& face) { return isMoving(face.get()); };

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
        const bool stuck = (change == OrderChange::Up && isMoving(above)) ||
            (change == OrderChange::Down && (isMoving(below) || below->isBaseSheet));
        if (!stuck) {
            FaceList taken;
            for (auto& face : model.designFaces)
                if (isMoving(face.get()))
                    taken.push_back(std::move(face));
            std::erase(model.designFaces, nullptr);

            FaceList block;
            for (const Face* face : editor.selectedFaces) {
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
    editor.collectSelection();
    rebuildStructure(model);
}

void scaleSelection(EditorState& editor, double factor)
{
    editor.pushSnapshot();
    const Point3d pivot = bottomCentreInDesignPose(editor.selectedFaces);
    for (Face* face : editor.selectedFaces) {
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
    editor.updateSelectionBounds();
}
