// Searches of a file through the buffered reader, context windows around a
// keyword (for a keyword-in-context listing) and windows cut to whole lines.
#ifndef KSP_TEXT_FILT_KWC_H
#define KSP_TEXT_FILT_KWC_H

// A context window and this slack fit a reader's window.
constexpr int HGKWC_SLACK = 10;

// --- file searches (the caller's handle stays open; its offset moves) ---
// Offset of the first key at or after from (from below 1: 0); with limit
// above 0 the key must begin within limit - strlen(key) bytes of from. -1
// when none, for no handle, a NULL or empty key, a key longer than a
// reader's window or limit above 0 and below the key's length.
int HGFindFileHandleData(int fd, const char *key, int from, int limit);
int HGFindFileNameData(const char *path, const char *key, int from, int limit);
// open found, then close at or after its end: 1 with *pos = offset of open
// and *len = bytes between them; else 0 with *pos -1 and *len 0. With limit
// above 0 the pair must end within limit bytes of from.
int HGFindFileHandlePairData(int fd, const char *open, const char *close, int from, int limit,
                             int *pos, int *len);
int HGFindFileNamePairData(const char *path, const char *open, const char *close, int from,
                           int limit, int *pos, int *len);
// Offset of the first run of identical characters of class cls whose byte
// length n passes the test (runLen below 1: any; cmp -1: n <= runLen; cmp 1:
// n >= runLen; otherwise n == runLen), at or after from and, with limit
// above 0, not beyond from + limit; -1 when none.
int HGFindFileHandleHccType(int fd, int cls, int runLen, int cmp, int from, int limit,
                            int codeType);

// --- context windows (new strings; the caller frees them) ---
// The text from pos - *before to pos + len + *after (before cut to pos),
// trimmed to whole words: unless it begins at the text's beginning, up to
// the first blank or tab before the keyword is dropped; when the text went
// on past its end, it ends at its last blank or tab after the keyword.
// *before and *after become the lengths kept. NULL on bad arguments, a pos
// outside the text, a window of more than 32,767 - HGKWC_SLACK bytes or
// failed memory.
char *CatchStringLenContent(const char *text, int pos, int len, int *before, int *after);
// The same where *after (at least 1) counts from pos; NULL also when nothing
// is kept from pos on.
char *CatchStringContent(const char *text, int pos, int *before, int *after);
// The same window read from a file.
char *CatchFileHandleLenContent(int fd, int pos, int len, int *before, int *after);
char *CatchFileNameLenContent(const char *path, int pos, int len, int *before, int *after);
// New line of *before + len + *after bytes with the keyword at column
// *before: the text around it in whole units (mode 1 characters, otherwise
// words with their breaks), padded with blanks. NULL on bad arguments or a
// text shorter than pos + len.
char *CenteringStringContent(const char *text, int pos, int len, int *before, int *after,
                             int mode);

// --- windows cut to whole lines (in place; 0 on bad arguments) ---
// Drops a first line that ends before the keyword at *pos (moving *pos) and
// cuts the text at its last paragraph break when that lies after the keyword.
int HGMakeParaUnitMaxStr(char *text, int *pos, int len);
// Keeps only the lines that hold the keyword: drops what ends with the last
// paragraph break before it and cuts at the first one after it.
int HGMakeParaUnitMinStr(char *text, int *pos, int len);

#endif
