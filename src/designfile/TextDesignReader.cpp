// Reader of the all-text design files (versions 2 and 3).

#include "designfile/DesignLimits.h"
#include "designfile/DesignReading.h"

#include "designfile/TextNumbers.h"
#include "designfile/WordScanner.h"
#include "model/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace designfile {
namespace {

// Reads a text design in one pass over its words: the header sets the card size, grid and images,
// then every face keyword adds a face to the model. The base sheet rule and the tally carry state
// from one face to the next. The first failure leaves its reason in `failure`.
class TextDesignReader {
public:
    TextDesignReader(std::string_view file, CardModel& model, StoredImages& images, UserInterface& ui)
        : words_(file), model_(model), images_(images), ui_(ui)
    {
    }

    TextReadResult read()
    {
        // Failed and IsVersion4 both come back from the header unchanged. The body is read only
        // after end_header has passed its checks and set the card.
        const TextReadResult header = readHeader();
        if (header != TextReadResult::Read)
            return header;
        return readBody() ? TextReadResult::Read : TextReadResult::Failed;
    }

private:
    // Every number of the file is required: one cut off by the end of the
    // file fails the reading.
    std::optional<std::int32_t> nextInt()
    {
        // A word with no leading digits still gives 0 through leadingInt. So only the end of the
        // text fails here, never a word that is not a number.
        const auto word = words_.nextWord();
        if (!word) {
            fail(ReadFailure::kEndsEarly);
            return std::nullopt;
        }
        return leadingInt(*word);
    }

    // Coordinates and sizes must be finite: "nan" or "1e999" in a file is
    // damage that would poison the geometry, and the reading fails on it.
    std::optional<double> nextDouble()
    {
        const auto word = words_.nextWord();
        if (!word) {
            fail(ReadFailure::kEndsEarly);
            return std::nullopt;
        }
        // leadingDouble lets "nan" through and turns an exponent that is too large into an
        // infinity, so both are caught below. An exponent that is too small gives 0 and is
        // accepted.
        const double value = leadingDouble(*word);
        if (!std::isfinite(value)) {
            fail(QT_TRANSLATE_NOOP("DesignFile", "a number is damaged"));
            return std::nullopt;
        }
        return value;
    }

    TextReadResult readHeader()
    {
        std::int32_t width = 0;
        std::int32_t height = 0;
        // The grid used when the header names no initGridSize. It is checked by isUsableGrid at
        // end_header all the same.
        std::int32_t grid = 16;
        // Picks the failure message at the end of the text. A text with no header keyword at all
        // is no design file, while one that had some of them ended before end_header.
        bool headerSeen = false;
        // Words that are none of the keywords below are skipped without a word.
        while (const auto word = words_.nextWord()) {
            if (*word == "version" || *word == "width" || *word == "height" || *word == "initGridSize" ||
                *word == "imageFront" || *word == "imageTop" || *word == "end_header")
                headerSeen = true;
            if (*word == "version") {
                const auto major = nextInt();
                const auto minor = nextInt();
                if (!major || !minor)
                    return TextReadResult::Failed;
                // Only majors 2 to 4 pass. For example, "version 5 0" shows FileTooNew and leaves
                // the reason "version 5.0 is not a version this program reads".
                if (*major < 2 || *major > 4) {
                    ui_.showMessage(*major < 2 ? strings::FileTooOld : strings::FileTooNew);
                    failure.reason = QCoreApplication::translate("DesignFile", "version %1.%2 is not a version this program reads")
                                  .arg(*major)
                                  .arg(*minor);
                    return TextReadResult::Failed;
                }
                // Version 4 ends the header at once, before any card size or grid is set, and the
                // reader goes no further. A minor above 0 warns first that the file is newer.
                if (*major == 4) {
                    if (*minor > 0)
                        ui_.showMessage(strings::FileNewerPartlyRead);
                    return TextReadResult::IsVersion4;
                }
            } else if (*word == "width" || *word == "height" || *word == "initGridSize") {
                // Width, height and grid may come in any order and more than once, and the last
                // value wins. They are checked only at end_header.
                const auto value = nextInt();
                if (!value)
                    return TextReadResult::Failed;
                (*word == "width" ? width : *word == "height" ? height : grid) = *value;
            } else if (*word == "imageFront" || *word == "imageTop") {
                // imageFront fills the front image and imageTop the top one.
                if (!readImage(*word == "imageFront" ? images_.front : images_.top))
                    return TextReadResult::Failed;
            } else if (*word == "end_header") {
                // The model is left untouched until all three values pass, so a rejected header
                // changes no card setting.
                if (width <= 0 || height <= 0 || !isUsableGrid(grid)) {
                    fail(QT_TRANSLATE_NOOP("DesignFile", "the card size or the grid is damaged"));
                    return TextReadResult::Failed;
                }
                model_.cardWidth = width;
                model_.cardHeight = height;
                model_.setGridSize(grid);
                return TextReadResult::Read;
            }
        }
        // A header keyword that ends the loop early has already set its own reason and returned.
        // Only running out of words reaches this point.
        fail(headerSeen ? QT_TRANSLATE_NOOP("DesignFile", "the file ends inside its header")
                        : QT_TRANSLATE_NOOP("DesignFile", "it is not a Vornel design file"));
        return TextReadResult::Failed;
    }

    // The placement numbers, then the picture's path alone on the next line.
    bool readImage(StoredImage& image)
    {
        // The four numbers come in this order in the file: x, y, width, height.
        double* const fields[] = {&image.x, &image.y, &image.width, &image.height};
        for (double* field : fields) {
            const auto value = nextDouble();
            if (!value)
                return false;
            *field = *value;
        }
        // Anything after the fourth number on its line is dropped. The path is then the whole of
        // the next line, spaces included.
        words_.skipRestOfLine();
        const auto path = words_.nextLine();
        if (!path)
            return fail(ReadFailure::kEndsEarly);
        // The path is taken as UTF-8.
        image.path = QString::fromUtf8(path->data(), static_cast<qsizetype>(path->size()));
        image.present = true;
        return true;
    }

    bool readBody()
    {
        // Between faces, any word but "face" is skipped.
        while (const auto word = words_.nextWord()) {
            if (*word == "face" && !readFace())
                return false;
        }
        return true;
    }

    // One face: keyword groups up to and including its loops. A face cut off
    // by the end of the file before its loops is kept as far as it was read.
    bool readFace()
    {
        // The tally counts the face before it is read. A design with too many faces fails here
        // with the tally's reason.
        if (!withinBounds(tally_.startFace()))
            return false;
        // A face that names no type or t is vertical at offset 0.
        auto face = std::make_unique<Face>(PlaneKind::Vertical, 0.0);
        while (const auto word = words_.nextWord()) {
            if (*word == "type") {
                const auto kind = nextInt();
                if (!kind)
                    return false;
                // Only type 1 is horizontal; any other number, negative ones included, is
                // vertical.
                face->kind = *kind == 1 ? PlaneKind::Horizontal : PlaneKind::Vertical;
            } else if (*word == "t") {
                const auto offset = nextDouble();
                if (!offset)
                    return false;
                face->offset = *offset;
                // The base sheet rule sees the face as read so far. A "type" that comes after "t"
                // in the file is not yet set when the rule is applied.
                baseSheet_.apply(*face);
            } else if (*word == "loops") {
                if (!readLoops(*face))
                    return false;
                // A face ends with its loops. Words after them are read by readBody again, so they
                // are skipped until the next "face".
                break;
            }
        }
        // A face is kept even when the text ended before its loops or before its type and t.
        model_.designFaces.push_back(std::move(face));
        return true;
    }

    bool readLoops(Face& face)
    {
        // A loop count of zero or below reads no loops.
        const auto loopCount = nextInt();
        if (!loopCount)
            return false;
        for (std::int32_t i = 0; i < *loopCount; ++i) {
            const auto hole = nextInt();
            // The point count is read only when the hole flag was there, so a text that ends early
            // stops at the first missing number.
            const auto pointCount = hole ? nextInt() : std::nullopt;
            if (!pointCount)
                return false;
            // The points are counted before their coordinates are read, so a loop over the limit
            // fails without reading them. A negative count is counted as 0.
            if (!withinBounds(tally_.addLoop(static_cast<std::size_t>(std::max(*pointCount, 0)))))
                return false;
            std::vector<Point2d> points;
            for (std::int32_t j = 0; j < *pointCount; ++j) {
                const auto x = nextDouble();
                const auto y = x ? nextDouble() : std::nullopt;
                if (!y)
                    return false;
                points.push_back({*x, *y});
            }
            // Any nonzero hole flag marks the loop as a hole.
            face.loops.add(std::move(points), *hole != 0);
        }
        return true;
    }

public:
    // Public so that readTextDesign can copy the reason out once reading is done.
    ReadFailure failure;

private:
    bool fail(const char* reason) { return failure.fail(reason); }
    bool withinBounds(const std::optional<QString>& beyond) { return failure.withinBounds(beyond); }

    WordScanner words_;
    CardModel& model_;
    StoredImages& images_;
    UserInterface& ui_;
    BaseSheetRule baseSheet_;
    DesignTally tally_;
};

} // namespace

TextReadResult readTextDesign(std::string_view file, CardModel& model, StoredImages& images, UserInterface& ui,
                              QString& failure)
{
    TextDesignReader reader(file, model, images, ui);
    const TextReadResult result = reader.read();
    // The reason is copied whatever the result, Read included.
    failure = reader.failure.reason;
    return result;
}

} // namespace designfile
