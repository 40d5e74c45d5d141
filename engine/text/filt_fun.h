// Text utilities over character classes: runs of a class, the next word,
// line and atom, characters counted, copied and reversed whole, and symbols
// between their one-byte and full-width forms.
#ifndef KSP_TEXT_FILT_FUN_H
#define KSP_TEXT_FILT_FUN_H

// codeType: 1 KS C 5601 with the extension syllables, 2 Johab.
// `want` 1 selects runs of the class (set), any other value runs of
// characters outside it.

// --- runs and tests ---
// Bytes of the leading run of keyword-class characters (or of the others).
int HGGetKwdTypeCharStateLen(const char *s, int want, int codeType);
// The same for bracket classes.
int HGGetCharStateParenStyleLen(const char *s, int want, int codeType);
// The same for the one class cls.
int HGCharStateStrLen(const char *s, int cls, int want, int codeType);
// 1 when every character has a keyword class; 0 also for NULL or "".
int HGIsAllKwdTypeCharState(const char *s, int codeType);
// Over the first n bytes (all when n is 0 or beyond the end): strict 1, every
// character is of class cls; otherwise every character is of class cls or a
// break class and at least one is of class cls.
int HGIsSameCharState(const char *s, int n, int cls, int strict, int codeType);
// s = A (no bracket) B (brackets) C (no bracket) D (brackets), B and D not
// empty: 1 with *off = |A| and *len = |B| + |C| + |D|.
int HGGetParenTypeMatchLen(const char *s, int codeType, int *off, int *len);
// First (last 0) or last (last 1) blank or tab: 1 with its offset, length and
// class; else 0 with *off -1 and *len, *cls 0.
int HGGetWordBreakTypeCharState(const char *s, int *off, int *len, int *cls, int last,
                                int codeType);

// --- words, lines and atoms (code type 1) ---
// The next word and the break run after it (a run of blanks, tabs, CR LF
// pairs, CRs or LFs; one Ctrl-Z). Without a break: brkClass 1, brkLen 1.
int HGGetOneWordLen(const char *s, int *wordLen, int *brkClass, int *brkLen);
// Byte level: wordLen = bytes before the first TAB, LF, CR or blank, sepLen =
// the run of such bytes after it.
int HGGetFastKSOneWordLen(const char *s, int *wordLen, int *sepLen);
// The first line: *len = bytes before its line end (CR LF 16/2, CR 21/1,
// LF 22/1, Ctrl-Z 56/1); without one *len = strlen(s), class 1, brkLen 1.
int HGGetOneParaLen(const char *s, int *len, int *brkClass, int *brkLen);
// *len = length of the first line with its line end (Ctrl-Z ends a line only
// in mode 1). When out is given, *out is replaced by a new copy of that line.
// 0 for an empty text or a failed copy.
int HGBringPara(const char *s, char **out, int *len, int mode);
// Byte length of the first atom of s and its class in *cls (merge 1: hangul
// syllables and compatibility jamo form one atom, reported as 11).
int HGGetFirstAtomState(const char *s, int codeType, int *cls, int merge);
// The same with the atom's characters counted in *chars (CR LF as one).
int HGGetFirstAtomStateNum(const char *s, int codeType, int *cls, int merge, int *chars);
// Copies into out (n + 1 bytes) the bytes after the last word or paragraph
// break character before offset n up to n; 0 when n is 0 or that is empty.
int HGGetPreWord(const char *s, int n, char *out);
// The same with paragraph break characters only.
int HGGetPrePara(const char *s, int n, char *out);
// Cuts off a last character of a paragraph-break class (CR LF as one).
int HGFuseStrParaBreak(char *s);
// Bytes among the first n (all when n is 0 or beyond the end) that belong to
// characters of no break class; 0 also for a character of class 0 or length 0.
int HGPushNonBreakStrLen(const char *s, int n, int codeType);
// Replaces *out by a new copy of those bytes (*out NULL when there are none).
int HGPushNonBreakStr(const char *s, char **out, int n, int codeType);

// --- characters ---
int HGCharLen(const char *s, int codeType);
// Copies the first n characters of src whole into dst and terminates it.
// dst, or NULL (dst empty) for n 0 or a character of neither 1 nor 2 bytes.
char *HGCharNCpy(char *dst, const char *src, int n, int codeType);
// dst (strlen(src) + 1 bytes; may be src) = the characters of src in reverse
// order, each keeping its byte order.
char *HGRevStr(char *dst, const char *src, int codeType);
// First character of class cls; NULL when none.
char *HGStrCharType(const char *s, int cls, int codeType);
// Offset of the first character of class cls; -1 when none.
int HGDetectHccTypeStr(const char *s, int cls, int codeType);
// Just past the last character of class cls; NULL when none.
char *HGStrRCharType(const char *s, int cls, int codeType);

// --- one-byte and full-width symbols ---
// ASCII form of a letter, digit or symbol code; 0 when it has none.
unsigned short HGOneByteCode(unsigned short code, int codeType);
// dst (strlen(src) + 1 bytes) = src converted up to the first character
// without a one-byte form.
int HGOneByteStr(char *dst, const char *src, int codeType);
// Full-width form (KS C 5601 row 0xA3, or its Johab code); 0 when none.
unsigned short HGTwoByteCode(unsigned short code, int codeType);
// dst (2 * strlen(src) + 1 bytes) = src converted up to the first character
// without a full-width form, two bytes per character, high byte first.
int HGTwoByteStr(char *dst, const char *src, int codeType);

// --- escapes ---
// New copy of s (code type 1) with \e, \n, \r and \t replaced by the bytes
// 26 (Ctrl-Z), 10, 13 and 9; a backslash before anything else stays with
// that character. NULL for NULL or empty s.
char *HGMakeNormStrFromCTypeStr(const char *s);

#endif
