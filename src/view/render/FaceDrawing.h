#pragma once

struct FrameContext;

// The card's faces placed for the opening angle, vertical ones first, then
// horizontal ones, each over its reference picture when that is shown, and
// then every face's outline.
void drawFaces(const FrameContext& frame);

// The derived pieces the design check marks, over the faces in every display
// mode and at every opening angle: pieces that fall out or swing in the
// loose-piece colour, those of the picked finding in the mark colour.
void drawCheckedPieces(const FrameContext& frame);
