#pragma once

#include "model/ReferenceImage.h"

// Hands a reference picture to GL as the current 2-D texture and switches
// texturing on. The picture is uploaded anew each time: it can change
// between any two frames and is small.
void useReferenceTexture(const ReferenceImage& image);

// The picture's backdrop: the rectangle of the back (front picture) or of
// the base (top picture) at the design position, textured with the picture.
void drawReferenceBackdrop(const ReferenceImage& image, ImageSide side, int halfWidth, double height);
