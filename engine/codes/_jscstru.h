// The jamo-code record JsStru and arrays of it (JscStruBf).
#ifndef KSP_CODES__JSCSTRU_H
#define KSP_CODES__JSCSTRU_H

// One jamo-code group: hangul jamo bytes, an ASCII byte in Cho, or 0xE0 with
// the Johab code in Jung (high) and Jong (low).
struct JsStru {
    unsigned char Cho;
    unsigned char Jung;
    unsigned char JungE;
    unsigned char Jong;
    unsigned char JongE;
};
static_assert(sizeof(JsStru) == 5, "JsStru is five bytes");

// Returned by the bounded converters (the *_N twins) when the result does not
// fit the caller's buffer; the buffer then holds the whole characters that fit.
const int HGCV_NOFIT = -1;

int InitJsStru(JsStru *s);
int SetJsStru_Cho(JsStru *s, unsigned char b);
int SetJsStru_Jung(JsStru *s, unsigned char b);
int SetJsStru_JungE(JsStru *s, unsigned char b);
int SetJsStru_Jong(JsStru *s, unsigned char b);
int SetJsStru_JongE(JsStru *s, unsigned char b);
int GetJsStru_Cho(const JsStru *s);
int GetJsStru_Jung(const JsStru *s);
int GetJsStru_JungE(const JsStru *s);
int GetJsStru_Jong(const JsStru *s);
int GetJsStru_JongE(const JsStru *s);
int SetJsStru_NonHng(JsStru *s, unsigned short code);
// 3 ASCII or no initial, 4 an 0xE0 record, 2 hangul; 0 for NULL.
int GetJsStruState(const JsStru *s);
int CountJsStru_JasoInfo(const JsStru *s, int *bytes, int *jamo);
// Final-sound class: 32 consonant, 64 vowel, 96 the final ㄹ, 0 none.
int GetJsStru_HngSound(const JsStru *s);
int CompJsStru(const JsStru *a, const JsStru *b, int *diff);

// Reads the group at p; *len is its byte length (0 for an empty p).
int TransJscString2JscStru(const char *p, JsStru *s, int *len);
// Writes the group of s (1 to 5 bytes) and a terminator; out holds 6 bytes.
int TransJscStru2JscString(const JsStru *s, char *out, int *len);
// k when an offset taken from a dictionary may cut the word after its first k
// bytes: above 0, below the word's length and between two jamo groups; else
// 0, no cut (also for a NULL word).
int GetJscGroupCut(const char *jsc, int k);

// array holds strlen(jsc) + 1 records.
int TransJscString2JscStruBf(const char *jsc, JsStru *array);
// The first n records (all when n < 1); out holds 5 x (n + 1) + 1 bytes.
int TransJscStruBf2JscString(const JsStru *array, char *out, int n);
int GetJscStruBf_Len(const JsStru *array);
JsStru *MakeJscStruBf(int n);
int CopyJscStruBf(const JsStru *src, JsStru *dst, int n);
JsStru *DupJscStruBf(const JsStru *src, int n);
JsStru *MakeJscStrn2JscStruBf(const char *jsc);
char *MakeJscStruBf2JscStrn(const JsStru *array);

#endif
