// Date and time records: layout, the local clock, every display mode, comparison and subtraction.
#include <cstring>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "kit/hgk_time.h"
#include "support/ksc.h"
#include "support/taken.h"

using ksptest::ksc;
using ksptest::taken;

namespace {

// Exercises the eleven-byte HGTime record through its public functions. Most tests build a record
// with record(), which initialises it first so that the bytes it does not set have known values,
// then pass it by address to the call under test. Text results go through taken(), which gives a
// std::string to compare byte for byte. Allocation failures are forced with HGMemFailAfter(0)
// while stdout is captured, so messages stay out of the test output.
HGTime record(int century, int year, int month, int day, int hour, int minute, int second)
{
    HGTime t;
    HGInitTime(&t);
    t.Century = static_cast<signed char>(century);
    t.Year = static_cast<signed char>(year);
    t.Month = static_cast<signed char>(month);
    t.Day = static_cast<signed char>(day);
    t.Hour = static_cast<signed char>(hour);
    t.Minute = static_cast<signed char>(minute);
    t.Second = static_cast<signed char>(second);
    return t;
}

struct DispCase {
    int mode;
    std::string expected;
};

// Passes each mode to HGTimeDispStr directly, so the mode stored in the record plays no part. The
// failure message shows the text as UTF-8 because the Korean modes return two-byte codes a
// terminal may not show.
void expectFormats(const HGTime &t, const DispCase *cases, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        std::string got = taken(HGTimeDispStr(&t, cases[i].mode));
        EXPECT_EQ(got, cases[i].expected)
            << "mode " << cases[i].mode << ": " << ksptest::utf8(got);
    }
}

} // namespace

TEST(HGTime, InitCreateAndFree)
{
    HGTime *t = HGCreateTime();
    ASSERT_NE(t, nullptr);
    // Reading the record as signed bytes checks the defaults by position: century 19 first, then
    // ten zeros.
    const signed char *b = reinterpret_cast<const signed char *>(t);
    EXPECT_EQ(b[0], 19);
    for (int i = 1; i < 11; ++i)
        EXPECT_EQ(b[i], 0) << i;
    // Freeing takes the address of the pointer and nulls it. A second call then sees a null record
    // and still returns 1, while a null address returns 0.
    EXPECT_EQ(HGFreeTime(&t), 1);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(HGFreeTime(&t), 1);
    EXPECT_EQ(HGFreeTime(nullptr), 0);
    EXPECT_EQ(HGInitTime(nullptr), 0);

    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    EXPECT_EQ(HGCreateTime(), nullptr);
    testing::internal::GetCapturedStdout();
}

TEST(HGTime, FieldsLieInRecordOrder)
{
    HGTime t = record(20, 30, 7, 4, 13, 5, 9);
    // These agree with the date: 4 July 2030 is a Thursday, 5 when Sunday is 1, and its zero-based
    // day of the year is 184, held as 1 and 84.
    t.WeekDay = 5;
    t.YearDayH = 1;
    t.YearDayL = 84;
    t.DispMode = 8;
    const signed char expected[11] = {20, 30, 7, 4, 13, 5, 9, 5, 1, 84, 8};
    // Comparing raw memory fails if a field moves, widens or gains padding before it, which
    // separate field checks would miss.
    EXPECT_EQ(std::memcmp(&t, expected, 11), 0);
}

TEST(HGGetTime, MatchesTheLocalClockAndKeepsTheDisplayMode)
{
    HGTime t;
    HGInitTime(&t);
    HGSetTime_Disp(&t, 7);
    std::tm tm;
    // The record and the reference must come from the same second. If the clock ticks during
    // HGGetTime, the attempt is dropped, since the two could differ by a second or, at midnight,
    // by a day.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::time_t before = std::time(nullptr);
        ASSERT_EQ(HGGetTime(&t), 1);
        if (std::time(nullptr) != before)
            continue; // the second turned over; try again
        localtime_r(&before, &tm);
        break;
    }
    // The year is split by hundreds, so 2030 is stored as 20 and 30. The check on Year below rules
    // out other splits with the same sum.
    EXPECT_EQ(t.Century * 100 + t.Year, tm.tm_year + 1900);
    EXPECT_GE(t.Century, 20);
    EXPECT_LT(t.Year, 100);
    EXPECT_EQ(t.Month, tm.tm_mon + 1);
    EXPECT_EQ(t.Day, tm.tm_mday);
    EXPECT_EQ(t.Hour, tm.tm_hour);
    EXPECT_EQ(t.Minute, tm.tm_min);
    EXPECT_EQ(t.Second, tm.tm_sec);
    EXPECT_EQ(t.WeekDay, tm.tm_wday + 1);
    // Day of the year stays zero-based, unlike month and weekday. It runs to 365, beyond a signed
    // byte, hence the split into hundreds and remainder.
    EXPECT_EQ(t.YearDayH * 100 + t.YearDayL, tm.tm_yday);
    EXPECT_EQ(t.DispMode, 7);
    EXPECT_EQ(HGGetTime(nullptr), 0);
}

TEST(HGSetTime_Disp, StoresModesOneToNineElseZero)
{
    HGTime t;
    HGInitTime(&t);
    struct {
        // A mode outside 1 to 9 is not an error: the call returns 1 and stores 0.
        int mode, stored;
    } cases[] = {{1, 1}, {9, 9}, {5, 5}, {0, 0}, {10, 0}, {12, 0}, {-1, 0}};
    for (const auto &c : cases) {
        // Starting from 3 shows that a bad mode overwrites the old one instead of leaving it in
        // place.
        HGSetTime_Disp(&t, 3);
        EXPECT_EQ(HGSetTime_Disp(&t, c.mode), 1);
        EXPECT_EQ(HGGetTime_Disp(&t), c.stored) << c.mode;
    }
    EXPECT_EQ(HGSetTime_Disp(nullptr, 1), 0);
    EXPECT_EQ(HGGetTime_Disp(nullptr), 0);
}

TEST(HGTimeDispStr, EveryModeWithACentury)
{
    HGTime t = record(20, 30, 7, 4, 13, 5, 9);
    // Numbers are padded with a blank to two places. Modes 0 and 4 and those out of range share
    // one fallback, date and 24-hour time joined by a dash.
    const DispCase cases[] = {
        {1, "2030: 7: 4"},
        {2, "13: 5: 9"},
        {3, "p.m.  1: 5: 9"},
        {5, ksc("2030년  7월  4일")},
        {6, ksc("13시  5분  9초")},
        {7, ksc("오후  1시  5분  9초")},
        {8, ksc("2030년  7월  4일 - 13시  5분  9초")},
        {9, ksc("2030년  7월  4일 - 오후  1시  5분  9초")},
        {0, "2030: 7: 4 - 13: 5: 9"},
        {4, "2030: 7: 4 - 13: 5: 9"},
        {10, "2030: 7: 4 - 13: 5: 9"},
        {-3, "2030: 7: 4 - 13: 5: 9"},
    };
    expectFormats(t, cases, sizeof cases / sizeof cases[0]);

    // A one-digit year needs its zero after the century: 20 and 5 must read 2005, not 20 5.
    HGTime y2k = record(20, 5, 12, 25, 23, 59, 58);
    const DispCase more[] = {
        {1, "2005:12:25"},
        {9, ksc("2005년 12월 25일 - 오후 11시 59분 58초")},
    };
    expectFormats(y2k, more, sizeof more / sizeof more[0]);
}

TEST(HGTimeDispStr, EveryModeWithoutACentury)
{
    // With century 0 the year is preceded by two blanks, so the date keeps the width it has with a
    // four-digit year.
    HGTime t = record(0, 99, 11, 30, 9, 30, 0);
    const DispCase cases[] = {
        {1, "  99:11:30"},
        {2, " 9:30: 0"},
        {3, "a.m.  9:30: 0"},
        {5, ksc("  99년 11월 30일")},
        {6, ksc(" 9시 30분  0초")},
        {7, ksc("오전  9시 30분  0초")},
        {8, ksc("  99년 11월 30일 -  9시 30분  0초")},
        {9, ksc("  99년 11월 30일 - 오전  9시 30분  0초")},
        {0, "  99:11:30 -  9:30: 0"},
        {4, "  99:11:30 -  9:30: 0"},
    };
    expectFormats(t, cases, sizeof cases / sizeof cases[0]);
}

// Hours up to 12 count as morning, so noon reads "a.m. 12" and midnight
// "a.m.  0".
TEST(HGTimeDispStr, NoonAndMidnightAreMorning)
{
    HGTime noon = record(19, 99, 1, 1, 12, 0, 0);
    HGTime midnight = record(19, 99, 1, 1, 0, 1, 2);
    // 13 is the first afternoon hour and the first to lose 12, giving 1.
    HGTime one = record(19, 99, 1, 1, 13, 0, 0);
    EXPECT_EQ(taken(HGTimeDispStr(&noon, 3)), "a.m. 12: 0: 0");
    EXPECT_EQ(taken(HGTimeDispStr(&midnight, 3)), "a.m.  0: 1: 2");
    EXPECT_EQ(taken(HGTimeDispStr(&one, 3)), "p.m.  1: 0: 0");
    EXPECT_EQ(taken(HGTimeDispStr(&noon, 7)), ksc("오전 12시  0분  0초"));
    EXPECT_EQ(taken(HGTimeDispStr(&midnight, 9)), ksc("1999년  1월  1일 - 오전  0시  1분  2초"));
}

TEST(HGTimeStr, UsesTheRecordsDisplayMode)
{
    HGTime t = record(20, 30, 7, 4, 13, 5, 9);
    HGSetTime_Disp(&t, 2);
    EXPECT_EQ(taken(HGTimeStr(&t)), "13: 5: 9");
    // A stored mode of 0 gives the full date and time, the same fallback HGTimeDispStr uses.
    HGSetTime_Disp(&t, 0);
    EXPECT_EQ(taken(HGTimeStr(&t)), "2030: 7: 4 - 13: 5: 9");
    EXPECT_EQ(HGTimeStr(nullptr), nullptr);
    EXPECT_EQ(HGTimeDispStr(nullptr, 1), nullptr);

    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    EXPECT_EQ(HGTimeDispStr(&t, 1), nullptr);
    testing::internal::GetCapturedStdout();
}

TEST(HGCmpTime, FirstDifferenceOfTheLeadingSevenBytes)
{
    HGTime base = record(20, 30, 7, 4, 13, 5, 9);
    // The result is the signed difference of the first unequal field, not just -1 or 1: 9 - 12
    // gives -3. Callers should test its sign.
    HGTime laterSecond = record(20, 30, 7, 4, 13, 5, 12);
    // The century decides by itself, 20 - 19 = 1, although the later fields here are larger.
    HGTime earlierCentury = record(19, 99, 12, 31, 23, 59, 59);
    // -1 - 30 gives -31. Read as unsigned, the year byte would be 255 and this record would sort
    // after base.
    HGTime negativeYear = record(20, -1, 7, 4, 13, 5, 9);
    HGTime otherTail = base;
    otherTail.WeekDay = 3;
    otherTail.YearDayL = 50;
    otherTail.DispMode = 9;

    EXPECT_EQ(HGCmpTime(&base, &base), 0);
    EXPECT_EQ(HGCmpTime(&base, &otherTail), 0) << "only century to second count";
    EXPECT_EQ(HGCmpTime(&base, &laterSecond), -3);
    EXPECT_EQ(HGCmpTime(&laterSecond, &base), 3);
    EXPECT_EQ(HGCmpTime(&base, &earlierCentury), 1);
    EXPECT_EQ(HGCmpTime(&negativeYear, &base), -31) << "bytes are signed";
    EXPECT_EQ(HGCmpTime(nullptr, nullptr), 0);
    // A null record sorts before a real one, and two nulls are equal.
    EXPECT_EQ(HGCmpTime(nullptr, &base), -1);
    EXPECT_EQ(HGCmpTime(&base, nullptr), 1);
}

TEST(HGEllapseTime, SubtractsByteByByteWithoutBorrowing)
{
    HGTime a = record(20, 30, 7, 4, 10, 0, 0);
    HGTime b = record(20, 30, 7, 4, 9, 30, 0);
    // Weekday and mode are set in one operand to show that the bytes after the second come out as
    // 0 and not as differences.
    a.WeekDay = 5;
    a.DispMode = 8;
    HGTime *d = HGEllapseTime(&a, &b);
    ASSERT_NE(d, nullptr);
    // 10:00 less 9:30 stays 1 hour and -30 minutes; a caller wanting 30 minutes must combine the
    // fields. The century is 0 too, not the initial 19.
    const signed char expected[11] = {0, 0, 0, 0, 1, -30, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(d, expected, 11), 0);
    // The difference is a newly allocated record that the caller must free.
    HGFreeTime(&d);

    EXPECT_EQ(HGEllapseTime(nullptr, &b), nullptr);
    EXPECT_EQ(HGEllapseTime(&a, nullptr), nullptr);
    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    EXPECT_EQ(HGEllapseTime(&a, &b), nullptr);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(W32FileTimeToHGTime(nullptr, &a), 0);
}
