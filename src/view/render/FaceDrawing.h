#pragma once

class CardModel;
struct AppState;
struct FrameContext;

// The card's faces placed for the opening angle, vertical ones first, then
// horizontal ones, each over its reference picture when that is shown, and
// then every face's outline.
void drawFaces(const FrameContext& frame);

// The derived pieces the design check marks, over the faces in every display
// mode and at every opening angle: pieces that fall out or swing in the
// loose-piece colour, those of the picked finding in the mark colour; where
// faces stand in front of a picked piece, they are drawn see-through.
void drawCheckedPieces(const FrameContext& frame);
// Whether the frame can show the marks at all: the internal structure shows
// the design faces, which a move may have taken away from the pieces last
// derived, and marks would stand where the faces were.
bool showsCheckedPieces(const AppState& app, const CardModel& model);
