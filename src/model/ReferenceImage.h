#pragma once

#include "model/Geometry.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class UserInterface;

// Red, green, blue samples of a picture, row after row.
struct PixelBlock {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3
};

// A picture laid over the back or the base as a tracing aid.
//
// A loaded picture is held as a square texture whose side is a power of two
// from 64 to 1024. Its first row is the bottom of the picture, and its
// outermost rows and columns are a one-pixel border that carries no picture:
// with clamped nearest sampling the border colour shows wherever a face
// reaches beyond the picture.
class ReferenceImage {
public:
    bool hasImage() const { return pixels != nullptr; }

    // Reads a BMP, JPEG or PNG file and resamples it into the texture with a
    // white border. A missing file is reported with message 188 and changes
    // nothing, not even `path`; a file that cannot be decoded is reported too
    // and leaves the earlier picture in place. The placement (`x`, `y`,
    // `width`, `height`) is the caller's business.
    bool load(const QString& file, UserInterface& ui);

    // Paints the texture's border; nothing happens without a picture.
    void setBorderColour(std::uint8_t r, std::uint8_t g, std::uint8_t b);

    QString path;                        // empty when none was chosen
    std::unique_ptr<PixelBlock> pixels;  // present exactly when there is an image
    std::int32_t sourceWidth = 0;        // pixel size of the file as loaded
    std::int32_t sourceHeight = 0;
    double width = 0.0;                  // size on the card, mm
    double height = 0.0;
    double x = 0.0;                      // x of the vertical centre line, mm
    double y = 0.0;                      // lower edge: height on the back, depth on the base
};

// Which picture: the front image lies on the back, the top image on the base.
enum class ImageSide { Front, Top };

struct TextureCoordinate {
    double s = 0.0;
    double t = 0.0;
};

// Where a model-space point falls on the picture: (0, 0) to (1, 1) covers it.
// A picture squeezed to no width (or height) covers nothing, so every point
// maps outside it, onto the border colour.
TextureCoordinate textureCoordinate(const Point3d& p, ImageSide side, const ReferenceImage& image);
