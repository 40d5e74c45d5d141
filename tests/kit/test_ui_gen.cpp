// Trimmed strings, the last line's offset and little-endian integer strings, short memory included.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "kit/__ui_gen.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"

using ksptest::hex;
using ksptest::ksc;

TEST(HGMakeNonMarginString, TrimsBlanksTabsAndLineEndsAtBothEnds)
{
    struct Case {
        std::string in, out;
    } cases[] = {
        {" \t\r\n " + ksc("가나") + " \r\n", ksc("가나")},
        {"   ", ""},
        {"\r\n\r\n", ""},
        {"", ""},
        {"abc", "abc"},
        {"a b\tc", "a b\tc"},                 // inner margins stay
        {"\n\r a \r", "a"},                    // LF CR in that order too
        {"\x0b" "a\x0c", "\x0b" "a\x0c"},      // other control bytes stay
        {ksc("　가　"), ksc("　가　")},         // so does the full-width blank
        {" " + ksc("갂") + " ", ksc("갂")},     // extension syllable, trail byte 0x41
    };
    // The trim works in place, so each case gets its own writable copy. The returned pointer must
    // be the one passed in: leading blanks go by moving the text to the front, not by stepping
    // over them.
    for (const Case &c : cases) {
        std::string buf = c.in;
        char *s = &buf[0];
        EXPECT_EQ(HGMakeNonMarginString(s), s);
        EXPECT_EQ(std::string(s), c.out) << hex(c.in);
    }
    EXPECT_EQ(HGMakeNonMarginString(nullptr), nullptr);
}

TEST(HGMakeNonMarginString, NeverLosesTheStringWhenMemoryIsShort)
{
    char s[] = "  word  ";
    testing::internal::CaptureStdout();
    // With 0 the very next HGMem allocation fails, and -1 lifts this before the checks. The trim
    // must still give its full result and print nothing.
    HGMemFailAfter(0);
    HGMakeNonMarginString(s);
    HGMemFailAfter(-1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_STREQ(s, "word");
}

// Both CR and LF count and the last one decides: with LF at 1 and CR at 3 the answer is 4. Text
// without a line end gives its whole length, 3 for abc, not 0.
TEST(HGGetTextLastLinePos, GivesTheOffsetPastTheLastLineEnd)
{
    struct Case {
        const char *text;
        int pos;
    } cases[] = {
        {"ab\r\ncd", 4}, {"abc", 3}, {"ab\r", 3}, {"ab\n", 3},
        {"a\nb\rc", 4},  {"\n", 1},  {"", 0},     {nullptr, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HGGetTextLastLinePos(c.text), c.pos) << (c.text ? hex(c.text) : "NULL");
}

TEST(ULONGString, StoresLowestByteFirstAndReadsBack)
{
    char buf[6];
    // The filler shows how far the copy writes: four bytes and a terminating zero, while the sixth
    // byte keeps its 7e.
    std::memset(buf, 0x7e, sizeof buf);
    ASSERT_EQ(CopyULONGString(buf, 0x01020304u), 1);
    EXPECT_EQ(hex(std::string(buf, 6)), "04 03 02 01 00 7e");

    // For 0 the first stored byte is already zero, so reading back must not stop there. 0x80FF7F01
    // is stored as 01 7f ff 80, whose last two bytes would spoil the number if widened as signed
    // chars.
    for (uint32_t v : {0u, 0x01020304u, 0x80FF7F01u, 0xFFFFFFFFu}) {
        char *s = MakeULONGString(v);
        ASSERT_NE(s, nullptr);
        uint32_t back = 0;
        EXPECT_EQ(TransULONGString(s, &back), 1);
        EXPECT_EQ(back, v);
        EXPECT_EQ(s[4], 0);
        HGMemFree(s);
    }

    uint32_t v = 0;
    EXPECT_EQ(CopyULONGString(nullptr, 1), 0);
    EXPECT_EQ(TransULONGString(nullptr, &v), 0);
    EXPECT_EQ(TransULONGString(buf, nullptr), 0);
}

TEST(USINTString, StoresLowestByteFirstAndReadsBack)
{
    char buf[4];
    std::memset(buf, 0x7e, sizeof buf);
    ASSERT_EQ(CopyUSINTString(buf, 0xA1B0), 1);
    EXPECT_EQ(hex(std::string(buf, 4)), "b0 a1 00 7e");

    // 0x80FF becomes ff 80, two bytes that must be widened without their sign.
    for (uint16_t v : {uint16_t(0), uint16_t(0x0102), uint16_t(0x80FF), uint16_t(0xFFFF)}) {
        char *s = MakeUSINTString(v);
        ASSERT_NE(s, nullptr);
        uint16_t back = 0;
        EXPECT_EQ(TransUSINTString(s, &back), 1);
        EXPECT_EQ(back, v);
        EXPECT_EQ(s[2], 0);
        HGMemFree(s);
    }

    uint16_t v = 0;
    EXPECT_EQ(CopyUSINTString(nullptr, 1), 0);
    EXPECT_EQ(TransUSINTString(nullptr, &v), 0);
    EXPECT_EQ(TransUSINTString(buf, nullptr), 0);
}

TEST(MakeULONGString, GivesNullWhenMemoryIsShort)
{
    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    char *l = MakeULONGString(1);
    // The failure is armed anew, so that the second call meets it whatever the first used up.
    HGMemFailAfter(0);
    char *s = MakeUSINTString(1);
    HGMemFailAfter(-1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(l, nullptr);
    EXPECT_EQ(s, nullptr);
}

TEST(ByteOrder, ReversesTheBytes)
{
    EXPECT_EQ(HGMakeRevLongByteOdering(0x01020304u), 0x04030201u);
    // The top bit ends up in the low byte; a right shift that copied the sign would leave ones
    // above it.
    EXPECT_EQ(HGMakeRevLongByteOdering(0x80000001u), 0x01000080u);
    EXPECT_EQ(HGMakeRevLongByteOdering(HGMakeRevLongByteOdering(0xDEADBEEFu)), 0xDEADBEEFu);
    EXPECT_EQ(HGMakeRevUSINTByteOdering(0x12FF), 0xFF12);
    EXPECT_EQ(HGMakeRevUSINTByteOdering(0x8001), 0x0180);
    EXPECT_EQ(HGFileWrite32BitLongTo64BitLong(1, 5), 0);
}
