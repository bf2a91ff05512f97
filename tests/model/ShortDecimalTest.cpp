// Numbers in the program's texts: rounded, then as short as they can be.

#include "model/ShortDecimal.h"

#include <gtest/gtest.h>

TEST(ShortDecimal, RoundsAndDropsWhatAddsNothing)
{
    // Each case pairs a value and a decimal count with the exact text expected: 2.996 at 2
    // decimals rounds to 3.00 and prints as "3", and -0.00001 at 4 decimals prints as "0" with no
    // minus sign.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {7, 2, "7"},          {0.5, 2, "0.5"},       {0.25, 2, "0.25"},     {0.125, 4, "0.125"},
        {10, 2, "10"},        {100, 0, "100"},       {-40, 4, "-40"},       {-0.00001, 4, "0"},
        {-0.4, 0, "0"},       {0.004, 2, "0"},       {2.996, 2, "3"},       {-12.50004, 4, "-12.5"},
        {1234.0625, 4, "1234.0625"},
    };
    for (const auto& c : cases) {
        // Names the failing case in the test's output.
        SCOPED_TRACE(::testing::Message() << c.value << " to " << c.decimals << " decimals");
        EXPECT_EQ(shortDecimal(c.value, c.decimals).toStdString(), c.text);
    }
}
