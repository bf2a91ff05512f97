/*
 * Sets the GL state a rendering context keeps for every frame, then the texture sampling the
 * reference pictures use; setUpRenderingState ends by calling setUpTextureSampling, which can also
 * be called alone to put that sampling back.
 */
#include "view/render/RenderState.h"

#include <GL/gl.h>

void setUpRenderingState()
{
    glDisable(GL_CULL_FACE);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    // Faces step back a little so that outlines and grid lines on them win
    // the depth test.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 0.001f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Uploaded rows are read without padding, so RGB pictures of any width, whose rows need not
    // fill whole four-byte words, come through unskewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    setUpTextureSampling();
}

void setUpTextureSampling()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    const GLfloat border[4] = {1.0f, 0.0f, 0.0f, 0.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
}
