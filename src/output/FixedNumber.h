#pragma once

#include <string>

// A number as the pattern files write it: fixed notation, six digits after a
// "." whatever the process locale (the text of "%f" in the C locale).
std::string fixedNumber(double value);
// The same number written onto the end of `text`.
void appendFixedNumber(std::string& text, double value);
// Two such numbers, "x y", written onto the end of `text`.
void appendFixedPoint(std::string& text, double x, double y);
