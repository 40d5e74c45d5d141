// Numbers written in bases 2 to 36, with the refused bases and values.
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "text/filt_nta.h"

TEST(HGNumToAsc, WritesInEveryBase)
{
    struct Case {
        int n, base;
        const char *text; // NULL: refused, buf left empty
    };
    // Digits above 9 are lower-case letters, so 35 in base 36 is "z" and 36 is "10". A negative
    // number is a minus sign and its magnitude: -5 in base 2 is "-101". INT_MIN is refused; its
    // magnitude does not fit in an int.
    const Case cases[] = {
        {255, 16, "ff"},
        {-5, 2, "-101"},
        {0, 10, "0"},
        {0, 2, "0"},
        {35, 36, "z"},
        {36, 36, "10"},
        {7, 8, "7"},
        {INT_MAX, 2, "1111111111111111111111111111111"},
        {INT_MAX, 36, "zik0zj"},
        {-INT_MAX, 10, "-2147483647"},
        {INT_MIN, 10, nullptr},
        {5, 1, nullptr},
        {5, 37, nullptr},
        {5, 0, nullptr},
    };
    for (const Case &c : cases) {
        char buf[HGNUMTOASC_BUFFER];
        // The filling makes a missing terminator or an untouched buffer show up.
        std::memset(buf, 'x', sizeof buf);
        char *r = HGNumToAsc(c.n, buf, c.base);
        SCOPED_TRACE(std::to_string(c.n) + " in base " + std::to_string(c.base));
        if (!c.text) {
            EXPECT_EQ(r, nullptr);
            // Only a refused value in a valid base is checked for an emptied buffer.
            if (c.base >= 2 && c.base <= 36) {
                EXPECT_STREQ(buf, "");
            }
            continue;
        }
        EXPECT_EQ(r, buf);
        EXPECT_STREQ(buf, c.text);
    }
    EXPECT_EQ(HGNumToAsc(1, nullptr, 10), nullptr);
}
