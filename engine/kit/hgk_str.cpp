// NULL-safe byte strings: copying, joining, comparison, search and case, double-byte aware.
#include "kit/hgk_str.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "kit/hgk_mem.h"

namespace {

// Works on zero-terminated byte strings in place, in the caller's buffers or in new blocks from
// HGMemAlloc, and checks pointers for null before reading through them. New strings are built by
// joinBytes or HGStrRep, which rely on the zero-filled block for their terminator. Case changes
// and the folding comparison use leadByte to pass over two-byte characters, so a trail byte that
// looks like a letter stays as it is. Searches, reversal and the other comparisons go byte by
// byte. No state is kept between calls.
inline unsigned char ub(char c)
{
    return static_cast<unsigned char>(c);
}

// Length of s, at most n bytes looked at.
inline int boundedLen(const char *s, int n)
{
    // The search stops after n bytes, so s needs no terminator within them. The callers pass n of
    // at least 1.
    const void *end = std::memchr(s, 0, static_cast<size_t>(n));
    return end ? static_cast<int>(static_cast<const char *>(end) - s) : n;
}

// A new string of the bytes a[0..la) followed by b[0..lb); NULL on failure.
char *joinBytes(const char *a, size_t la, const char *b, size_t lb)
{
    // HGMemAlloc takes an unsigned int: a sum of UINT_MAX would wrap to 0 once the terminator is
    // added.
    if (la + lb >= UINT_MAX)
        return nullptr;
    char *r = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(la + lb + 1)));
    if (!r)
        return nullptr;
    if (la)
        std::memcpy(r, a, la);
    // HGStrDup and HGStrNDup pass a null b with length 0, and memcpy must not be given a null
    // pointer even for no bytes.
    if (lb)
        std::memcpy(r + la, b, lb);
    // No terminator is written here; the last byte is already 0 because HGMemAlloc zero-fills.
    return r;
}

// Lead and trail of a two-byte code whose trail byte is an ASCII letter
// (the extension syllables of code page 949).
inline bool asciiTrailPair(unsigned char lead, unsigned char trail)
{
    // The upper lead limit depends on the trail: 0xC6 0x41 is a pair, while 0xC6 0x61 is not and
    // its second byte counts as the letter 'a'.
    if (trail >= 0x41 && trail <= 0x5A)
        return lead >= 0x81 && lead <= 0xC6;
    if (trail >= 0x61 && trail <= 0x7A)
        return lead >= 0x81 && lead <= 0xC5;
    return false;
}

// Whether the byte at p begins a two-byte character.
inline bool leadByte(const unsigned char *p)
{
    // When p[0] is the last byte, p[1] is the terminator; 0 passes neither test, so a high byte at
    // the end counts as single.
    return p[0] >= 0x80 && (p[1] >= 0x80 || asciiTrailPair(p[0], p[1]));
}

// Shared scan of HGStrLwr and HGStrUpr: bytes from..to shift by delta.
char *shiftCase(char *s, unsigned char from, unsigned char to, int delta)
{
    for (unsigned char *p = reinterpret_cast<unsigned char *>(s); *p;) {
        unsigned char c = *p;
        if (c < 0x80) {
            if (c >= from && c <= to)
                *p = static_cast<unsigned char>(c + delta);
            ++p;
        } else if (leadByte(p)) {
            // The trail byte of a pair is never 0, so this step cannot jump over the terminator.
            // In HGStrLwr the pair 0x81 0x41 stays unchanged although 0x41 alone is 'A'.
            p += 2;
        } else {
            ++p; // a lone high byte; the next one is read as ASCII
        }
    }
    return s;
}

inline int ctypeArg(int c)
{
    // The ctype functions are defined only for EOF and the values of unsigned char. A negative
    // char value such as -80 is refused here instead of being passed on.
    return c >= EOF && c <= UCHAR_MAX;
}

} // namespace

int HGStrLen(const char *s)
{
    return s ? static_cast<int>(std::strlen(s)) : 0;
}

char *HGStrCpy(char *dst, const char *src)
{
    if (!dst || !src)
        return nullptr;
    // memmove lets dst and src overlap; the extra byte carries the terminator.
    std::memmove(dst, src, std::strlen(src) + 1);
    return dst;
}

char *HGStrNCpy(char *dst, const char *src, int size)
{
    if (!dst || !src)
        return nullptr;
    // size is that of the whole buffer, terminator included: size 5 makes "abcd" of "abcdef".
    // Below 2 there is room for the terminator alone, which is written even for 0 or less, so dst
    // must hold at least one byte.
    if (size < 2) {
        dst[0] = 0;
        return dst;
    }
    int m = size - 1;
    int n = boundedLen(src, m);
    std::memmove(dst, src, static_cast<size_t>(n));
    dst[n] = 0;
    return dst;
}

char *HGStrCat(char *dst, const char *src)
{
    if (!dst || !src)
        return nullptr;
    std::strcat(dst, src);
    return dst;
}

char *HGStrNCat(char *dst, const char *src, int n)
{
    if (!dst || !src)
        return nullptr;
    // n limits the bytes taken from src, not the size of dst. strncat adds a terminator after
    // them, so dst needs room for its own length plus n plus 1.
    if (n > 0)
        std::strncat(dst, src, static_cast<size_t>(n));
    return dst;
}

char *HGStrAdd(char *dst, const char *src)
{
    if (!dst || !src)
        return nullptr;
    if (*src)
        std::strcat(dst, src);
    return dst;
}

char *HGStrCatWBrk(char *s)
{
    return HGStrCat(s, " ");
}

char *HGStrCatTBrk(char *s)
{
    return HGStrCat(s, "\t");
}

char *HGStrCatPBrk(char *s)
{
    return HGStrCat(s, "\n");
}

char *HGMergeStr(const char *a, const char *b)
{
    if (!a || !b)
        return nullptr;
    return joinBytes(a, std::strlen(a), b, std::strlen(b));
}

char *HGStrDup(const char *s)
{
    // An empty string also gives null, so a null result does not by itself mean that memory ran
    // out. HGMergeStr differs: two empty strings give a new empty one.
    if (!s || !*s)
        return nullptr;
    return joinBytes(s, std::strlen(s), nullptr, 0);
}

char *HGStrNDup(const char *s, int n)
{
    if (!s || n < 1 || !*s)
        return nullptr;
    return joinBytes(s, static_cast<size_t>(boundedLen(s, n)), nullptr, 0);
}

char *HGStrRep(const char *s, int pos, int len, const char *rep)
{
    if (!s || pos < 0 || len < 1 || !rep || !*rep)
        return nullptr;
    size_t ls = std::strlen(s);
    // Subtracting pos from ls, once it is known to be no larger, avoids a sum pos + len that could
    // overflow. pos may equal ls here, but then a len of 1 or more is refused.
    if (static_cast<size_t>(pos) > ls || static_cast<size_t>(len) > ls - pos)
        return nullptr;
    size_t lrep = std::strlen(rep);
    const char *tail = s + pos + len;
    size_t ltail = ls - pos - len;
    if (static_cast<size_t>(pos) + lrep + ltail >= UINT_MAX)
        return nullptr;
    // For "abcdef" with pos 2, len 3 and rep "XY", the tail is 6 - 2 - 3 = 1 byte, the block is 2
    // + 2 + 1 + 1 = 6 bytes, and the result is "abXYf".
    char *r = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(pos + lrep + ltail + 1)));
    if (!r)
        return nullptr;
    std::memcpy(r, s, static_cast<size_t>(pos));
    std::memcpy(r + pos, rep, lrep);
    std::memcpy(r + pos + lrep, tail, ltail);
    return r;
}

char *HGStrSet(char *s, int c)
{
    if (!s)
        return nullptr;
    std::memset(s, c, std::strlen(s));
    return s;
}

int HGStrCmp(const char *a, const char *b)
{
    // A null sorts before any string, even an empty one, and two nulls are equal.
    if (!a)
        return b ? -1 : 0;
    if (!b)
        return 1;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(a);
    const unsigned char *q = reinterpret_cast<const unsigned char *>(b);
    while (*p && *p == *q) {
        ++p;
        ++q;
    }
    // The loop ends at the first difference or at the common end, where both bytes are 0. Unsigned
    // bytes put high bytes after ASCII: 'a' against 0xB0 gives 97 - 176 = -79.
    return *p - *q;
}

int HGStrNCmp(const char *a, const char *b, int n)
{
    if (!a)
        return b ? -1 : 0;
    if (!b)
        return 1;
    if (n < 1)
        return 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(a);
    const unsigned char *q = reinterpret_cast<const unsigned char *>(b);
    // Testing for 0 as well as for a difference keeps equal strings shorter than n from being read
    // past their end.
    for (; n > 0; --n, ++p, ++q)
        if (*p != *q || !*p)
            return *p - *q;
    return 0;
}

int HGStrCmpEx(const char *a, const char *b, int fold)
{
    // Nulls go to HGStrCmp too, so both functions order them alike.
    if (!fold || !a || !b)
        return HGStrCmp(a, b);
    const unsigned char *p = reinterpret_cast<const unsigned char *>(a);
    const unsigned char *q = reinterpret_cast<const unsigned char *>(b);
    // Trail bytes of two-byte characters, each string for itself, are no
    // letters.
    bool trailP = false, trailQ = false;
    for (;; ++p, ++q) {
        int x = *p, y = *q;
        if (x == y) {
            if (!x)
                return 0;
        } else {
            // Folding happens only after the raw bytes differ, and goes to lower case, so '_' (95)
            // sorts before 'A' (taken as 97).
            if (!trailP && x >= 'A' && x <= 'Z')
                x += 32;
            if (!trailQ && y >= 'A' && y <= 'Z')
                y += 32;
            if (x != y)
                return x - y;
        }
        // The flags describe the next byte. A byte that is itself a trail cannot begin another
        // pair, hence the negation. 0x81 0x41 and 0x81 0x61 thus remain different, with the result
        // -32.
        trailP = !trailP && leadByte(p);
        trailQ = !trailQ && leadByte(q);
    }
}

char *HGStrStr(const char *s, const char *sub)
{
    if (!s || !sub)
        return nullptr;
    // Byte-wise first occurrence; an empty sub matches at s.
    return const_cast<char *>(std::strstr(s, sub));
}

int HGStrStrPos(const char *s, const char *sub)
{
    const char *p = HGStrStr(s, sub);
    return p ? static_cast<int>(p - s) : -1;
}

char *HGStrRStr(const char *s, const char *sub)
{
    if (!s || !sub)
        return nullptr;
    size_t ls = std::strlen(s), lsub = std::strlen(sub);
    if (lsub > ls)
        return nullptr;
    // An empty sub matches at s, as in HGStrStr, not at the end. The loop below needs at least one
    // byte in sub.
    if (!lsub)
        return const_cast<char *>(s);
    unsigned char first = ub(sub[0]);
    // Starts at the last place where sub still fits: for "bc" in "abcabc" that is offset 4, a
    // match at once. The test against s comes before the step down, so p never passes the start.
    for (const char *p = s + (ls - lsub);; --p) {
        if (ub(*p) == first && std::memcmp(p + 1, sub + 1, lsub - 1) == 0)
            return const_cast<char *>(p);
        if (p == s)
            return nullptr;
    }
}

int HGStrRStrPos(const char *s, const char *sub)
{
    const char *p = HGStrRStr(s, sub);
    return p ? static_cast<int>(p - s) : -1;
}

char *HGStrStrPair(const char *s, const char *open, const char *close, int *len)
{
    if (!s || !close || !len)
        return nullptr;
    *len = 0;
    // A null open is caught here, since HGStrStr answers null for it. That must come before
    // strlen(open).
    const char *o = HGStrStr(s, open);
    if (!o)
        return nullptr;
    const char *after = o + std::strlen(open);
    if (!*after)
        return nullptr;
    const char *c = HGStrStr(after, close);
    if (!c)
        return nullptr;
    *len = static_cast<int>(c - o) + static_cast<int>(std::strlen(close));
    // The length covers both marks: in "a<b>c" with "<" and ">" they lie at 1 and 3, so it is 2 +
    // 1 = 3.
    return const_cast<char *>(o);
}

char *HGStrChr(const char *s, int c)
{
    // A c of 0 finds the terminator, as strchr does, and not null.
    return s ? const_cast<char *>(std::strchr(s, c)) : nullptr;
}

char *HGStrRChr(const char *s, int c)
{
    return s ? const_cast<char *>(std::strrchr(s, c)) : nullptr;
}

char *HGStrPtrBrk(const char *s, const char *set)
{
    return s && set ? const_cast<char *>(std::strpbrk(s, set)) : nullptr;
}

char *HGStrChrPair(const char *s, int open, int close, int *len)
{
    if (!s || !len)
        return nullptr;
    *len = 0;
    // The terminator is no byte of the text: a 0 open or close finds nothing.
    if (!static_cast<char>(open) || !static_cast<char>(close))
        return nullptr;
    const char *o = std::strchr(s, open);
    if (!o || !o[1])
        return nullptr;
    // The search begins after the opening byte, so open and close may be the same character.
    // Nesting is not counted: "(a(b)c)" gives "(a(b)" with length 5.
    const char *c = std::strchr(o + 1, close);
    if (!c)
        return nullptr;
    *len = static_cast<int>(c - o) + 1;
    return const_cast<char *>(o);
}

char *HGStrParaBrk(const char *s, int mode, int *pos, int *cls)
{
    if (pos)
        *pos = -1;
    if (cls)
        *cls = 0;
    if (!s || !pos || !cls || !*s)
        return nullptr;
    // Without a match strcspn gives the whole length, so p lands on the terminator. Ctrl-Z is
    // looked for only in mode 1.
    const char *p = s + std::strcspn(s, mode == 1 ? "\r\n\x1a" : "\r\n");
    if (!*p)
        return nullptr;
    if (*p == '\r')
        *cls = p[1] == '\n' ? 16 : 21;
    else
        *cls = *p == '\n' ? 22 : 56;
    *pos = static_cast<int>(p - s);
    return const_cast<char *>(p);
}

char *HGStrRParaBrk(const char *s, int mode, int *pos, int *cls)
{
    if (pos)
        *pos = -1;
    if (cls)
        *cls = 0;
    if (!s || !pos || !cls || !*s)
        return nullptr;
    bool eof = mode == 1;
    for (const char *p = s + std::strlen(s); p != s;) {
        char c = *--p;
        if (c == '\n') {
            // Read from the end, LF comes first; a CR before it makes both one break, reported at
            // the CR. "ab\r\n" gives position 2 and class 16.
            if (p != s && p[-1] == '\r') {
                --p;
                *cls = 16;
            } else {
                *cls = 22;
            }
        } else if (c == '\r') {
            *cls = 21;
        } else if (c == 26 && eof) {
            *cls = 56;
        } else {
            continue;
        }
        *pos = static_cast<int>(p - s);
        return const_cast<char *>(p);
    }
    return nullptr;
}

char *HGStrLwr(char *s)
{
    return s ? shiftCase(s, 'A', 'Z', 32) : nullptr;
}

char *HGStrUpr(char *s)
{
    return s ? shiftCase(s, 'a', 'z', -32) : nullptr;
}

char *HGStrCollaps(char *s)
{
    if (!s)
        return nullptr;
    int n = static_cast<int>(std::strlen(s));
    // Swaps bytes from both ends inward, leaving a middle byte in place. Two-byte characters get
    // their bytes reversed as well.
    for (int i = 0; i < n / 2; ++i) {
        char t = s[i];
        s[i] = s[n - 1 - i];
        s[n - 1 - i] = t;
    }
    return s;
}

char *HGStrMsbRev(char *s)
{
    if (!s)
        return nullptr;
    // The length is taken first: a byte 0x80 turns into a terminator.
    size_t n = std::strlen(s);
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>(ub(s[i]) ^ 0x80);
    return s;
}

int HGPrintHexCodeString(const char *s, char *out)
{
    if (!s || !out)
        return 0;
    static const char digits[] = "0123456789abcdef";
    char *w = out;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(s); *p; ++p) {
        // Values below 0x10 give one digit with no leading zero: the bytes 0x0A 0x41 become "a41".
        if (*p >= 0x10)
            *w++ = digits[*p >> 4];
        *w++ = digits[*p & 15];
    }
    *w = 0;
    // An empty s leaves out empty and returns 0, the same result as for a null argument.
    return w != out;
}

int HGIsLower(int c)
{
    // islower may answer any nonzero value; callers get exactly 1 or 0.
    return ctypeArg(c) && std::islower(c) ? 1 : 0;
}

int HGIsUpper(int c)
{
    return ctypeArg(c) && std::isupper(c) ? 1 : 0;
}

int HGIsAlpha(int c)
{
    return ctypeArg(c) && std::isalpha(c) ? 1 : 0;
}

int HGToUpper(int c)
{
    return ctypeArg(c) ? std::toupper(c) : c;
}

int HGToLower(int c)
{
    return ctypeArg(c) ? std::tolower(c) : c;
}

int HGIsAllLower(const char *s)
{
    if (!s || !*s)
        return 0;
    // Every byte has to be a lower-case letter, so a digit or space fails the whole string: "ab1"
    // gives 0.
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(s); *p; ++p)
        if (!std::islower(*p))
            return 0;
    return 1;
}

int HGIsAllUpper(const char *s)
{
    if (!s || !*s)
        return 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(s); *p; ++p)
        if (!std::isupper(*p))
            return 0;
    return 1;
}
