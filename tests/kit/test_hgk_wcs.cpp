// Wide strings: length in 16-bit units, copy and comparison.
#include <gtest/gtest.h>

#include "kit/hgk_wcs.h"

// Covers length, copy and comparison of wide text, including null arguments; length takes 16-bit
// arrays, the other two wchar_t.
TEST(HGWcsLen, CountsSixteenBitUnits)
{
    const unsigned short text[] = {0xAC00, 0x0041, 0xFFFF, 0x0001, 0};
    const unsigned short empty[] = {0};
    EXPECT_EQ(HGWcsLen(text), 4);
    EXPECT_EQ(HGWcsLen(empty), 0);
    EXPECT_EQ(HGWcsLen(nullptr), 0);
}

TEST(HGWcsCpyCmp, WorkOnWideStringsAndRefuseNulls)
{
    wchar_t buf[8] = L"zzzzzzz";
    // The literal is split because b is a hex digit and would otherwise join the escape.
    EXPECT_EQ(HGWcsCpy(buf, L"\xAC00" L"b"), buf);
    EXPECT_EQ(HGWcsCmp(buf, L"\xAC00" L"b"), 0);
    EXPECT_LT(HGWcsCmp(L"a", L"b"), 0);
    EXPECT_GT(HGWcsCmp(L"b", L""), 0);
    EXPECT_EQ(HGWcsCpy(nullptr, L"a"), nullptr);
    EXPECT_EQ(HGWcsCpy(buf, nullptr), nullptr);
    EXPECT_EQ(HGWcsCmp(nullptr, L"a"), 0);
    EXPECT_EQ(HGWcsCmp(L"a", nullptr), 0);
}
