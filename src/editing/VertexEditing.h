#pragma once

// Dragging single corners of a card's faces and rounding off runs of corners.

#include "model/CardModel.h"

// Takes the snapshot of a vertex drag. With `insertCopy` and a vertex of the
// face's first loop, a copy of it goes in right after it, so the drag pulls
// a new corner out of the outline.
void grabVertex(CardModel& model, const VertexRef& vertex, bool insertCopy);
// The vertex follows the mouse to a sheet point; the face is filled again,
// the structure is not rebuilt.
void moveVertex(CardModel& model, const VertexRef& vertex, const Point2d& to);
// Ends a vertex drag at a sheet point: near-duplicate points of the first
// loop go, the face is tessellated again and the structure rebuilt.
void dropVertex(CardModel& model, const VertexRef& vertex, const Point2d& to);
// Rounds off the corners of the first loop between two of its vertices (one
// snapshot, even when nothing changes).
void subdivideBetween(CardModel& model, const VertexRef& first, const VertexRef& second);
// Whether the reference names a point of a face that is in the design.
bool isValidVertex(const CardModel& model, const VertexRef& vertex);
