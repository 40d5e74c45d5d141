// KS C 5601 text into the jamo code.
#ifndef KSP_CODES__KS2JS_H
#define KSP_CODES__KS2JS_H

#include "codes/_jscstru.h"

// out holds 5 x strlen(ksc) + 1 bytes.
char *MakeKsc2Jsc(const char *ksc);
int HGKSC2JSC(const char *ksc, char *out);
// A text beginning with "@" is read as explicit jamo ("@" C/J/G + jamo ...).
char *MakeKsc2Jsc_EX(const char *ksc);
int HGKSC2JSC_EX(const char *ksc, char *out);
// Lone compatibility jamo at the beginning and the end become jamo bytes.
char *MakeKsc2Jsc_AlloEX(const char *ksc);
int HGKSC2JSC_ALLOEX(const char *ksc, char *out);
int CCV_KS2JS(unsigned short code, JsStru *s);
int GetKscStrn_JscStrnLen(const char *ksc);

#endif
