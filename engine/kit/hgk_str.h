// NULL-safe byte-string functions and character tests.
#ifndef KSP_KIT_HGK_STR_H
#define KSP_KIT_HGK_STR_H

// Lengths and copies.
int HGStrLen(const char *s);
char *HGStrCpy(char *dst, const char *src);
char *HGStrNCpy(char *dst, const char *src, int size);
char *HGStrCat(char *dst, const char *src);
char *HGStrNCat(char *dst, const char *src, int n);
char *HGStrAdd(char *dst, const char *src);
char *HGStrCatWBrk(char *s); // appends " "
char *HGStrCatTBrk(char *s); // appends "\t"
char *HGStrCatPBrk(char *s); // appends "\n"

// New strings (HGMemAlloc; the caller frees them with HGMemFree).
char *HGMergeStr(const char *a, const char *b);
char *HGStrDup(const char *s);
char *HGStrNDup(const char *s, int n);
char *HGStrRep(const char *s, int pos, int len, const char *rep);

char *HGStrSet(char *s, int c);

// Comparisons: bytes taken unsigned.
int HGStrCmp(const char *a, const char *b);
int HGStrNCmp(const char *a, const char *b, int n);
// fold not 0: ASCII letters compare without case; two-byte characters are
// passed over as HGStrLwr does.
int HGStrCmpEx(const char *a, const char *b, int fold);

// Searches: pointers into s, positions as byte offsets (-1 for none).
char *HGStrStr(const char *s, const char *sub);
int HGStrStrPos(const char *s, const char *sub);
char *HGStrRStr(const char *s, const char *sub);
int HGStrRStrPos(const char *s, const char *sub);
char *HGStrStrPair(const char *s, const char *open, const char *close, int *len);
char *HGStrChr(const char *s, int c);
char *HGStrRChr(const char *s, int c);
char *HGStrPtrBrk(const char *s, const char *set);
char *HGStrChrPair(const char *s, int open, int close, int *len);

// Line breaks; *cls is 21 (CR), 22 (LF), 16 (CR LF) or, in mode 1, 56 (Ctrl-Z).
char *HGStrParaBrk(const char *s, int mode, int *pos, int *cls);
char *HGStrRParaBrk(const char *s, int mode, int *pos, int *cls);

// In-place changes.
char *HGStrLwr(char *s);
char *HGStrUpr(char *s);
char *HGStrCollaps(char *s);
char *HGStrMsbRev(char *s);

// Every byte of s as "%x" into out (2 * HGStrLen(s) + 1 bytes at most).
int HGPrintHexCodeString(const char *s, char *out);

// Character tests.
int HGIsLower(int c);
int HGIsUpper(int c);
int HGIsAlpha(int c);
int HGToUpper(int c);
int HGToLower(int c);
int HGIsAllLower(const char *s);
int HGIsAllUpper(const char *s);

#endif
