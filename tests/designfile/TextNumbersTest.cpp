/*
 * Checks the two leading-number parsers used for design text: each reads the longest numeric
 * prefix of a word and gives 0 when there is none. Integers take no decimal point or exponent and
 * are clamped to the int32 range. Decimals always use a point, even where the locale uses a comma.
 * Exponents past the double range give plus or minus infinity, and tiny ones give 0.
 */
#include "designfile/TextNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using designfile::leadingDouble;
using designfile::leadingInt;

TEST(TextNumbersTest, IntegersAreTheLeadingDigits)
{
    struct Case {
        const char* word;
        std::int32_t value;
    };
    // "3.9" and "1e3" both stop before the non-digit, giving 3 and 1. A sign with no digit after
    // it, as in "-" or "--5", gives 0.
    for (const Case c : {Case{"160", 160}, Case{"-7", -7}, Case{"+12", 12}, Case{"12mm", 12}, Case{"3.9", 3},
                         Case{"abc", 0}, Case{"", 0}, Case{"-", 0}, Case{"--5", 0}, Case{"1e3", 1},
                         Case{"99999999999", 2147483647}, Case{"-99999999999", -2147483647 - 1}}) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(leadingInt(c.word), c.value);
    }
}

TEST(TextNumbersTest, DecimalsUseThePointWhateverTheLocale)
{
    struct Case {
        const char* word;
        double value;
    };
    // "1,5" reads as 1 because the comma ends the number. In "2e" the exponent marker has no
    // digits, so only 2 is read.
    for (const Case c : {Case{"12.5", 12.5}, Case{"-0.125", -0.125}, Case{"+.5", 0.5}, Case{"1,5", 1.0},
                         Case{"-3.5e2x", -350.0}, Case{"2e", 2.0}, Case{"7.", 7.0}, Case{"x1", 0.0},
                         Case{"", 0.0}, Case{"+-1", 0.0}, Case{"1e-400", 0.0}}) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(leadingDouble(c.word), c.value);
    }
    EXPECT_EQ(leadingDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(leadingDouble("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(leadingDouble("nan")));
}

} // namespace
