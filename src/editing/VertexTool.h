#pragma once

#include "editing/EditContext.h"
#include "editing/VertexEditing.h"

// Move Vertex and Subdivide Between 2 Points: both work on the corners of
// the design faces lying on the edit plane. Move Vertex drags one corner
// from grid point to grid point (with Ctrl it first doubles it, pulling a
// new corner out of the outline); Subdivide takes two corners of one face
// and rounds off the corners between them.
class VertexTool {
public:
    // The corner nearest the client position within reach, among the faces
    // on the edit plane, or only of `onlyFace` when given.
    static std::optional<VertexRef> pickVertex(const EditContext& ctx, ClientPoint p, const Face* onlyFace);

    // Move Vertex.
    bool press(const EditContext& ctx, ClientPoint p, bool ctrl);
    bool follow(const EditContext& ctx, ClientPoint p);
    bool drop(const EditContext& ctx, ClientPoint p);
    bool isDragging() const { return grabbedVertex_.has_value(); }
    // Lets go of the corner where it is, without the clean-up of a drop.
    void interruptDrag() { grabbedVertex_.reset(); }

    // Subdivide: the first click picks a corner, the second rounds off.
    bool choose(const EditContext& ctx, ClientPoint p);
    // A right click drops a first pick; false when there was none.
    bool forgetFirstPick();
    // Entering Subdivide starts the picking afresh.
    void forgetPicks();

    // Drops references to corners that undo, a deletion or a new card took
    // away.
    void dropStaleReferences(const CardModel& model);

    // The corners to mark, as addresses of points in the faces' loops.
    const Point2d* grabbedPoint(const CardModel& model) const { return pointOf(model, grabbedVertex_); }
    const Point2d* firstPoint(const CardModel& model) const { return pointOf(model, firstVertex_); }
    const Face* vertexFace() const { return vertexFace_; }

private:
    static const Point2d* pointOf(const CardModel& model, const std::optional<VertexRef>& vertex);

    std::optional<VertexRef> grabbedVertex_;
    std::optional<VertexRef> firstVertex_;
    Face* vertexFace_ = nullptr;
};
