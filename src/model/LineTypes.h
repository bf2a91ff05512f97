#pragma once

#include <cstdint>

// The kinds of line of the cutting pattern. The numbers are those every
// output shares (dialog check boxes, DXF layers, the EPS filter bits, the
// saved settings), so they never change.
enum LineType : std::int32_t { CutLine = 0, MountainLine = 1, ValleyLine = 2 };

inline constexpr int kLineTypeCount = 3;

// A set of line types: line type t is in it when bit (1 << t) is set.
constexpr unsigned lineFilterBit(LineType type)
{
    return 1u << static_cast<unsigned>(type);
}
inline constexpr unsigned kAllLineTypes =
    lineFilterBit(CutLine) | lineFilterBit(MountainLine) | lineFilterBit(ValleyLine);

// The set of the chosen line types.
constexpr unsigned lineFilterFor(bool cut, bool mountain, bool valley)
{
    return (cut ? lineFilterBit(CutLine) : 0u) | (mountain ? lineFilterBit(MountainLine) : 0u) |
        (valley ? lineFilterBit(ValleyLine) : 0u);
}
