/*
 * Keeps the user's sixteen colours, starting from fixed defaults and resettable to them, and
 * derives drawing colours from them.
 */
#include "view/ColorHolder.h"

#include <cmath>

namespace {

// One default per index in index order, the indices the enum leaves unnamed included.
constexpr std::array<ColorValue, colors::kCount> kDefaults = {
    makeColor(255, 255, 255), makeColor(200, 200, 200), makeColor(0, 0, 0),       makeColor(0, 0, 128),
    makeColor(0, 128, 0),     makeColor(255, 255, 255), makeColor(96, 96, 96),    makeColor(255, 200, 200),
    makeColor(255, 0, 0),     makeColor(255, 80, 80),   makeColor(255, 0, 0),     makeColor(255, 255, 0),
    makeColor(255, 255, 255), makeColor(192, 192, 192), makeColor(255, 190, 0),   makeColor(255, 0, 0),
};

bool validIndex(int index)
{
    return index >= 0 && index < colors::kCount;
}

} // namespace

CColorHolder::CColorHolder() : table_(kDefaults) {}

ColorValue CColorHolder::get(int index) const
{
    // An index outside the table reads as 0, black.
    return validIndex(index) ? table_[static_cast<std::size_t>(index)] : 0;
}

ColorValue CColorHolder::getDefault(int index)
{
    return validIndex(index) ? kDefaults[static_cast<std::size_t>(index)] : 0;
}

void CColorHolder::set(int index, ColorValue color)
{
    // The top byte is dropped, keeping red, green and blue only; an invalid index changes nothing.
    if (validIndex(index))
        table_[static_cast<std::size_t>(index)] = color & 0x00FFFFFF;
}

void CColorHolder::resetToDefaults()
{
    table_ = kDefaults;
}

std::array<double, 3> CColorHolder::drawingColor(int index, int openingAngle) const
{
    const ColorValue c = get(index);
    // Outside 80..100 degrees the vertical colour blends toward the horizontal one by the sine of
    // the angle: at 30 degrees each gives half, at 0 only the horizontal colour shows.
    if (index != colors::VerticalFaces || (openingAngle >= 80 && openingAngle <= 100))
        return {redOf(c) / 255.0, greenOf(c) / 255.0, blueOf(c) / 255.0};
    const ColorValue h = get(colors::HorizontalFaces);
    const double s = std::sin(openingAngle * 3.14159265358979 / 180);
    return {(redOf(h) * (1 - s) + redOf(c) * s) / 255.0, (greenOf(h) * (1 - s) + greenOf(c) * s) / 255.0,
            (blueOf(h) * (1 - s) + blueOf(c) * s) / 255.0};
}
