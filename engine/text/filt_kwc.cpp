// File searches through the buffered reader, keyword-in-context windows and windows cut to lines.
#include "text/filt_kwc.h"

#include <fcntl.h>

#include "kit/hgk_fnfl.h"
#include "kit/hgk_io.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "text/filt_bf.h"
#include "text/filt_fun.h"
#include "text/hcct_fn.h"

namespace {

const int kMaxWindow = HGKFILTBF_WINDOW - HGKWC_SLACK;

// A reader on fd moved to start; NULL on failure.
HGKFiltBf *readerAt(int fd, int start)
{
    HGKFiltBf *r = MakeHGKFiltBf(fd);
    if (r && MoveHGKFiltBf_CurPos(r, start, 0) != start)
        FreeHGKFiltBf(&r);
    return r;
}

// What a window's search answers besides the offset of a hit in it.
const int kGoOn = -1;
const int kStop = -2;

// The windows of the file from start, through a reader of its own: with
// limit above 0 a window that would begin beyond last ends the walk. search
// reads the next window and answers a hit's offset in it, kGoOn or kStop.
// The file offset of the first hit, when limit is 0 or it does not pass
// last; else -1.
template <typename Search>
int searchWindows(int fd, int start, int limit, long long last, Search search)
{
    HGKFiltBf *r = readerAt(fd, start);
    int found = -1;
    while (r && !IsEOF_HGKFiltBf(r)) {
        if (limit > 0 && r->CurPos > last)
            break;
        int winStart = r->CurPos;
        int hit = search(r);
        if (hit == kGoOn)
            continue;
        if (hit >= 0 && (limit <= 0 || winStart + hit <= last))
            found = winStart + hit;
        break;
    }
    FreeHGKFiltBf(&r);
    return found;
}

// fn on a handle opened read-only on path, closed again; fail when it does
// not open.
template <typename Fn, typename R>
R onFile(const char *path, R fail, Fn fn)
{
    int fd = HGFileOpen(path, O_RDONLY);
    if (fd == -1)
        return fail;
    R r = fn(fd);
    HGFileClose(fd);
    return r;
}

bool runPasses(int n, int runLen, int cmp)
{
    if (runLen < 1)
        return true;
    return cmp == -1 ? n <= runLen : cmp == 1 ? n >= runLen : n == runLen;
}

// Offset of the first run of identical characters of class cls in s that
// passes the length test; -1 when none.
int matchingRun(const char *s, int cls, int runLen, int cmp, int codeType)
{
    for (int off = 0;;) {
        int at = HGDetectHccTypeStr(s + off, cls, codeType);
        if (at < 0)
            return -1;
        off += at;
        int n;
        HccType c;
        HGGetCharCodeLen(s + off, &n, &c, codeType);
        if (n < 1)
            return -1;
        if (runPasses(n, runLen, cmp))
            return off;
        off += n;
    }
}

// Removes the first n bytes of the text (len bytes) in place.
void dropHead(char *text, int len, int n)
{
    for (int i = 0; i <= len - n; ++i)
        text[i] = text[n + i];
}

bool validWindow(const int *before, const int *after, int pos)
{
    return before && after && pos >= 0 && *before >= 0 && *after >= 0;
}

// The window of the n bytes of text around a keyword at pos of keyLen
// bytes (0: after counts from pos) with b bytes before it (at most pos) and
// a after it, trimmed to whole words; atStart, the window begins where the
// whole text does. *before and *after receive what was kept.
char *catchWindow(const char *text, int n, int pos, int keyLen, int b, int a, bool atStart,
                  int *before, int *after)
{
    if (pos >= n)
        return nullptr;
    int start = pos - b;
    int want = b + keyLen + a;
    bool cut = n - start > want;
    int len = cut ? want : n - start;
    if (!cut)
        a = len - b - keyLen > 0 ? len - b - keyLen : 0;
    char *w = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(len) + 1));
    if (!w)
        return nullptr;
    HGMemCpy(w, text + start, static_cast<size_t>(len));
    int off, l, cls;
    if (!atStart && HGGetWordBreakTypeCharState(w, &off, &l, &cls, 0, 1) && off + l <= b) {
        // begin after the first blank, with a whole word
        dropHead(w, len, off + l);
        b -= off + l;
    }
    int keyEnd = b + keyLen;
    if (cut && HGGetWordBreakTypeCharState(w + keyEnd, &off, &l, &cls, 1, 1) && off <= a) {
        w[keyEnd + off] = 0; // end before the last blank, after a whole word
        a = off;
    }
    *before = b;
    *after = a;
    return w;
}

// Checks and cuts *before to pos, into b; false when the window is too big.
bool fitWindow(int pos, int len, const int *before, const int *after, int *b)
{
    *b = *before > pos ? pos : *before;
    return static_cast<long long>(*b) + len + *after <= kMaxWindow;
}

// Byte length of the unit at s: one character (mode 1) or a word with its
// break run.
int unitLen(const char *s, int mode)
{
    int l;
    if (mode == 1) {
        HGGetOneCharState(s, &l, 1);
        return l;
    }
    int word, brkClass, brkLen;
    if (!HGGetOneWordLen(s, &word, &brkClass, &brkLen))
        return -1;
    return word + (brkClass == HCCT_NUL ? 0 : brkLen);
}

char *fill(char *p, char c, int n)
{
    for (int i = 0; i < n; ++i)
        *p++ = c;
    return p;
}

char *copy(char *p, const char *s, int n)
{
    HGMemCpy(p, s, static_cast<size_t>(n));
    return p + n;
}

// Drops the text (n bytes) through the paragraph break that find gives
// among the characters before *pos, when it ends at or before *pos, moving
// *pos and *n back; false for a break reaching past the text.
bool dropLinesBefore(char *text, int *n, int *pos,
                     int (*find)(const char *, int, int *, int *, int))
{
    int off, l;
    if (*pos < 1 || !find(text, *pos, &off, &l, 1))
        return true;
    if (off + l > *n)
        return false;
    if (off + l <= *pos) {
        dropHead(text, *n, off + l);
        *n -= off + l;
        *pos -= off + l;
    }
    return true;
}

bool validCut(const char *text, const int *pos, int len)
{
    return text && pos && *pos >= 0 && len >= 1 &&
           static_cast<long long>(*pos) + len <= HGStrLen(text);
}

// The window cut to whole lines around the keyword: widest, from after the
// first paragraph break before it to the last one after it; otherwise from
// after the last break before it to the first one after it.
int cutToLines(char *text, int *pos, int len, bool widest)
{
    if (!validCut(text, pos, len))
        return 0;
    int n = HGStrLen(text);
    if (!dropLinesBefore(text, &n, pos, widest ? HGGetFirstPBrk : HGGetLastPBrk))
        return 0;
    int keyEnd = *pos + len;
    int off, l;
    if (widest) {
        if (HGGetLastPBrk(text, 0, &off, &l, 1)) {
            if (off + l > n)
                return 0;
            if (off >= keyEnd)
                text[off] = 0;
        }
    } else if (HGGetFirstPBrk(text + keyEnd, 0, &off, &l, 1)) {
        text[keyEnd + off] = 0;
    }
    return 1;
}

} // namespace

int HGFindFileHandleData(int fd, const char *key, int from, int limit)
{
    int klen = HGStrLen(key);
    if (fd == -1 || klen < 1 || klen > HGKFILTBF_WINDOW || (limit > 0 && limit < klen))
        return -1;
    int start = from < 1 ? 0 : from;
    long long last = static_cast<long long>(start) + limit - klen;
    return searchWindows(fd, start, limit, last, [&](HGKFiltBf *r) {
        if (!ReadHGKFiltBf(r))
            return kStop;
        int hit = HGStrStrPos(r->Buff, key);
        if (hit >= 0)
            return hit;
        // a short window is the file's last; a key across the end of a full
        // one begins in its last klen - 1 bytes
        if (r->BfSize < HGKFILTBF_WINDOW || MoveHGKFiltBf_CurPos(r, 1 - klen, 1) < 0)
            return kStop;
        return kGoOn;
    });
}

int HGFindFileNameData(const char *path, const char *key, int from, int limit)
{
    return onFile(path, -1, [&](int fd) { return HGFindFileHandleData(fd, key, from, limit); });
}

int HGFindFileHandlePairData(int fd, const char *open, const char *close, int from, int limit,
                             int *pos, int *len)
{
    if (!pos || !len)
        return 0;
    *pos = -1;
    *len = 0;
    int olen = HGStrLen(open), clen = HGStrLen(close);
    if (fd == -1 || olen < 1 || clen < 1 ||
        (limit > 0 && static_cast<long long>(olen) + clen > limit))
        return 0;
    int start = from < 1 ? 0 : from;
    int at = HGFindFileHandleData(fd, open, start, limit > 0 ? limit - clen : 0);
    if (at < 0)
        return 0;
    int rest = limit > 0 ? static_cast<int>(static_cast<long long>(start) + limit - at - olen) : 0;
    int end = HGFindFileHandleData(fd, close, at + olen, rest);
    if (end < 0)
        return 0;
    *pos = at;
    *len = end - (at + olen);
    return 1;
}

int HGFindFileNamePairData(const char *path, const char *open, const char *close, int from,
                           int limit, int *pos, int *len)
{
    if (pos && len) {
        *pos = -1;
        *len = 0;
    }
    return onFile(path, 0, [&](int fd) {
        return HGFindFileHandlePairData(fd, open, close, from, limit, pos, len);
    });
}

int HGFindFileHandleHccType(int fd, int cls, int runLen, int cmp, int from, int limit,
                            int codeType)
{
    if (fd == -1)
        return -1;
    int start = from < 1 ? 0 : from;
    long long last = static_cast<long long>(start) + limit;
    return searchWindows(fd, start, limit, last, [&](HGKFiltBf *r) {
        if (!ReadHGKFiltBf(r) || !TuneCRLF_HGKFiltBf(r))
            return kStop;
        if (r->BfSize < 1)
            return MoveHGKFiltBf_CurPos(r, 1, 1) < 0 ? kStop : kGoOn;
        int off = matchingRun(r->Buff, cls, runLen, cmp, codeType);
        return off >= 0 ? off : kGoOn;
    });
}

char *CatchStringLenContent(const char *text, int pos, int len, int *before, int *after)
{
    int b;
    if (!text || len < 1 || !validWindow(before, after, pos) ||
        !fitWindow(pos, len, before, after, &b))
        return nullptr;
    return catchWindow(text, HGStrLen(text), pos, len, b, *after, pos == b, before, after);
}

char *CatchStringContent(const char *text, int pos, int *before, int *after)
{
    int b, a;
    if (!text || !validWindow(before, after, pos) || *after < 1 ||
        !fitWindow(pos, 0, before, after, &b))
        return nullptr;
    char *w = catchWindow(text, HGStrLen(text), pos, 0, b, *after, pos == b, &b, &a);
    if (w && a < 1) {
        HGMemFree(w); // nothing kept from pos on
        return nullptr;
    }
    if (w) {
        *before = b;
        *after = a;
    }
    return w;
}

char *CatchFileHandleLenContent(int fd, int pos, int len, int *before, int *after)
{
    int b;
    if (fd == -1 || len < 1 || !validWindow(before, after, pos) ||
        !fitWindow(pos, len, before, after, &b))
        return nullptr;
    // one byte more tells whether the file goes on past the window
    int got = 0;
    char *bytes = HGFileLoad(fd, pos - b, b + len + *after + 1, &got);
    if (!bytes)
        return nullptr;
    // a NUL is a blank here, as the searches that found pos read it
    for (int i = 0; i < got; i++)
        if (bytes[i] == 0)
            bytes[i] = ' ';
    char *w = got > 0 ? catchWindow(bytes, got, b, len, b, *after, pos == b, before, after)
                      : nullptr;
    HGMemFree(bytes);
    return w;
}

char *CatchFileNameLenContent(const char *path, int pos, int len, int *before, int *after)
{
    return onFile(path, static_cast<char *>(nullptr), [&](int fd) {
        return CatchFileHandleLenContent(fd, pos, len, before, after);
    });
}

char *CenteringStringContent(const char *text, int pos, int len, int *before, int *after,
                             int mode)
{
    if (!text || len < 1 || !validWindow(before, after, pos))
        return nullptr;
    int n = HGStrLen(text);
    long long size = static_cast<long long>(*before) + len + *after + HGKWC_SLACK;
    if (static_cast<long long>(pos) + len > n || size > 0x7FFFFFFF)
        return nullptr;
    char *line = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(size)));
    if (!line)
        return nullptr;
    int b = *before, a = *after;
    int keyEnd = pos + len;
    char *p = line;
    if (b > pos) {
        p = fill(p, ' ', b - pos);
        p = copy(p, text, keyEnd);
    } else {
        // units are walked from just after the last blank before the left
        // edge, a unit boundary
        int left = pos - b;
        int edge = left;
        while (edge > 0 && text[edge - 1] != ' ')
            --edge;
        while (edge < left) {
            int l = unitLen(text + edge, mode);
            if (l < 1)
                break;
            edge += l;
        }
        if (edge > pos)
            edge = pos;
        p = fill(p, ' ', edge - left);
        p = copy(p, text + edge, keyEnd - edge);
    }
    int rest = n - keyEnd;
    int taken = rest;
    if (a < rest) {
        taken = 0;
        for (int l; (l = unitLen(text + keyEnd + taken, mode)) > 0 && taken + l <= a;)
            taken += l;
    }
    p = copy(p, text + keyEnd, taken);
    fill(p, ' ', a - taken > 0 ? a - taken : 0);
    return line;
}

int HGMakeParaUnitMaxStr(char *text, int *pos, int len)
{
    return cutToLines(text, pos, len, true);
}

int HGMakeParaUnitMinStr(char *text, int *pos, int len)
{
    return cutToLines(text, pos, len, false);
}
