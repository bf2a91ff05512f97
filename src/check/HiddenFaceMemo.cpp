/*
 * Stores hidden-face decisions under a key made of a face and its surroundings. hashOf picks the
 * candidate entries, and matches confirms one bit for bit. find and remember pass both of these to
 * the base class's lookup and store. A caller tries find before computing a decision and calls
 * remember after it, with the same Surroundings, so the key stored is the one searched for later.
 */
#include "check/HiddenFaceMemo.h"

#include "model/Face.h"

#include <algorithm>

namespace check {

using exact::bitsOf;
using exact::mix;
using exact::sameBits;

std::uint64_t HiddenFaceMemo::hashOf(const Face& face, const Surroundings& around)
{
    // The triangles follow the loops: they are compared, not hashed.
    std::uint64_t hash = exact::kHashStart;
    // Each field that matches compares also goes into the hash, except the triangles, so two keys
    // that match always hash alike.
    mix(hash, static_cast<std::uint64_t>(face.kind));
    mix(hash, bitsOf(face.offset));
    mix(hash, static_cast<std::uint64_t>(around.cardWidth));
    mix(hash, static_cast<std::uint64_t>(around.cardHeight));
    mix(hash, bitsOf(around.width));
    exact::mixLoops(hash, face.loops);
    exact::mixLoops(hash, around.near);
    return hash;
}

bool HiddenFaceMemo::matches(const Entry& entry, const Face& face, const Surroundings& around)
{
    const auto sameTriangle = [](const Triangle& s, const Triangle& t) {
        return sameBits(s.a, t.a) && sameBits(s.b, t.b) && sameBits(s.c, t.c);
    };
    // Cheap scalar comparisons come first, so most mismatches return before the loop and triangle
    // walks. std::equal over both ranges also fails when the triangle counts differ.
    return entry.kind == face.kind && sameBits(entry.offset, face.offset) && entry.cardWidth == around.cardWidth &&
           entry.cardHeight == around.cardHeight && sameBits(entry.width, around.width) &&
           entry.loops.matches(face.loops) &&
           std::equal(entry.triangles.begin(), entry.triangles.end(), face.triangles.begin(), face.triangles.end(),
                      sameTriangle) &&
           entry.near.matches(around.near);
}

std::optional<bool> HiddenFaceMemo::find(const Face& face, const Surroundings& around)
{
    const Entry* entry = LastCheckResults::find(hashOf(face, around),
                                                [&](const Entry& e) { return matches(e, face, around); });
    return entry ? std::optional<bool>(entry->hidden) : std::nullopt;
}

void HiddenFaceMemo::remember(const Face& face, const Surroundings& around, bool hidden)
{
    LastCheckResults::remember(hashOf(face, around),
                               Entry{face.kind, face.offset, around.cardWidth, around.cardHeight, around.width,
                                     exact::KeptLoops::of(face.loops), face.triangles,
                                     exact::KeptLoops::of(around.near), hidden});
}

} // namespace check
