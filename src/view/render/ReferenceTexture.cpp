#include "view/render/ReferenceTexture.h"

#include "view/render/GlDrawing.h"
#include "view/render/RenderState.h"

#include <array>

void useReferenceTexture(const ReferenceImage& image)
{
    const PixelBlock& block = *image.pixels;
    glEnable(GL_TEXTURE_2D);
    // The unnamed texture is the one in use; make sure nothing else is bound
    // and that it samples the way the pictures need.
    glBindTexture(GL_TEXTURE_2D, 0);
    setUpTextureSampling();
    glTexImage2D(GL_TEXTURE_2D, 0, 3, block.width, block.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 block.rgb.data());
}

void drawReferenceBackdrop(const ReferenceImage& image, ImageSide side, int halfWidth, double height)
{
    const double w = halfWidth;
    const std::array<Point3d, 4> corners =
        side == ImageSide::Front
            ? std::array<Point3d, 4>{{{-w, 0, 0}, {w, 0, 0}, {w, 0, height}, {-w, 0, height}}}
            : std::array<Point3d, 4>{{{-w, 0, 0}, {w, 0, 0}, {w, height, 0}, {-w, height, 0}}};
    glBegin(GL_POLYGON);
    for (const Point3d& p : corners) {
        const TextureCoordinate tc = textureCoordinate(p, side, image);
        glTexCoord2d(tc.s, tc.t);
        gldraw::vertex(p);
    }
    glEnd();
}
