#include "output/PatternBitmap.h"

#include "model/CardModel.h"
#include "model/WorkProgress.h"
#include "pattern/EdgeDataHolder.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

void putLittleEndian(QByteArray& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A device position in whole units, cut toward zero. A line far off the
// device is held at a bound that keeps the conversion defined; it is not
// seen either way.
int deviceUnit(double position)
{
    constexpr double kFarOff = 1e9;
    return static_cast<int>(std::clamp(position, -kFarOff, kFarOff));
}

// The painter's pen and hints as they were before, given back when the
// drawing ends, a stop included.
class SavedPainterState {
public:
    explicit SavedPainterState(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~SavedPainterState() { painter_.restore(); }
    SavedPainterState(const SavedPainterState&) = delete;
    SavedPainterState& operator=(const SavedPainterState&) = delete;

private:
    QPainter& painter_;
};

} // namespace

void drawPattern(QPainter& painter, const CardModel& model, double ox, double oy, double sx, double sy, double k,
                 const PatternLines& lines, const LinePens& pens)
{
    double x0 = (model.cardWidth / 2) * k + ox;
    const double y0 = model.cardHeight * k + oy;
    // Mirrored on the device, so that the pixels match those of the pattern
    // drawn the right way round, mirror for mirror.
    if (lines.mirror) {
        x0 = -x0;
        sx = -sx;
    }

    CEdgeDataHolder holder;
    holder.collectFromModel(model, {lines.lineFilter, false});

    // Device positions are whole units, truncated toward zero, so the lines
    // land on the same pixels on every device.
    auto deviceX = [&](double x) { return deviceUnit(((x * k + x0) / 10) * sx); };
    auto deviceY = [&](double y) { return deviceUnit(((y0 - y * k) / 10) * sy); };

    const SavedPainterState saved(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Stopped part way, the device holds part of the pattern: every caller
    // draws on something it throws away then, or keeps the stop away (a
    // printer's page).
    std::size_t drawn = 0;
    for (const auto& s : holder.segments()) {
        painter.setPen(pens.of(s->lineType));
        painter.drawLine(QPoint(deviceX(s->x1), deviceY(s->y1)), QPoint(deviceX(s->x2), deviceY(s->y2)));
        reportProgressEvery(kSmallStepsPerReport, WorkStage::WritingOutput, ++drawn, holder.segments().size());
    }
}

std::optional<QSize> patternBitmapSize(const CardModel& model, int width)
{
    // A card without size, or a width that leaves no room inside the
    // border, has no picture (and would divide by zero below).
    if (model.cardWidth <= 0 || model.cardHeight <= 0 || width <= 20)
        return std::nullopt;
    // In 64 bits: a tall, narrow card makes this product large.
    const qint64 height = (2LL * model.cardHeight * (width - 20)) / model.cardWidth + 20;
    return QSize(width, static_cast<int>(std::min<qint64>(height, std::numeric_limits<int>::max())));
}

bool isMakeableBitmap(QSize size)
{
    const qint64 width = size.width();
    const qint64 height = size.height();
    return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           4 * width * height <= kMaxBitmapBytes;
}

QString bitmapTooLargeMessage(QSize size)
{
    return QCoreApplication::translate("PatternBitmap",
                                       "The bitmap of this card would be %1 x %2 pixels, more than can be made "
                                       "(at most %3 pixels a side and %4 MB). Please choose a smaller width.")
        .arg(size.width())
        .arg(size.height())
        .arg(kMaxBitmapSide)
        .arg(kMaxBitmapBytes / (1024 * 1024));
}

QImage makePatternBitmap(const CardModel& model, int width, const PatternLines& lines)
{
    const std::optional<QSize> size = patternBitmapSize(model, width);
    if (!size || !isMakeableBitmap(*size))
        return {};
    const double pixelsPerCm = static_cast<double>(width - 20) / model.cardWidth * 10;
    const double borderMm = 10 / pixelsPerCm * 10;  // comes out as 10 pixels

    QImage image(*size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPattern(painter, model, borderMm, borderMm, pixelsPerCm, pixelsPerCm, 1.0, lines, bitmapLinePens());
    painter.end();
    return image;
}

QByteArray bmpFileBytes(const QImage& image)
{
    // The header's 32-bit sizes hold any bitmap that can be made.
    if (image.isNull() || !isMakeableBitmap(image.size()))
        return {};
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t width = static_cast<std::uint32_t>(pixels.width());
    const std::uint32_t height = static_cast<std::uint32_t>(pixels.height());
    constexpr std::uint32_t kHeaderSize = 14 + 40;  // no colour table at 32 bits
    const std::uint32_t imageSize = static_cast<std::uint32_t>(4LL * width * height);

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(kHeaderSize + imageSize));
    bytes.append("BM", 2);
    putLittleEndian(bytes, kHeaderSize + imageSize, 4);  // file size
    putLittleEndian(bytes, 0, 2);                        // reserved
    putLittleEndian(bytes, 0, 2);
    putLittleEndian(bytes, kHeaderSize, 4);  // offset of the pixels
    putLittleEndian(bytes, 40, 4);           // info header size
    putLittleEndian(bytes, width, 4);
    putLittleEndian(bytes, height, 4);  // positive: rows run bottom-up
    putLittleEndian(bytes, 1, 2);       // planes
    putLittleEndian(bytes, 32, 2);      // bits per pixel
    putLittleEndian(bytes, 0, 4);       // no compression
    putLittleEndian(bytes, imageSize, 4);
    putLittleEndian(bytes, 0, 4);  // resolution
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, 0, 4);  // colours used
    putLittleEndian(bytes, 0, 4);  // important colours

    // Blue, green, red and a zero byte per pixel; a 32-bit row needs no padding.
    bytes.resize(static_cast<qsizetype>(kHeaderSize + imageSize));
    auto* out = reinterpret_cast<unsigned char*>(bytes.data()) + kHeaderSize;
    const auto rows = static_cast<std::size_t>(pixels.height());
    for (int row = pixels.height() - 1; row >= 0; --row) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
        for (int column = 0; column < pixels.width(); ++column) {
            const QRgb rgb = line[column];
            *out++ = static_cast<unsigned char>(qBlue(rgb));
            *out++ = static_cast<unsigned char>(qGreen(rgb));
            *out++ = static_cast<unsigned char>(qRed(rgb));
            *out++ = 0;
        }
        // Stopped here, the bytes are dropped before any file is touched.
        reportProgressEvery(kSmallStepsPerReport, WorkStage::WritingOutput, rows - static_cast<std::size_t>(row),
                            rows);
    }
    return bytes;
}

PatternBytes bmpPatternFile(const PatternInput& input)
{
    const QByteArray bytes = bmpFileBytes(makePatternBitmap(input.model(), input.answers().bitmapWidth, input.lines()));
    if (bytes.isEmpty())
        throw PatternNotMade(QCoreApplication::translate("PatternBitmap", "there is no bitmap of the pattern to write"));
    return bytes;
}
