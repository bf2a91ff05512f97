#include "output/FixedNumber.h"

#include <charconv>

std::string fixedNumber(double value)
{
    std::string text;
    appendFixedNumber(text, value);
    return text;
}

void appendFixedNumber(std::string& text, double value)
{
    // Enough for the largest double in fixed notation with six decimals.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    text.append(buffer, result.ptr);
}

void appendFixedPoint(std::string& text, double x, double y)
{
    appendFixedNumber(text, x);
    text += ' ';
    appendFixedNumber(text, y);
}
