#pragma once

#include "view/OverlayMarks.h"

#include <optional>

class Camera;
struct ViewFrame;
struct Workspace;

// Draws one complete frame of the card into the current GL context, whose
// framebuffer is `pixelWidth` x `pixelHeight` device pixels. Returns the
// matrices and viewport the card was drawn with; none when only the
// background was drawn (no card, or no client area).
std::optional<ViewFrame> drawFrame(const Workspace& ws, Camera& camera, const OverlayMarks& marks,
                                   int pixelWidth, int pixelHeight);
