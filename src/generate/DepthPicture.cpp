/*
 * Reads a depth picture by reading the file's bytes under a size limit and decoding them from
 * memory. The image is then brought to premultiplied ARGB and turned into one gray level per
 * pixel, inverted on request. A picture of a single level is refused. pictureRefusal turns the
 * failure recorded in the reading into a translated message for the user.
 */
#include "generate/DepthPicture.h"

#include "model/PlainFileReading.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace generate {

namespace {

// 256 MiB, 268,435,456 bytes; a larger file is not read.
constexpr qint64 kMaxPictureBytes = 256LL * 1024 * 1024;

// The picture decoded from the file's bytes, so that the decoder never
// opens the path itself.
QImage decoded(const QString& path, QString& reason)
{
    // The reason is handed to readPlainFile, so a file that is not read carries that reader's
    // explanation back to the caller.
    const std::optional<QByteArray> bytes = readPlainFile(path, kMaxPictureBytes, reason);
    if (!bytes)
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage picture = reader.read();
    // A decoding failure puts Qt's own description in the reason.
    if (picture.isNull())
        reason = reader.errorString();
    return picture;
}

} // namespace

PictureReading readDepthPicture(const QString& path, bool invert)
{
    PictureReading reading;
    // Converting a null image gives a null image, so a file not read and one not decoded both end
    // up here. Premultiplying keeps every colour channel no larger than alpha.
    const QImage picture = decoded(path, reading.reason).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        reading.failure = PictureFailure::Unreadable;
        return reading;
    }
    DepthPicture& depth = reading.picture;
    depth.columns = picture.width();
    depth.rows = picture.height();
    depth.levels.resize(static_cast<std::size_t>(depth.columns) * static_cast<std::size_t>(depth.rows));
    auto level = depth.levels.begin();
    for (int row = 0; row < depth.rows; ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        for (int column = 0; column < depth.columns; ++column) {
            // Premultiplied, a transparent pixel is black; inverted against
            // its own opacity it stays so.
            const QRgb pixel = pixels[column];
            // qGray weighs red, green and blue 11, 16 and 5 out of 32. Since none of them exceeds
            // alpha after premultiplying, alpha minus gray is never negative. Inverted, opaque
            // white gives 0 and opaque black gives 255, and a pixel of alpha 128 and gray 40 gives
            // 88.
            const int gray = qGray(pixel);
            *level++ = static_cast<std::uint8_t>(invert ? qAlpha(pixel) - gray : gray);
        }
    }
    const auto [lowest, highest] = std::minmax_element(depth.levels.begin(), depth.levels.end());
    // A non-null picture has at least one pixel, so the range is never empty here. The levels are
    // cleared so that no picture travels with the failure.
    if (*lowest == *highest) {
        reading.failure = PictureFailure::OneColour;
        reading.picture = {};
    }
    return reading;
}

QString pictureRefusal(const QString& path, const PictureReading& reading)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (reading.failure) {
    case PictureFailure::None:
        // With no failure the message is empty.
        break;
    case PictureFailure::Unreadable:
        return QCoreApplication::translate("GeneratedDesign", "Cannot read the depth picture %1: %2")
            .arg(file, reading.reason);
    case PictureFailure::OneColour:
        return QCoreApplication::translate(
                   "GeneratedDesign",
                   "The depth picture %1 is all of one colour: it shows no relief to make a card of.")
            .arg(file);
    }
    return {};
}

} // namespace generate
