#pragma once

#include <QString>

#include <cstddef>
#include <optional>

class CardModel;

namespace designfile {

struct StoredImages;

// Bounds no real card comes near, however it was made (the program's cards
// are at most 20 cm a side on grids down to 0.2 mm; text shapes and traced
// outlines have some thousands of points). A design file beyond them is
// refused rather than read into work without end.
inline constexpr std::size_t kMaxPointsInFace = 100000;
inline constexpr std::size_t kMaxPointsInDesign = 1000000;
inline constexpr double kMaxCoordinateMm = 10000.0;  // 10 m: card sides, points, offsets, pictures
inline constexpr double kMinGridMm = 0.01;
// A design within the bounds above takes some 16 MB; a file many times that
// size is not read into memory at all.
inline constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

// Why the design read into `model` is beyond the bounds; nothing when it is
// within them.
std::optional<QString> designBeyondLimits(const CardModel& model, const StoredImages& images);

} // namespace designfile
