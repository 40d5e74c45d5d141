// Output context: where progress lines go (console or window) and which
// kinds of line are wanted. Embedded by value in documents and dictionary
// headers; all zero after initialisation, so nothing is printed.
#ifndef KSP_TEXT_FILT_UIC_H
#define KSP_TEXT_FILT_UIC_H

#include <cstdint>

struct HGUic {
    int32_t Env;      // 1 window, 2 console, 0 none
    int32_t Wnd;      // kept for a window environment
    int32_t Display;  // progress lines wanted
    int32_t Word;     // word lines wanted
    int32_t ListBox;  // kept for a window environment
    int32_t ComboBox; // kept for a window environment
};
static_assert(sizeof(HGUic) == 24, "HGUic is six 32-bit integers");

// Console line width; a longer text is cut (one byte less when the cut
// would split a two-byte character).
constexpr int HGUIC_CON_LINE_MAX = 60;

HGUic *CrateHGUic();
int InitHGUic(HGUic *uic);
int FreeHGUic(HGUic **uic);

int SetHGUicEnv(HGUic *uic, int env);
int GetHGUicEnv(const HGUic *uic);
int SetHGUicWnd(HGUic *uic, int wnd);
int GetHGUicWnd(const HGUic *uic);
int SetHGUicDisplay(HGUic *uic, int display);
int GetHGUicDisplay(const HGUic *uic);
int SetHGUicWord(HGUic *uic, int word);
int GetHGUicWord(const HGUic *uic);
int SetHGUicListBox(HGUic *uic, int listBox);
int GetHGUicListBox(const HGUic *uic);
int SetHGUicComboBox(HGUic *uic, int comboBox);
int GetHGUicComboBox(const HGUic *uic);

// Print functions answer 1 when a line was written, else 0.
// Env 2: console line when the Display (Word) flag is set; Env 1: window
// (nothing in this build); otherwise nothing.
int PrintHGUicDisplay(const HGUic *uic, const char *text);
int PrintHGUicWord(const HGUic *uic, const char *text);
int PrintHGUicListBox(const HGUic *uic, const char *text);
int EraseHGUicListBox(const HGUic *uic);
int PrintHGUicComboBox(const HGUic *uic, const char *text);
int EraseHGUicComboBox(const HGUic *uic);

// Console lines: text (cut to 60 bytes) and "\n" on standard output.
int PrintHGUicConDisplay(const HGUic *uic, const char *text);
int PrintHGUicConWord(const HGUic *uic, const char *text);

// Window twins: this build has no window environment; they do nothing.
int PrintHGUicWinDisplay(const HGUic *uic, const char *text);
int PrintHGUicWinWord(const HGUic *uic, const char *text);
int PrintHGUicWinListBox(const HGUic *uic, const char *text);
int EraseHGUicWinListBox(const HGUic *uic);
int PrintHGUicWinComboBox(const HGUic *uic, const char *text);
int EraseHGUicWinComboBox(const HGUic *uic);

#endif
