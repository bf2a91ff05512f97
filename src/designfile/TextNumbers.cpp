/*
 * Turns the leading numeric part of a word into a 32-bit integer or a double, with "." as the
 * decimal point whatever the locale. Both functions split off one sign first through takeSign, and
 * then work on the magnitude.
 */
#include "designfile/TextNumbers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace designfile {
namespace {

// Splits off a leading "+" or "-"; true when the number is negative.
bool takeSign(std::string_view& word)
{
    // An empty word is not negative and loses nothing.
    if (word.empty())
        return false;
    const bool negative = word.front() == '-';
    if (negative || word.front() == '+')
        word.remove_prefix(1);
    return negative;
}

} // namespace

std::int32_t leadingInt(std::string_view word)
{
    const bool negative = takeSign(word);
    // The limit is 2^31. Capping the magnitude there keeps a long run of digits from overflowing,
    // and -2^31 is exactly the smallest int32. For example, "-99999999999" gives -2147483648,
    // while "99999999999" is clamped to 2147483647.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t magnitude = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            break;
        magnitude = std::min<std::int64_t>(magnitude * 10 + (c - '0'), limit);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

double leadingDouble(std::string_view word)
{
    const bool negative = takeSign(word);
    // A second sign ("+-1") is no number at all.
    if (!word.empty() && (word.front() == '+' || word.front() == '-'))
        return 0.0;
    double value = 0.0;
    const char* const end = word.data() + word.size();
    // The general format also takes "inf" and "nan". It takes no leading "+", which is why the
    // sign was split off first.
    const auto [stop, error] = std::from_chars(word.data(), end, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // The matched text holds an exponent; a negative one means underflow.
        const std::string_view matched(word.data(), static_cast<std::size_t>(stop - word.data()));
        const auto e = matched.find_first_of("eE");
        // The exponent's sign tells the two cases apart: "1e-999" gives 0 and "1e999" gives
        // infinity.
        const bool underflow = e != std::string_view::npos && e + 1 < matched.size() && matched[e + 1] == '-';
        value = underflow ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (error != std::errc()) {
        // A word with no number, such as "abc" or ".", gives 0.
        value = 0.0;
    }
    return negative ? -value : value;
}

} // namespace designfile
