// Johab text and codes into the jamo code.
#ifndef KSP_CODES__KSSM2JS_H
#define KSP_CODES__KSSM2JS_H

#include "codes/_jscstru.h"

int CCV_KSSM2JS(unsigned short code, JsStru *s);
char *MakeKssmc2Jsc(const char *kssm);
// out holds 5 x strlen(kssm) / 2 + 2 bytes; HGKSSM2JS_N writes at most size
// bytes and answers HGCV_NOFIT when the result does not fit.
int HGKSSM2JS(const char *kssm, char *out);
int HGKSSM2JS_N(const char *kssm, char *out, int size);
JsStru *MakeKssmc2JscStru(const char *kssm);
// array holds strlen(kssm) + 1 records; the _N twin fills at most count
// records (the terminator included).
int HGKSSM2JSCSTRU(const char *kssm, JsStru *array);
int HGKSSM2JSCSTRU_N(const char *kssm, JsStru *array, int count);

#endif
