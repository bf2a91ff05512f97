// Dragging single corners of a face and rounding off runs of corners.

#include "editing/VertexEditing.h"
#include "editing/CornerCutting.h"

#include "editing/EditorState.h"
#include "structure/StructureDerivation.h"

#include <algorithm>
#include <iterator>

namespace {

bool isDesignFace(const FaceList& faces, const Face* face)
{
    return face != nullptr &&
        std::any_of(faces.begin(), faces.end(), [face](const std::unique_ptr<Face>& f) { return f.get() == face; });
}

Point2d& pointAt(const VertexRef& vertex)
{
    return vertex.face->loops[vertex.loop].points[vertex.index];
}

}  // namespace

bool isValidVertex(const CardModel& model, const VertexRef& vertex)
{
    return isDesignFace(model.designFaces, vertex.face) && vertex.loop < vertex.face->loops.size() &&
        vertex.index < vertex.face->loops[vertex.loop].points.size();
}

void grabVertex(EditorState& editor, const VertexRef& vertex, bool insertCopy)
{
    CardModel& model = editor.card();
    if (!isValidVertex(model, vertex))
        return;
    editor.pushSnapshot();
    // Only the outline gains corners this way; holes keep their shape.
    if (insertCopy && vertex.loop == 0) {
        std::vector<Point2d>& points = vertex.face->loops[0].points;
        const Point2d copy = points[vertex.index];
        points.insert(std::next(points.begin(), static_cast<std::ptrdiff_t>(vertex.index) + 1), copy);
    }
}

void moveVertex(CardModel& model, const VertexRef& vertex, const Point2d& to)
{
    if (!isValidVertex(model, vertex))
        return;
    pointAt(vertex) = to;
    // The face follows the corner on the screen; one face is quick to fill.
    vertex.face->tessellate();
}

void dropVertex(EditorState& editor, const VertexRef& vertex, const Point2d& to)
{
    CardModel& model = editor.card();
    if (!isValidVertex(model, vertex))
        return;
    pointAt(vertex) = to;
    vertex.face->removeNearDuplicates();
    // A face folded flat keeps its loops with no triangles; the user can
    // still pull it open again.
    vertex.face->tessellate();
    rebuildStructure(model);
}

void subdivideBetween(EditorState& editor, const VertexRef& first, const VertexRef& second)
{
    CardModel& model = editor.card();
    // The undo step belongs to the face being rounded. A first vertex on no
    // face of the design leaves nothing the step could ever give back, so it
    // takes none; any other request, even one that changes nothing, takes
    // exactly one, as the user clicked twice on that face.
    if (!isDesignFace(model.designFaces, first.face))
        return;
    editor.pushSnapshot();

    const bool bothOnOutline = isValidVertex(model, first) && isValidVertex(model, second) &&
        second.face == first.face && first.loop == 0 && second.loop == 0;
    if (!bothOnOutline || first.index == second.index)
        return;

    std::vector<Point2d>& points = first.face->loops[0].points;
    points = cutCorners(points, first.index, second.index);
    first.face->tessellate();
    rebuildStructure(model);
}
