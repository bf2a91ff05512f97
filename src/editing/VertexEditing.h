#pragma once

// Dragging single corners of a card's faces and rounding off runs of corners.

#include "editing/EditorState.h"

// One corner of a design face: the face, the loop and the point's index in
// it. It names the corner by position, so it stays valid while the point
// moves, and a copy inserted after it leaves it on the same corner.
struct VertexRef {
    Face* face = nullptr;
    std::size_t loop = 0;
    std::size_t index = 0;

    friend bool operator==(const VertexRef&, const VertexRef&) = default;
};

// Takes the snapshot of a vertex drag. With `insertCopy` and a vertex of the
// face's first loop, a copy of it goes in right after it, so the drag pulls
// a new corner out of the outline.
void grabVertex(EditorState& editor, const VertexRef& vertex, bool insertCopy);
// The vertex follows the mouse to a sheet point; the face is filled again,
// the structure is not rebuilt.
void moveVertex(CardModel& model, const VertexRef& vertex, const Point2d& to);
// Ends a vertex drag at a sheet point: near-duplicate points of the first
// loop go, the face is tessellated again and the structure rebuilt.
void dropVertex(EditorState& editor, const VertexRef& vertex, const Point2d& to);
// Rounds off the corners of the first loop between two of its vertices (one
// snapshot, even when nothing changes).
void subdivideBetween(EditorState& editor, const VertexRef& first, const VertexRef& second);
// Whether the reference names a point of a face that is in the design.
bool isValidVertex(const CardModel& model, const VertexRef& vertex);
