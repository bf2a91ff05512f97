#pragma once

struct FrameContext;

// The two cubes that move the edit plane, with the ticks and rails they run
// along.
void drawPlaneHandles(const FrameContext& frame);
// The cube that moves the mirror plane, the translucent plane itself and
// the ticks and rail along the base's front edge.
void drawMirrorHandle(const FrameContext& frame);
