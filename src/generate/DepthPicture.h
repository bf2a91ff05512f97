#pragma once

// Depth pictures: a grayscale picture of a relief seen from the front, the
// brightest parts nearest the viewer.

#include <QString>

#include <cstdint>
#include <vector>

namespace generate {

// How near the viewer each pixel stands, from 0 (at the back: nothing
// there) to 255 (the depth white stands for), row 0 at the top.
struct DepthPicture {
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> levels;  // row after row

    std::uint8_t level(int column, int row) const
    {
        return levels[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(column)];
    }
};

enum class PictureFailure {
    None,
    Unreadable,  // not a plain file, or no picture Qt can decode (`reason` says why)
    OneColour,   // every pixel alike: no relief to make a card of
};

struct PictureReading {
    DepthPicture picture;
    PictureFailure failure = PictureFailure::None;
    QString reason;
};

// The picture at `path` in levels of gray; transparent parts count as black
// (nothing there). With `invert` black stands nearest instead, transparent
// parts still at the back.
PictureReading readDepthPicture(const QString& path, bool invert);

// The refusal for the user when the picture was not read, naming the file.
QString pictureRefusal(const QString& path, const PictureReading& reading);

} // namespace generate
