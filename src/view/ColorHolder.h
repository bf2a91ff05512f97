#pragma once

#include <array>
#include <cstdint>

// Colours are 32-bit values with red in the lowest byte, green in the
// second and blue in the third (the way they are stored in the settings).
using ColorValue = std::uint32_t;

constexpr ColorValue makeColor(int r, int g, int b)
{
    return static_cast<ColorValue>(r) | static_cast<ColorValue>(g) << 8 | static_cast<ColorValue>(b) << 16;
}
constexpr int redOf(ColorValue c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(ColorValue c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(ColorValue c) { return static_cast<int>((c >> 16) & 0xFF); }

// Indices of the colour table by what they paint.
namespace colors {
enum Index : int {
    VerticalFaces = 0,
    HorizontalFaces = 1,
    PreviewOutlines = 2,
    VerticalGrid = 3,
    HorizontalGrid = 4,
    FacesInEditPlane = 7,
    EdgesInEditPlane = 8,
    SelectedFaces = 9,
    DrawnOutline = 10,
    DrawnOpening = 11,
    BackgroundTop = 12,
    BackgroundBottom = 13,
    StructureOutlines = 14,
    SelectionBox = 15,
};
inline constexpr int kCount = 16;

// The design check's colours stand apart from the table: the table is what
// the user chooses and the settings keep, sixteen entries that other
// versions read too, while these must stay distinct from whatever is chosen
// there for the check's marks to be seen.
// Pieces that fall out or swing: the card will not hold them where drawn.
inline constexpr ColorValue kLoosePiece = makeColor(255, 140, 0);
// The pieces of the finding picked in the Design Check panel.
inline constexpr ColorValue kMarkedPiece = makeColor(230, 0, 230);
} // namespace colors

// The colour table of the 3-D view with its fixed defaults.
class CColorHolder {
public:
    CColorHolder();

    ColorValue get(int index) const;
    static ColorValue getDefault(int index);
    void set(int index, ColorValue color);
    void resetToDefaults();

    // The drawing colour of an index as red, green and blue from 0 to 1.
    // Vertical faces take on the horizontal faces' colour as the card moves
    // away from standing open at 80..100 degrees.
    std::array<double, 3> drawingColor(int index, int openingAngle) const;

private:
    std::array<ColorValue, colors::kCount> table_;
};
