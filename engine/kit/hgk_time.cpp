// The time record: read from the clock, compared, subtracted and shown in its display formats.
#include "kit/hgk_time.h"

#include <cstdio>
#include <ctime>

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"

namespace {
// Fills time records from the local clock, compares and subtracts them, and turns them into text.
// The year is split into Century and a Year of up to two digits, as the fields are stored as
// signed char. HGCmpTime and HGEllapseTime both take their fields through leading, which fixes the
// order. HGSetTime_Disp stores a layout number that HGTimeStr later hands to HGTimeDispStr; the
// text comes in a new HGMemAlloc block that the caller has to release.
const int kDispSize = 220;

// The seven leading fields, century to second, in record order.
void leading(const HGTime *t, int out[7])
{
    // Runs from the most to the least significant field; HGCmpTime depends on this order, and
    // HGEllapseTime repeats it in its own pointer list.
    out[0] = t->Century;
    out[1] = t->Year;
    out[2] = t->Month;
    out[3] = t->Day;
    out[4] = t->Hour;
    out[5] = t->Minute;
    out[6] = t->Second;
}

// Formats of the date part: with a century, and with the year alone.
// %2d%02d년 %2d월 %2d일 / %4d년 %2d월 %2d일
const char kDateKC[] = "%2d%02d\xb3\xe2 %2d\xbf\xf9 %2d\xc0\xcf";
const char kDateK[] = "%4d\xb3\xe2 %2d\xbf\xf9 %2d\xc0\xcf";
// %2d시 %2d분 %2d초
const char kClockK[] = "%2d\xbd\xc3 %2d\xba\xd0 %2d\xc3\xca";
// 오전 / 오후
const char kAm[] = "\xbf\xc0\xc0\xfc";
const char kPm[] = "\xbf\xc0\xc8\xc4";
} // namespace

HGTime *HGCreateTime()
{
    HGTime *t = static_cast<HGTime *>(HGMemAlloc(sizeof(HGTime)));
    if (t)
        HGInitTime(t);
    return t;
}

int HGInitTime(HGTime *t)
{
    if (!t)
        return 0;
    *t = HGTime{};
    // With 19 here and Year 0 a fresh record reads as 1900, and HGTimeDispStr uses its layouts
    // with a century.
    t->Century = 19;
    return 1;
}

int HGFreeTime(HGTime **t)
{
    if (!t)
        return 0;
    // HGMemFree accepts null, and the caller's pointer is cleared afterwards, so a second call on
    // the same variable does nothing more.
    HGMemFree(*t);
    *t = nullptr;
    return 1;
}

int HGGetTime(HGTime *t)
{
    if (!t)
        return 0;
    std::time_t now = std::time(nullptr);
    std::tm tm;
    // The clock is read into locals first, so a failure leaves the record as it was.
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &tm))
        return 0;
    int y = tm.tm_year;
    // tm_year counts from 1900: for 2024 it is 124, giving Century 19 + 1 = 20 and Year 24.
    if (y >= 100) {
        t->Century = static_cast<signed char>(19 + y / 100);
        t->Year = static_cast<signed char>(y % 100);
    } else {
        t->Century = 19;
        t->Year = static_cast<signed char>(y);
    }
    t->Month = static_cast<signed char>(tm.tm_mon + 1);
    t->Day = static_cast<signed char>(tm.tm_mday);
    t->Hour = static_cast<signed char>(tm.tm_hour);
    t->Minute = static_cast<signed char>(tm.tm_min);
    t->Second = static_cast<signed char>(tm.tm_sec);
    // tm_wday starts at 0 for Sunday, so the stored days run from 1 (Sunday) to 7.
    t->WeekDay = static_cast<signed char>(tm.tm_wday + 1);
    // The day of the year, counted from 0, can exceed the 127 a signed char holds, so it is split
    // by hundreds: 365 is stored as 3 and 65.
    t->YearDayH = static_cast<signed char>(tm.tm_yday / 100);
    t->YearDayL = static_cast<signed char>(tm.tm_yday % 100);
    return 1;
}

int HGSetTime_Disp(HGTime *t, int mode)
{
    if (!t)
        return 0;
    // Modes outside 1 to 9 become 0. Both 0 and 4 have no case in HGTimeDispStr and get its
    // default layout.
    t->DispMode = static_cast<signed char>(mode >= 1 && mode <= 9 ? mode : 0);
    return 1;
}

HG_PLAIN_GET(int, HGGetTime_Disp, const HGTime, DispMode, 0)

char *HGTimeStr(const HGTime *t)
{
    if (!t)
        return nullptr;
    return HGTimeDispStr(t, t->DispMode);
}

char *HGTimeDispStr(const HGTime *t, int mode)
{
    if (!t)
        return nullptr;
    char *out = static_cast<char *>(HGMemAlloc(kDispSize));
    if (!out)
        return nullptr;
    const size_t n = kDispSize;
    const int c = t->Century, y = t->Year, mo = t->Month, d = t->Day;
    const int h = t->Hour, mi = t->Minute, s = t->Second;
    // A Century below 1, as when HGEllapseTime subtracts two times of the same century, leaves the
    // year to be shown alone.
    const bool cent = c >= 1;
    const bool pm = h > 12;
    const int h12 = pm ? h - 12 : h;

    // Date part of modes 5, 8 and 9.
    char date[80];
    if (cent)
        std::snprintf(date, sizeof date, kDateKC, c, y, mo, d);
    else
        std::snprintf(date, sizeof date, kDateK, y, mo, d);

    switch (mode) {
    case 1:
        // Only the two-digit year is padded with a zero; month and day are padded with blanks.
        // Century 20, Year 5, March 9 gives "2005: 3: 9".
        if (cent)
            std::snprintf(out, n, "%2d%02d:%2d:%2d", c, y, mo, d);
        else
            std::snprintf(out, n, "%4d:%2d:%2d", y, mo, d);
        break;
    case 2:
        std::snprintf(out, n, "%2d:%2d:%2d", h, mi, s);
        break;
    case 3:
        std::snprintf(out, n, "%s %2d:%2d:%2d", pm ? "p.m." : "a.m.", h12, mi, s);
        break;
    case 5:
        std::snprintf(out, n, "%s", date);
        break;
    case 6:
        std::snprintf(out, n, kClockK, h, mi, s);
        break;
    case 7: {
        char clock[60];
        std::snprintf(clock, sizeof clock, kClockK, h12, mi, s);
        std::snprintf(out, n, "%s %s", pm ? kPm : kAm, clock);
        break;
    }
    case 8: {
        char clock[60];
        std::snprintf(clock, sizeof clock, kClockK, h, mi, s);
        std::snprintf(out, n, "%s - %s", date, clock);
        break;
    }
    case 9: {
        char clock[60];
        std::snprintf(clock, sizeof clock, kClockK, h12, mi, s);
        std::snprintf(out, n, "%s - %s %s", date, pm ? kPm : kAm, clock);
        break;
    }
    default:
        if (cent)
            std::snprintf(out, n, "%2d%02d:%2d:%2d - %2d:%2d:%2d", c, y, mo, d, h, mi, s);
        else
            std::snprintf(out, n, "%4d:%2d:%2d - %2d:%2d:%2d", y, mo, d, h, mi, s);
        break;
    }
    return out;
}

int HGCmpTime(const HGTime *a, const HGTime *b)
{
    // A null record sorts before any other, and two nulls are equal.
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    int x[7], y[7];
    leading(a, x);
    leading(b, y);
    // The first differing field decides. Its difference is returned, so only the sign says which
    // time is later; weekday and day of the year take no part.
    for (int i = 0; i < 7; ++i)
        if (x[i] != y[i])
            return x[i] - y[i];
    return 0;
}

HGTime *HGEllapseTime(const HGTime *a, const HGTime *b)
{
    if (!a || !b)
        return nullptr;
    HGTime *t = HGCreateTime();
    if (!t)
        return nullptr;
    int x[7], y[7];
    leading(a, x);
    leading(b, y);
    // These pointers must stay in the order of leading, or differences would land in the wrong
    // fields.
    signed char *f[7] = {&t->Century, &t->Year, &t->Month, &t->Day,
                         &t->Hour, &t->Minute, &t->Second};
    // Each field is subtracted by itself with nothing borrowed: 10:05 less 9:50 gives hour 1 and
    // minute -45. Century is overwritten too, so the 19 from HGCreateTime does not remain.
    for (int i = 0; i < 7; ++i)
        *f[i] = static_cast<signed char>(x[i] - y[i]);
    return t;
}

int W32FileTimeToHGTime(const void *, HGTime *)
{
    return 0;
}
