#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// Red, green, blue samples of a picture, row after row.
struct PixelBlock {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3
};

// A picture laid over the back or the base as a tracing aid.
class ReferenceImage {
public:
    bool hasImage() const { return pixels != nullptr; }

    QString path;                        // empty when none was chosen
    std::unique_ptr<PixelBlock> pixels;  // present exactly when there is an image
    std::int32_t sourceWidth = 0;        // pixel size of the file as loaded
    std::int32_t sourceHeight = 0;
    double width = 0.0;                  // size on the card, mm
    double height = 0.0;
    double x = 0.0;                      // x of the vertical centre line, mm
    double y = 0.0;                      // lower edge: height on the back, depth on the base
};
