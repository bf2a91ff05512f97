#pragma once

struct FrameContext;

// The card's faces placed for the opening angle, vertical ones first, then
// horizontal ones, each over its reference picture when that is shown, and
// then every face's outline.
void drawFaces(const FrameContext& frame);
