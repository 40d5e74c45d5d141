// Numbers written in any base.
#ifndef KSP_TEXT_FILT_NTA_H
#define KSP_TEXT_FILT_NTA_H

// Bytes a written number can need: 32 binary digits, a sign, the terminator.
constexpr int HGNUMTOASC_BUFFER = 34;

// n in base 2-36 (digits 0-9 and a-z, a minus sign before a negative number)
// into buf (HGNUMTOASC_BUFFER bytes); buf, or NULL for NULL buf, another base
// or INT_MIN (buf then empty).
char *HGNumToAsc(int n, char *buf, int base);

#endif
