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
// The clipper sweeps a face from bottom to top, and every low point of an
// outline (where it turns from falling to rising) starts a bound it keeps
// and searches while the sweep goes on: an outline of many low points, a
// zig-zag of nanometre teeth, costs the square of their number. A traced
// outline or a letter has a few dozen.
inline constexpr std::size_t kMaxLowPointsInFace = 5000;
// A design within the bounds above takes some 16 MB; a file many times that
// size is not read into memory at all.
inline constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

// Why the design read into `model` is beyond the bounds; nothing when it is
// within them.
std::optional<QString> designBeyondLimits(const CardModel& model, const StoredImages& images);

// The points of a design counted against the bounds above as it is read, so
// that a file of millions of empty loops or faces is refused before they are
// all in memory. An empty loop, and a face without loops, count as one point
// each: they cost memory and work like one.
class DesignTally {
public:
    // Each returns why the design is beyond the bounds, once it is.
    std::optional<QString> startFace();
    std::optional<QString> addLoop(std::size_t points);

private:
    std::optional<QString> checked() const;

    std::size_t inFace_ = 0;
    std::size_t inDesign_ = 0;
    bool faceHasLoops_ = false;
};

} // namespace designfile
