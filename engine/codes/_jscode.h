// Jamo-code strings: byte states, comparison and copying by group.
#ifndef KSP_CODES__JSCODE_H
#define KSP_CODES__JSCODE_H

// 1 end, 3 ASCII, 4 the 0xE0 lead, 2 any jamo byte.
int GetJsc_State(unsigned char b);
int IsJsc_AllHng(const char *jsc);
int HGIsPerfectNonHngJaso(const char *jsc);
int HGJscCmp(const char *a, const char *b, int *diff);
int HGJscCpy(char *dst, const char *src);
// Note the order: source first.
int HGJscNCpy(const char *src, char *dst, int n);
int GetJscCharNum(const char *jsc);
int GetJscCharPos(const char *jsc, int n);

#endif
