/*
 * Turns mouse events into corner edits. pickVertex finds the nearest corner of a face on the edit
 * plane. press, follow and drop carry a Move Vertex drag through grabVertex, moveVertex and
 * dropVertex, and choose collects two corners for subdivideBetween. Picks are kept as VertexRefs,
 * positions in the faces' loops, so dropStaleReferences has to run after the model changes under
 * them. vertexFace_ holds the face that a second Subdivide pick is confined to.
 */
#include "editing/VertexEditing.h"
#include "editing/VertexTool.h"

#include <algorithm>

namespace {

// How far away a corner may be and still be picked, in screen distance; a corner exactly this far
// away is not picked, as the test is strict.
constexpr double kVertexPixels = 16.0;
// Offsets this close to the edit plane's count as on it: 10.0 and 10.000005 differ by 5e-6, so a
// face at either is editable with the plane at the other.
constexpr double kSamePlane = 1e-5;

bool liesOnEditPlane(const EditorState& editor, const Face& face)
{
    // The base sheet is never offered, even when it lies at the plane's kind and offset.
    return !face.isBaseSheet && face.kind == editor.editPlaneKind
           && std::abs(face.offset - editor.editPlaneOffset) <= kSamePlane;
}

} // namespace

std::optional<VertexRef> VertexTool::pickVertex(const EditContext& ctx, ClientPoint p, const Face* onlyFace)
{
    const CardModel& model = ctx.model;
    // Corners are stored on the sheet but drawn folded at the card's opening angle, so the
    // distance is measured to where they are shown.
    const int angle = ctx.app.openingAngle;
    std::optional<VertexRef> best;
    double bestDistance = kVertexPixels;
    for (const auto& face : model.designFaces) {
        if (!liesOnEditPlane(ctx.editor, *face) || (onlyFace && face.get() != onlyFace))
            continue;
        for (std::size_t l = 0; l < face->loops.size(); ++l) {
            const auto& points = face->loops[l].points;
            for (std::size_t i = 0; i < points.size(); ++i) {
                // Only a strictly nearer corner replaces the first one found.
                const double d = ctx.screenDistance(p, face->sheetToModel(points[i], angle));
                if (d < bestDistance) {
                    best = VertexRef{face.get(), l, i};
                    bestDistance = d;
                }
            }
        }
    }
    return best;
}

bool VertexTool::press(const EditContext& ctx, ClientPoint p, bool ctrl)
{
    // A press that misses every corner also clears vertexFace_.
    grabbedVertex_ = pickVertex(ctx, p, nullptr);
    if (!grabbedVertex_) {
        vertexFace_ = nullptr;
        return false;
    }
    vertexFace_ = grabbedVertex_->face;
    // The snapshot is taken once per drag, here, so the many moves of follow undo as one step.
    grabVertex(ctx.editor, *grabbedVertex_, ctrl);
    return true;
}

bool VertexTool::follow(const EditContext& ctx, ClientPoint p)
{
    if (!grabbedVertex_)
        return false;
    // Where the mouse misses the edit plane, the corner stays put but the drag goes on.
    if (const std::optional<Point3d> at = ctx.pointOnEditPlane(p))
        moveVertex(ctx.model, *grabbedVertex_, modelToSheet(*at));
    return true;
}

bool VertexTool::drop(const EditContext& ctx, ClientPoint p)
{
    if (!grabbedVertex_)
        return false;
    const VertexRef vertex = *grabbedVertex_;
    // The drag ends before the reference is checked, so a corner that undo took away still ends
    // it, and true reports the release as handled.
    grabbedVertex_.reset();
    vertexFace_ = nullptr;
    if (!isValidVertex(ctx.model, vertex))
        return true;
    // Where the plane cannot be hit the corner stays where it followed to.
    const std::optional<Point3d> at = ctx.pointOnEditPlane(p);
    // Without a hit the corner keeps its last followed place, and dropVertex still removes near
    // duplicates and rebuilds the structure.
    const Point2d to = at ? modelToSheet(*at) : vertex.face->loops[vertex.loop].points[vertex.index];
    dropVertex(ctx.editor, vertex, to);
    return true;
}

bool VertexTool::choose(const EditContext& ctx, ClientPoint p)
{
    if (!firstVertex_) {
        firstVertex_ = pickVertex(ctx, p, nullptr);
        if (!firstVertex_)
            return false;
        if (!vertexFace_)
            vertexFace_ = firstVertex_->face;
        return true;
    }
    // Only corners of the recorded face can be the second pick; a click anywhere else returns
    // false and keeps the first pick.
    const std::optional<VertexRef> second = pickVertex(ctx, p, vertexFace_);
    if (!second)
        return false;
    subdivideBetween(ctx.editor, *firstVertex_, *second);
    firstVertex_.reset();
    vertexFace_ = nullptr;
    return true;
}

bool VertexTool::forgetFirstPick()
{
    if (!firstVertex_)
        return false;
    firstVertex_.reset();
    vertexFace_ = nullptr;
    return true;
}

void VertexTool::forgetPicks()
{
    firstVertex_.reset();
    vertexFace_ = nullptr;
}

void VertexTool::dropStaleReferences(const CardModel& model)
{
    if (grabbedVertex_ && !isValidVertex(model, *grabbedVertex_))
        grabbedVertex_.reset();
    if (firstVertex_ && !isValidVertex(model, *firstVertex_))
        firstVertex_.reset();
    // A null vertexFace_ matches no face, so it stays null.
    const bool faceThere = std::any_of(model.designFaces.begin(), model.designFaces.end(),
                                       [this](const auto& f) { return f.get() == vertexFace_; });
    if (!faceThere)
        vertexFace_ = nullptr;
}

const Point2d* VertexTool::pointOf(const CardModel& model, const std::optional<VertexRef>& vertex)
{
    if (!vertex || !isValidVertex(model, *vertex))
        return nullptr;
    // The address points into the loop's vector and is good only until that vector is resized, so
    // it is not for keeping.
    return &vertex->face->loops[vertex->loop].points[vertex->index];
}
