// The jamo code out to Johab codes and text.
#ifndef KSP_CODES__JS2KSSM_H
#define KSP_CODES__JS2KSSM_H

#include "codes/_jscstru.h"

int CCV_JS2KSSM(const JsStru *s, unsigned short *code);
char *MakeJsc2Kssmc(const char *jsc);
// out holds 2 x strlen(jsc) + 1 bytes; the _N twin writes at most size bytes
// and answers HGCV_NOFIT when the result does not fit.
int HGJSC2KSSMC(const char *jsc, char *out);
int HGJSC2KSSMC_N(const char *jsc, char *out, int size);
char *MakeJscStru2Kssmc(const JsStru *array);
// out holds 2 x (GetJscStruBf_Len(array) + 1) bytes.
int HGJSCSTRU2KSSMC(const JsStru *array, char *out);

#endif
