#pragma once

struct FrameContext;

// The editing aids drawn over the card. The frame decides when each one is
// drawn; each leaves the modelview matrix and the depth test as it found
// them.

// The edit plane's grid, and in the drawing modes its handles with their
// rails and, while mirroring, the mirror plane with its handle.
void drawEditPlane(const FrameContext& frame);
// Where the mirror plane crosses the edit plane.
void drawMirrorLine(const FrameContext& frame);
// The points clicked so far, joined in order, with their mirror image.
void drawInputOutline(const FrameContext& frame);
// A ring around the grid point the next click would place (and its mirror
// twin), while the mouse is over the edit plane.
void drawPointUnderMouse(const FrameContext& frame);
// The corners the vertex tools can pick on the edit plane.
void drawVertexMarkers(const FrameContext& frame);
// Select Faces: the base and back grid, the selection box, the move handle.
void drawSelectFacesAids(const FrameContext& frame);
// The reference picture being placed: its outline and eight handles.
void drawImageFrame(const FrameContext& frame);
// The outline of the card size being chosen.
void drawSizePreview(const FrameContext& frame);
