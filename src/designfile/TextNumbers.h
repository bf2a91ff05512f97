#pragma once

#include <cstdint>
#include <string_view>

// Numbers of the text design files. A word's number is its leading numeric
// part, 0 when it has none (so "12mm" is 12 and "abc" is 0), and the decimal
// point is always "." whatever the user's locale.
namespace designfile {

// Optional sign and decimal digits; values beyond 32 bits saturate.
std::int32_t leadingInt(std::string_view word);

// Optional sign, digits with an optional "." and exponent, or inf/nan.
// A value too large for a double gives an infinity, one too small 0.
double leadingDouble(std::string_view word);

} // namespace designfile
