#include "model/ReferenceImage.h"

#include "model/PlainFileReading.h"
#include "model/UserInterface.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <array>

namespace {

// The largest picture file read. Photographs and scans of cards take some
// megabytes; a file beyond this is no tracing picture.
constexpr qint64 kMaxPictureFileBytes = 256LL * 1024 * 1024;

// The first power of two from 64 up to 32768 that holds n pixels; 0 when
// n is larger still.
int powerOfTwoFor(int n)
{
    for (int side = 64; side <= 32768; side *= 2) {
        if (side >= n)
            return side;
    }
    return 0;
}

// Side of the square texture for a picture of w by h pixels.
int textureSide(int w, int h)
{
    const int side = std::max(powerOfTwoFor(w), powerOfTwoFor(h));
    if (side == 0)
        return 64;
    return std::min(side, 1024);
}

// Nearest-neighbour resampling into the square texture, rows turned upside
// down (row 0 is the bottom of the picture), with a white border.
std::unique_ptr<PixelBlock> resample(const QImage& picture)
{
    const std::int64_t w = picture.width();
    const std::int64_t h = picture.height();
    const int n = textureSide(picture.width(), picture.height());
    auto block = std::make_unique<PixelBlock>();
    block->width = n;
    block->height = n;
    block->rgb.assign(static_cast<std::size_t>(n) * n * 3, 255);
    for (int i = 1; i < n - 1; ++i) {
        const auto* source = picture.constScanLine(static_cast<int>(h * (n - 1 - i) / n));
        std::uint8_t* target = block->rgb.data() + static_cast<std::size_t>(i) * n * 3;
        for (int j = 1; j < n - 1; ++j) {
            const auto* sample = source + (j * w / n) * 3;
            std::copy(sample, sample + 3, target + j * 3);
        }
    }
    return block;
}

} // namespace

bool ReferenceImage::load(const QString& file, UserInterface& ui)
{
    const QFileInfo info(file);
    if (!info.exists()) {
        ui.showMessage(strings::text(strings::ImageFileNotFound) + QStringLiteral("\n") + file);
        return false;
    }
    // Only a plain file is read: a design naming a pipe or a device would
    // otherwise wait on it for ever. The picture is decoded from the bytes
    // read, so the decoder never touches the path itself.
    QString reason;
    QImage decoded;
    if (const std::optional<QByteArray> bytes = readPlainFile(file, kMaxPictureFileBytes, reason)) {
        QBuffer buffer;
        buffer.setData(*bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        decoded = reader.read();
        if (decoded.isNull())
            reason = reader.errorString();
    }
    if (decoded.isNull()) {
        ui.showMessage(QCoreApplication::translate("ReferenceImage", "Error: Unable to read the picture in this file.\n") +
                       fileFailure(file, reason));
        return false;
    }
    const QImage picture = decoded.convertToFormat(QImage::Format_RGB888);
    if (picture.isNull()) {
        ui.showMessage(QCoreApplication::translate("ReferenceImage", "Error: memory allocation failed."));
        return false;
    }

    path = file;
    sourceWidth = picture.width();
    sourceHeight = picture.height();
    pixels = resample(picture);
    return true;
}

void ReferenceImage::setBorderColour(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    if (!pixels)
        return;
    const int n = pixels->width;
    const int last = pixels->height - 1;
    const std::array<std::uint8_t, 3> colour{r, g, b};
    auto paint = [&](int row, int column) {
        std::copy(colour.begin(), colour.end(),
                  pixels->rgb.begin() + (static_cast<std::ptrdiff_t>(row) * n + column) * 3);
    };
    for (int column = 0; column < n; ++column) {
        paint(0, column);
        paint(last, column);
    }
    for (int row = 0; row <= last; ++row) {
        paint(row, 0);
        paint(row, n - 1);
    }
}

TextureCoordinate textureCoordinate(const Point3d& p, ImageSide side, const ReferenceImage& image)
{
    // A picture squeezed to no width or height covers no point at all.
    constexpr double outside = -1.0;
    TextureCoordinate result{outside, outside};
    if (image.width != 0.0) {
        const double across = (p.x - image.x) / image.width;
        result.s = side == ImageSide::Front ? across + 0.5 : 0.5 - across;
    }
    if (image.height != 0.0) {
        const double along = side == ImageSide::Front ? p.z : p.y;
        result.t = (along - image.y) / image.height;
    }
    return result;
}
