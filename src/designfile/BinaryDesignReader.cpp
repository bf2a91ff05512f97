// Reader of the version-4 design file: four text lines, then little-endian
// binary records. Every count and length is checked against the bytes that
// are left before anything is allocated for it, so a truncated or damaged
// file is refused instead of being read past its end.

#include "designfile/DesignLimits.h"
#include "designfile/DesignReading.h"

#include "designfile/ByteOrder.h"
#include "designfile/DesignFormat.h"

#include <cmath>
#include <optional>

namespace designfile {
namespace {

class BinaryDesignReader {
public:
    BinaryDesignReader(std::string_view body, CardModel& model, StoredImages& images)
        : bytes_(body), model_(model), images_(images)
    {
    }

    bool read()
    {
        std::int32_t width = 0;
        std::int32_t height = 0;
        double grid = 0.0;
        if (!readInt(width) || !readInt(height) || !readNumber(grid))
            return false;
        if (width <= 0 || height <= 0 || !isUsableGrid(grid))
            return fail(QT_TRANSLATE_NOOP("DesignFile", "the card size or the grid is damaged"));
        model_.cardWidth = width;
        model_.cardHeight = height;
        model_.setGridSize(grid);

        if (!readImage(images_.front) || !readImage(images_.top))
            return false;

        std::int32_t faceCount = 0;
        if (!readCount(faceCount, kMinFaceRecordSize))
            return false;
        for (std::int32_t i = 0; i < faceCount; ++i) {
            if (!readFace())
                return false;
        }
        return true;
    }

private:
    // A count that cannot be negative and whose records, each at least
    // `recordSize` bytes, must fit into what is left of the file.
    bool readCount(std::int32_t& count, std::size_t recordSize)
    {
        if (!readInt(count))
            return false;
        if (count < 0 || static_cast<std::size_t>(count) > bytes_.remaining() / recordSize)
            return fail(QT_TRANSLATE_NOOP("DesignFile", "a count does not fit the rest of the file (it is cut short or damaged)"));
        return true;
    }

    bool readInt(std::int32_t& value)
    {
        return bytes_.readInt32(value) || fail(ReadFailure::kEndsEarly);
    }

    // Coordinates, offsets and sizes are finite in every file this program
    // writes; anything else is damage that would poison the geometry.
    bool readNumber(double& value)
    {
        if (!bytes_.readDouble(value))
            return fail(ReadFailure::kEndsEarly);
        return std::isfinite(value) || fail(QT_TRANSLATE_NOOP("DesignFile", "a number is damaged"));
    }

    bool readImage(StoredImage& image)
    {
        std::int32_t present = 0;
        if (!readInt(present))
            return false;
        if (present == 0)
            return true;
        std::int32_t pathLength = 0;
        std::string_view path;
        if (!readNumber(image.x) || !readNumber(image.y) || !readNumber(image.width) ||
            !readNumber(image.height) || !readInt(pathLength))
            return false;
        if (pathLength < 0 || pathLength > kMaxStoredPathBytes)
            return fail(QT_TRANSLATE_NOOP("DesignFile", "the path of a reference picture is damaged"));
        if (!bytes_.readBytes(static_cast<std::size_t>(pathLength), path))
            return fail(ReadFailure::kEndsEarly);
        image.path = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
        image.present = true;
        return true;
    }

    bool readFace()
    {
        std::int32_t kind = 0;
        double offset = 0.0;
        std::int32_t loopCount = 0;
        if (!readInt(kind) || !readNumber(offset) || !readCount(loopCount, kMinLoopRecordSize))
            return false;
        if (!withinBounds(tally_.startFace()))
            return false;
        auto face = std::make_unique<Face>(kind == 1 ? PlaneKind::Horizontal : PlaneKind::Vertical, offset);
        for (std::int32_t i = 0; i < loopCount; ++i) {
            std::int32_t hole = 0;
            std::int32_t pointCount = 0;
            if (!readInt(hole) || !readCount(pointCount, kPointRecordSize))
                return false;
            if (!withinBounds(tally_.addLoop(static_cast<std::size_t>(pointCount))))
                return false;
            std::vector<Point2d> points(static_cast<std::size_t>(pointCount));
            for (Point2d& p : points) {
                if (!readNumber(p.x) || !readNumber(p.y))
                    return false;
            }
            face->loops.add(std::move(points), hole == 1);
        }
        baseSheet_.apply(*face);
        model_.designFaces.push_back(std::move(face));
        return true;
    }

public:
    ReadFailure failure;

private:
    bool fail(const char* reason) { return failure.fail(reason); }
    bool withinBounds(const std::optional<QString>& beyond) { return failure.withinBounds(beyond); }

    LittleEndianReader bytes_;
    CardModel& model_;
    StoredImages& images_;
    BaseSheetRule baseSheet_;
    DesignTally tally_;
};

// The binary records start after the four header lines, whatever those
// lines say; nothing when the file ends before them.
std::optional<std::string_view> binaryPart(std::string_view file)
{
    std::size_t position = 0;
    for (int line = 0; line < kHeaderLineCount; ++line) {
        const std::size_t feed = file.find('\n', position);
        if (feed == std::string_view::npos)
            return std::nullopt;
        position = feed + 1;
    }
    return file.substr(position);
}

} // namespace

bool readBinaryDesign(std::string_view file, CardModel& model, StoredImages& images, QString& failure)
{
    const auto body = binaryPart(file);
    if (!body) {
        failure = QCoreApplication::translate("DesignFile", "the file ends inside its header");
        return false;
    }
    BinaryDesignReader reader(*body, model, images);
    if (reader.read())
        return true;
    failure = reader.failure.reason;
    return false;
}

} // namespace designfile
