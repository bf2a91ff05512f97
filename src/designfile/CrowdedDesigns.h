#pragma once

#include <QString>

#include <cstddef>
#include <optional>

class CardModel;

namespace designfile {

// Faces packed closer than any card can be drawn (the finest grid is
// 0.01 mm): copies of a face a nanometre apart, slivers a nanometre wide,
// planes a nanometre apart. Each such face leaves the clipper points a
// nanometre from those of the faces before it, so the pieces grow by every
// face and each face is clipped against all that came before: thousands of
// them take minutes. Designs the program makes have none of this.

// Points a tenth of a micrometre or less from another point (and not on the
// same point of the clipper's grid).
inline constexpr double kCrowdedWithinMm = 1e-4;
inline constexpr std::size_t kMaxCrowdedPoints = 1000;
// Distinct planes of one kind within 0.01 mm of each other.
inline constexpr double kPlanesApartMm = 0.01;
inline constexpr std::size_t kMaxPlanesTogether = 100;

// Sides of thin faces (slivers and strips, less wide than a hundredth of
// their length) that one line crosses. The clipper sweeps a clip along one
// axis and keeps every side it is passing in a list it walks at every
// corner: a fan of slivers from one corner has all their sides beside each
// other, and every face clipped against the pieces before it walks them
// all, again and again; strips crossing by the thousand cut the sheet into a
// million pieces. A design is refused when some line along the fold and
// some line across it each cross more sides of thin faces than this (the
// sides of a comb's teeth cross lines one way only, and are clipped the
// other way). Faces of a usual width merge where they overlap and are not
// counted.
inline constexpr std::size_t kMaxThinSidesAcross = 512;
// Thin: area below the square of the perimeter over this.
inline constexpr double kThinFace = 400.0;

// Why the design is too crowded; nothing when it is not.
std::optional<QString> designTooCrowded(const CardModel& model);

} // namespace designfile
