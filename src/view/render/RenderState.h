#pragma once

// The GL state every frame relies on, set once per rendering context.
void setUpRenderingState();

// Texture sampling of the reference pictures: clamped, nearest texel, the
// texel replacing the polygon colour. Outside the picture the border shows.
void setUpTextureSampling();
