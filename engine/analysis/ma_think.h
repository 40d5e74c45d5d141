// Guessing: a word the dictionaries cannot explain read as a made-up noun,
// alone or followed by bound morphemes the bound dictionary knows.
#ifndef KSP_ANALYSIS_MA_THINK_H
#define KSP_ANALYSIS_MA_THINK_H

struct MrpH;
struct Mrsln;

// Shortest and longest word that is guessed (bytes).
constexpr int MA_THINK_MIN = 2;
constexpr int MA_THINK_MAX = 60;

// Needs Guess_Inc and a KS C 5601 word of 2 to 60 bytes without an
// isolated jamo; the list is handed over only when it holds readings.
int ThinkMrp_KscHng(MrpH *h, const char *ksc, Mrsln **out);
// The same for a jamo-code word of 2 to 60 bytes; the list (with the word)
// is handed over even when empty. Every reading has ThinkMode 1.
int ThinkMrp_JscHng(MrpH *h, const char *jsc, Mrsln **out);

#endif
