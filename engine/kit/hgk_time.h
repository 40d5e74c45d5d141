// Date and time record with its display formats.
#ifndef KSP_KIT_HGK_TIME_H
#define KSP_KIT_HGK_TIME_H

// Eleven signed bytes, stored as is in dictionary headers.
struct HGTime {
    signed char Century;  // 19, 20 ...; below 1: Year holds the whole year
    signed char Year;     // year in the century, 0-99
    signed char Month;    // 1-12
    signed char Day;      // 1-31
    signed char Hour;     // 0-23
    signed char Minute;
    signed char Second;
    signed char WeekDay;  // 1-7, Sunday 1
    signed char YearDayH; // day of the year (from 0) / 100
    signed char YearDayL; // day of the year (from 0) % 100
    signed char DispMode; // 0-9
};
static_assert(sizeof(HGTime) == 11, "HGTime is 11 bytes without padding");

HGTime *HGCreateTime();
int HGInitTime(HGTime *t);
int HGFreeTime(HGTime **t);
// Fills t from the local time; the display mode is kept.
int HGGetTime(HGTime *t);
int HGSetTime_Disp(HGTime *t, int mode);
int HGGetTime_Disp(const HGTime *t);
// New 220-byte text of t in its own display mode / in mode.
char *HGTimeStr(const HGTime *t);
char *HGTimeDispStr(const HGTime *t, int mode);
// First difference of century .. second, as signed values.
int HGCmpTime(const HGTime *a, const HGTime *b);
// New record of a - b, byte by byte from century to second.
HGTime *HGEllapseTime(const HGTime *a, const HGTime *b);
// Not available on this platform: answers 0.
int W32FileTimeToHGTime(const void *fileTime, HGTime *t);

#endif
