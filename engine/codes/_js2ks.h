// The jamo code out to KS C 5601 text.
#ifndef KSP_CODES__JS2KS_H
#define KSP_CODES__JS2KS_H

#include "codes/_jscstru.h"

// The unbounded forms need 2 x strlen(jsc) + 1 bytes; each _N twin writes at
// most size bytes and answers HGCV_NOFIT when the result does not fit.
char *MakeJsc2Ksc(const char *jsc);
int HGJSC2KSC(const char *jsc, char *out);
int HGJSC2KSC_N(const char *jsc, char *out, int size);
// A first group without an initial comes out as compatibility jamo.
char *MakeJsc2Ksc_EX(const char *jsc);
int HGJSC2KSC_EX(const char *jsc, char *out);
int HGJSC2KSC_EX_N(const char *jsc, char *out, int size);
// Every jamo as its own compatibility jamo.
int HGJSC2KSC_EACH(const char *jsc, char *out);
int HGJSC2KSC_EACH_N(const char *jsc, char *out, int size);
int GetJscStrn_KscStrnLen(const char *jsc);
// out holds 11 bytes.
int TransJscStru2KscHngEachString(const JsStru *s, char *out, int *len);

#endif
