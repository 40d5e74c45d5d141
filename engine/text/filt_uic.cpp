// The output context: its fields, and progress lines printed to the console when it asks.
#include "text/filt_uic.h"

#include <cstdio>

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "text/hcct_fn.h"

namespace {

// Values of the Env field; 0, left by InitHGUic, matches neither, so the dispatchers below then
// answer 0.
enum { kEnvWindow = 1, kEnvConsole = 2 };

// Writes text as it is (cut to the line width) and a line end.
int conLine(const char *text)
{
    // One byte more than the line, for the terminator that the backward look at the last character
    // depends on.
    char cut[HGUIC_CON_LINE_MAX + 1];
    int n = 0;
    while (n < HGUIC_CON_LINE_MAX && text[n]) {
        cut[n] = text[n];
        ++n;
    }
    cut[n] = 0;
    // A text of exactly 60 bytes was not cut and skips this step.
    if (n == HGUIC_CON_LINE_MAX && text[n]) {
        // Drop a lead byte whose trail byte was cut off.
        int off, len;
        // Reads cut as code type 1. A lead byte left alone before the terminator comes back with
        // length 1 and its own value, so n falls from 60 to 59.
        unsigned short code = HGGetLastOneCharCode(cut, &off, &len, 1);
        if (len == 1 && code >= 0x80)
            n = off;
    }
    // Written by count and not as a format, so a % in the text prints as it is.
    std::fwrite(cut, 1, static_cast<size_t>(n), stdout);
    std::fputc('\n', stdout);
    return 1;
}

} // namespace

HGUic *CrateHGUic()
{
    // The fields are not set here; InitHGUic must run before they are read.
    return static_cast<HGUic *>(HGMemAlloc(sizeof(HGUic)));
}

int InitHGUic(HGUic *uic)
{
    if (!uic)
        return 0;
    *uic = HGUic{};
    return 1;
}

// Takes the address of the caller's pointer so that it can be cleared once the block is released.
int FreeHGUic(HGUic **uic)
{
    if (!uic)
        return 0;
    HGMemFree(*uic);
    *uic = nullptr;
    return 1;
}

// A plain field is one row: its setter and getter (0 for a NULL record).
#define HGUIC_PLAIN(F)                                                                             \
    HG_PLAIN_SET(SetHGUic##F, HGUic, int, F)                                                       \
    HG_PLAIN_GET(int, GetHGUic##F, const HGUic, F, 0)

// The argument is both the field name and the ending of the function names, so the two must stay
// equal.
HGUIC_PLAIN(Env)
HGUIC_PLAIN(Wnd)
HGUIC_PLAIN(Display)
HGUIC_PLAIN(Word)
HGUIC_PLAIN(ListBox)
HGUIC_PLAIN(ComboBox)

#undef HGUIC_PLAIN

int PrintHGUicDisplay(const HGUic *uic, const char *text)
{
    if (!uic)
        return 0;
    // Only the environment is tested here; the Display flag is left to the console function, so
    // both must allow the line.
    if (uic->Env == kEnvConsole)
        return PrintHGUicConDisplay(uic, text);
    if (uic->Env == kEnvWindow)
        return PrintHGUicWinDisplay(uic, text);
    return 0;
}

int PrintHGUicWord(const HGUic *uic, const char *text)
{
    if (!uic)
        return 0;
    if (uic->Env == kEnvConsole)
        return PrintHGUicConWord(uic, text);
    if (uic->Env == kEnvWindow)
        return PrintHGUicWinWord(uic, text);
    return 0;
}

int PrintHGUicListBox(const HGUic *uic, const char *text)
{
    // List and combo boxes have no console form, so a console environment answers 0.
    return uic && uic->Env == kEnvWindow ? PrintHGUicWinListBox(uic, text) : 0;
}

int EraseHGUicListBox(const HGUic *uic)
{
    return uic && uic->Env == kEnvWindow ? EraseHGUicWinListBox(uic) : 0;
}

int PrintHGUicComboBox(const HGUic *uic, const char *text)
{
    return uic && uic->Env == kEnvWindow ? PrintHGUicWinComboBox(uic, text) : 0;
}

int EraseHGUicComboBox(const HGUic *uic)
{
    return uic && uic->Env == kEnvWindow ? EraseHGUicWinComboBox(uic) : 0;
}

// Called directly, this checks the flag but not Env, so it prints whatever the environment is.
int PrintHGUicConDisplay(const HGUic *uic, const char *text)
{
    if (!uic || !uic->Display || !text)
        return 0;
    return conLine(text);
}

int PrintHGUicConWord(const HGUic *uic, const char *text)
{
    if (!uic || !uic->Word || !text)
        return 0;
    return conLine(text);
}

// These give the dispatchers something to call for Env 1, which therefore answers 0.
int PrintHGUicWinDisplay(const HGUic *, const char *) { return 0; }
int PrintHGUicWinWord(const HGUic *, const char *) { return 0; }
int PrintHGUicWinListBox(const HGUic *, const char *) { return 0; }
int EraseHGUicWinListBox(const HGUic *) { return 0; }
int PrintHGUicWinComboBox(const HGUic *, const char *) { return 0; }
int EraseHGUicWinComboBox(const HGUic *) { return 0; }
