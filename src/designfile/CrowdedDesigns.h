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

// Loops through one point. Where many loops meet at a point (a fan of
// slivers from one corner), every sliver's outline runs beside all the
// others out from it: each face clipped is swept with all of them, and the
// holes they leave in the sheet are cut again with all the others at every
// face. A star of rays drawn by hand has a few dozen.
inline constexpr std::size_t kMaxLoopsAtOnePoint = 256;

// Why the design is too crowded; nothing when it is not.
std::optional<QString> designTooCrowded(const CardModel& model);

} // namespace designfile
