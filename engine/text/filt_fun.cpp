// Text scanning by character class: runs, words, lines, atoms, counts, copies and symbol widths.
#include "text/filt_fun.h"

#include "codes/_ks2kssm.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "text/hcct_fn.h"

namespace {

inline int charState(const char *p, int *len, int codeType)
{
    return HGGetOneCharState(p, len, codeType);
}

inline bool sameClass(int a, int b)
{
    // Compared as signed bytes, so a class that has passed through a char still equals its int
    // form.
    return static_cast<signed char>(a) == static_cast<signed char>(b);
}

// New NUL-terminated copy of the first n bytes of s (n <= its length).
char *dupBytes(const char *s, int n)
{
    char *p = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(n) + 1));
    // No terminator is written: the extra byte relies on zeroed memory from HGMemAlloc.
    if (p && n > 0)
        HGMemCpy(p, s, static_cast<size_t>(n));
    return p;
}

// Bytes of the leading run of characters whose membership in a set (inSet)
// equals want == 1.
template <typename Pred>
int runLen(const char *s, int want, int codeType, Pred inSet)
{
    if (!s)
        return 0;
    // Any want other than 1 asks for the run outside the set.
    bool in = want == 1;
    int off = 0;
    while (s[off]) {
        int l;
        int c = charState(s + off, &l, codeType);
        // The run ends at the first character on the other side; a length below 1 also ends it,
        // since off could not advance.
        if (l < 1 || (inSet(c) != 0) != in)
            break;
        off += l;
    }
    return off;
}

// Shared by HGGetPreWord and HGGetPrePara.
int preCopy(const char *s, int n, char *out, bool wordBreaksToo)
{
    if (!s || !out)
        return 0;
    // Emptied before n is checked, so a call that finds nothing leaves an empty string. out needs
    // room for up to n bytes and the terminator.
    out[0] = 0;
    if (n <= 0)
        return 0;
    int start = 0;
    int off = 0;
    // Scans from the front, since stepping back through mixed one-byte and two-byte text cannot
    // tell a lead byte from a trail byte.
    while (off < n && s[off]) {
        int l;
        int c = charState(s + off, &l, 1);
        if (l < 1)
            break;
        // Moved past each break in turn, so at the end it marks the text after the last one. For
        // "ab cd" with n 5 it is 3 and "cd" is copied; with n 3 nothing follows the blank and the
        // answer is 0.
        if (wordBreaksToo ? HGIsWordParaBreakTypeCharState(c) : HGIsParaBreakTypeCharState(c))
            start = off + l;
        off += l;
    }
    // A two-byte character beginning at n - 1 carries off past n; the copy still stops at n.
    int end = off < n ? off : n;
    if (start >= end)
        return 0;
    HGMemCpy(out, s + start, static_cast<size_t>(end - start));
    out[end - start] = 0;
    return 1;
}

// Bytes of non-break characters among those beginning before n (all when n
// is 0 or less); -1 for a character of class 0 or length 0.
int nonBreakLen(const char *s, int n, int codeType)
{
    int count = 0;
    for (int off = 0; s[off] && (n <= 0 || off < n);) {
        int l;
        int c = charState(s + off, &l, codeType);
        // The -1 keeps a character that cannot be read apart from a valid count of 0, which
        // HGPushNonBreakStr treats as success.
        if (l < 1 || c == 0)
            return -1;
        // Adds bytes, not characters, and counts the whole of a character that begins before n
        // even if it ends after it.
        if (!HGIsWordParaBreakTypeCharState(c))
            count += l;
        off += l;
    }
    return count;
}

bool isSymbolClass(int c)
{
    // Relies on the numeric order of the HCCT constants: those from HCCT_GRV to HCCT_ANGR must all
    // be symbols, and HCCT_PER and HCCT_DLR are tested on their own.
    return c == HCCT_PER || (c >= HCCT_GRV && c <= HCCT_ANGR) || c == HCCT_DLR;
}

// ASCII symbol of a symbol class, 0 for any other class.
unsigned short symbolOf(int c)
{
    switch (c) {
    case HCCT_PER: return '%';
    case HCCT_GRV: return '`';
    case HCCT_TLD: return '~';
    case HCCT_EXC: return '!';
    case HCCT_ALT: return '@';
    case HCCT_SHP: return '#';
    case HCCT_CTRL: return '^';
    case HCCT_AMP: return '&';
    case HCCT_AST: return '*';
    case HCCT_PRNL: return '(';
    case HCCT_PRNR: return ')';
    case HCCT_MNS: return '-';
    case HCCT_UDS: return '_';
    case HCCT_PLS: return '+';
    case HCCT_EQL: return '=';
    case HCCT_BRCL: return '{';
    case HCCT_BRCR: return '}';
    case HCCT_BRKL: return '[';
    case HCCT_BRKR: return ']';
    case HCCT_BSL: return '\\';
    case HCCT_PIP: return '|';
    case HCCT_DQT: return '"';
    case HCCT_SQT: return '\'';
    case HCCT_CLN: return ':';
    case HCCT_SCL: return ';';
    case HCCT_QST: return '?';
    case HCCT_SLA: return '/';
    case HCCT_PRD: return '.';
    case HCCT_CMA: return ',';
    case HCCT_ANGL: return '<';
    case HCCT_ANGR: return '>';
    case HCCT_DLR: return '$';
    default: return 0;
    }
}

// The byte an escape \c stands for; 0 when c makes no escape.
char escapedByte(char c)
{
    switch (c) {
    case 'e': return 26; // Ctrl-Z
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return 0;
    }
}

} // namespace

int HGGetKwdTypeCharStateLen(const char *s, int want, int codeType)
{
    return runLen(s, want, codeType, HGIsKwdTypeCharState);
}

int HGGetCharStateParenStyleLen(const char *s, int want, int codeType)
{
    return runLen(s, want, codeType, HGIsParenTypeCharState);
}

int HGCharStateStrLen(const char *s, int cls, int want, int codeType)
{
    return runLen(s, want, codeType, [cls](int c) { return sameClass(c, cls) ? 1 : 0; });
}

int HGIsAllKwdTypeCharState(const char *s, int codeType)
{
    // Empty text answers 0 and not a vacuous 1.
    if (!s || !*s)
        return 0;
    for (int off = 0; s[off];) {
        int l;
        int c = charState(s + off, &l, codeType);
        if (l < 1 || !HGIsKwdTypeCharState(c))
            return 0;
        off += l;
    }
    return 1;
}

// With strict 1 each character must be of class cls. Otherwise word and line breaks may stand
// between them, so "12 34" passes for HCCT_NUM only without strict.
int HGIsSameCharState(const char *s, int n, int cls, int strict, int codeType)
{
    if (!s || !*s)
        return 0;
    bool seen = false;
    for (int off = 0; s[off] && (n <= 0 || off < n);) {
        int l;
        int c = charState(s + off, &l, codeType);
        if (l < 1 || c == 0)
            return 0;
        if (sameClass(c, cls))
            seen = true;
        else if (strict == 1 || !HGIsWordParaBreakTypeCharState(c))
            return 0;
        off += l;
    }
    // Text made up only of tolerated breaks has not shown the class itself and answers 0.
    return seen ? 1 : 0;
}

int HGGetParenTypeMatchLen(const char *s, int codeType, int *off, int *len)
{
    if (!s || !off || !len)
        return 0;
    *off = 0;
    *len = 0;
    // Measures four stretches in turn: text before, a run of parentheses, text between, a second
    // run. For "ab(cd)e" they are 2, 1, 2 and 1, giving off 2 and len 4. Left and right are not
    // told apart, so this finds two runs, not a balanced pair.
    int a = HGGetCharStateParenStyleLen(s, 0, codeType);
    if (!s[a])
        return 0;
    int b = HGGetCharStateParenStyleLen(s + a, 1, codeType);
    // The first run may not end the text: in "()" both characters fall into it and nothing is left
    // for a second.
    if (b < 1 || !s[a + b])
        return 0;
    int c = HGGetCharStateParenStyleLen(s + a + b, 0, codeType);
    int d = HGGetCharStateParenStyleLen(s + a + b + c, 1, codeType);
    if (d < 1)
        return 0;
    *off = a;
    *len = b + c + d;
    return 1;
}

int HGGetWordBreakTypeCharState(const char *s, int *off, int *len, int *cls, int last,
                                int codeType)
{
    if (!s || !off || !len || !cls)
        return 0;
    *off = -1;
    *len = 0;
    *cls = 0;
    int found = 0;
    for (int o = 0; s[o];) {
        int l;
        int c = charState(s + o, &l, codeType);
        if (l < 1)
            break;
        if (HGIsWordBreakTypeCharState(c)) {
            *off = o;
            *len = l;
            *cls = c;
            found = 1;
            // Unless last is 1 the first break ends the search; with 1 each later break overwrites
            // the outputs, leaving the last one.
            if (last != 1)
                break;
        }
        o += l;
    }
    return found;
}

int HGGetOneWordLen(const char *s, int *wordLen, int *brkClass, int *brkLen)
{
    if (!s || !wordLen || !brkClass || !brkLen)
        return 0;
    *wordLen = 0;
    *brkClass = 0;
    *brkLen = 0;
    int off = 0;
    while (s[off]) {
        int l;
        int c = charState(s + off, &l, 1);
        if (l < 1)
            break;
        if (HGIsWordParaBreakTypeCharState(c)) {
            *wordLen = off;
            *brkClass = c;
            *brkLen = l;
            // Blanks, tabs and line ends of one class are gathered into a single break, while
            // other breaks count one character. "ab  cd" gives word length 2 and break length 2;
            // with a blank and then a tab the break length is 1, because the class changes.
            if (c == HCCT_SPC || c == HCCT_TAB || c == HCCT_CR || c == HCCT_LF || c == HCCT_CRLF) {
                for (int o = off + l; s[o];) {
                    int l2;
                    if (charState(s + o, &l2, 1) != c || l2 < 1)
                        break;
                    *brkLen += l2;
                    o += l2;
                }
            }
            return 1;
        }
        off += l;
    }
    *wordLen = off;
    *brkClass = HCCT_NUL;
    *brkLen = 1;
    // Without a break the terminator itself is reported as a break of length 1, so a caller adding
    // both lengths would step beyond the end of the text.
    return 1;
}

int HGGetFastKSOneWordLen(const char *s, int *wordLen, int *sepLen)
{
    if (!s || !wordLen || !sepLen)
        return 0;
    // Tests bare bytes without decoding characters, and mixes the four separators freely: a blank
    // followed by a tab is one separator of length 2 here, but two breaks for HGGetOneWordLen.
    auto isSep = [](char b) { return b == 9 || b == 10 || b == 13 || b == 32; };
    int n = 0;
    while (s[n] && !isSep(s[n]))
        ++n;
    int m = n;
    while (s[m] && isSep(s[m]))
        ++m;
    *wordLen = n;
    *sepLen = m - n;
    return 1;
}

int HGGetOneParaLen(const char *s, int *len, int *brkClass, int *brkLen)
{
    if (!s || !len || !brkClass || !brkLen)
        return 0;
    int i = 0;
    for (; s[i]; ++i) {
        char b = s[i];
        if (b == 13) {
            // s[i] is not the terminator here, so reading one byte ahead stays within the string.
            // "ab" with CR LF gives len 2 and break length 2.
            bool crlf = s[i + 1] == 10;
            *brkClass = crlf ? HCCT_CRLF : HCCT_CR;
            *brkLen = crlf ? 2 : 1;
            *len = i;
            return 1;
        }
        // Byte 26 ends a line as well, with its own class HCCT_EOF.
        if (b == 10 || b == 26) {
            *brkClass = b == 10 ? HCCT_LF : HCCT_EOF;
            *brkLen = 1;
            *len = i;
            return 1;
        }
    }
    *len = i;
    *brkClass = HCCT_NUL;
    *brkLen = 1;
    // As in HGGetOneWordLen, the end of the text counts as a break of length 1.
    // PushHGKFiltBf_ParaData sets it to 0 before adding it to the line.
    return 1;
}

int HGBringPara(const char *s, char **out, int *len, int mode)
{
    if (!s || !len)
        return 0;
    *len = 0;
    // Nothing left to bring: the answer is 0 and *out keeps its old string.
    if (!*s)
        return 0;
    int n = 0;
    for (;; ++n) {
        char b = s[n];
        if (!b)
            break;
        if (b == 13) {
            // The length includes the line end, unlike that of HGGetOneParaLen: "ab", CR, LF, "cd"
            // gives 4.
            n += s[n + 1] == 10 ? 2 : 1;
            break;
        }
        // Byte 26 ends the line only in mode 1 and is ordinary text otherwise.
        if (b == 10 || (b == 26 && mode == 1)) {
            ++n;
            break;
        }
    }
    *len = n;
    // With a null out the call just measures. If the copy fails, *out has still been released and
    // is null, and *len holds the measured length.
    if (out) {
        // the line may lie inside *out: copy before releasing it
        char *copy = dupBytes(s, n);
        HGMemFree(*out);
        *out = copy;
        if (!copy)
            return 0;
    }
    return 1;
}

int HGGetFirstAtomState(const char *s, int codeType, int *cls, int merge)
{
    int chars;
    return HGGetFirstAtomStateNum(s, codeType, cls, merge, &chars);
}

int HGGetFirstAtomStateNum(const char *s, int codeType, int *cls, int merge, int *chars)
{
    if (!cls || !chars)
        return 0;
    *cls = 0;
    *chars = 0;
    if (!s || !*s)
        return 0;
    int l;
    int first = charState(s, &l, codeType);
    if (l < 1)
        return 0;
    // With merge 1 the classes HCCT_HNG and HCCT_HNGE form one run, reported as HCCT_HNG whichever
    // comes first.
    bool hangul = merge == 1 && (first == HCCT_HNG || first == HCCT_HNGE);
    int off = l;
    int n = 1;
    // Only keyword classes, blanks and tabs grow into runs; a character of any other class is an
    // atom by itself even when the same one follows.
    if (HGIsKwdTypeCharState(first) || first == HCCT_SPC || first == HCCT_TAB) {
        while (s[off]) {
            int c = charState(s + off, &l, codeType);
            if (l < 1)
                break;
            if (hangul ? (c != HCCT_HNG && c != HCCT_HNGE) : c != first)
                break;
            off += l;
            ++n;
        }
    }
    *cls = hangul ? HCCT_HNG : first;
    *chars = n;
    // The return value is in bytes and *chars in characters: three two-byte hangul characters give
    // 6 and 3.
    return off;
}

int HGGetPreWord(const char *s, int n, char *out)
{
    return preCopy(s, n, out, true);
}

int HGGetPrePara(const char *s, int n, char *out)
{
    return preCopy(s, n, out, false);
}

int HGFuseStrParaBreak(char *s)
{
    if (!s)
        return 0;
    int off, len;
    int c = HGGetLastOneCharState(s, &off, &len, 1);
    // Cuts a single break, so text ending in two LFs keeps the first. The length test covers empty
    // text, and text without a final break also answers 1.
    if (len > 0 && HGIsParaBreakTypeCharState(c))
        s[off] = 0;
    return 1;
}

int HGPushNonBreakStrLen(const char *s, int n, int codeType)
{
    if (!s)
        return 0;
    int count = nonBreakLen(s, n, codeType);
    return count < 0 ? 0 : count;
}

int HGPushNonBreakStr(const char *s, char **out, int n, int codeType)
{
    if (!s || !out)
        return 0;
    // Measured first, so the copy gets exactly the room it needs; -1 leaves copy null and makes
    // the call fail after *out is released.
    int count = nonBreakLen(s, n, codeType);
    char *copy = nullptr;
    if (count > 0) {
        copy = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(count) + 1));
        if (copy) {
            int k = 0;
            // Bounded by count alone: nonBreakLen has already walked these characters, so count is
            // reached before any that it would refuse.
            for (int off = 0; k < count;) {
                int l;
                int c = charState(s + off, &l, codeType);
                if (!HGIsWordParaBreakTypeCharState(c))
                    for (int i = 0; i < l; ++i)
                        copy[k++] = s[off + i];
                off += l;
            }
        }
    }
    // s may lie inside *out: release it only now
    HGMemFree(*out);
    *out = copy;
    // Text without any non-break character succeeds with a null *out.
    return count >= 0 && (count == 0 || copy) ? 1 : 0;
}

int HGCharLen(const char *s, int codeType)
{
    if (!s)
        return 0;
    int count = 0;
    for (int off = 0; s[off]; ++count) {
        int l;
        charState(s + off, &l, codeType);
        if (l < 1)
            break;
        off += l;
    }
    return count;
}

// Copies n characters, not bytes, so dst needs up to 2 * n + 1 bytes. An empty src returns dst,
// whereas a null src or an n below 1 returns null; in each of these cases dst becomes empty.
char *HGCharNCpy(char *dst, const char *src, int n, int codeType)
{
    if (!dst)
        return nullptr;
    if (!src) {
        dst[0] = 0;
        return nullptr;
    }
    if (!*src) {
        dst[0] = 0;
        return dst;
    }
    if (n <= 0) {
        dst[0] = 0;
        return nullptr;
    }
    int off = 0;
    for (int k = 0; k < n && src[off]; ++k) {
        int l;
        charState(src + off, &l, codeType);
        // Checked before anything is copied; a character of another length empties dst and fails
        // the whole call.
        if (l != 1 && l != 2) {
            dst[0] = 0;
            return nullptr;
        }
        off += l;
    }
    // When dst is src the bytes are already in place, and the terminator alone shortens the
    // string.
    if (dst != src)
        for (int i = 0; i < off; ++i)
            dst[i] = src[i];
    dst[off] = 0;
    return dst;
}

char *HGRevStr(char *dst, const char *src, int codeType)
{
    if (!dst || !src)
        return nullptr;
    int n = HGStrLen(src);
    if (dst != src)
        HGMemCpy(dst, src, static_cast<size_t>(n) + 1);
    // Swap the bytes of each two-byte character, then reverse the whole.
    for (int off = 0; off < n;) {
        int l;
        charState(dst + off, &l, codeType);
        // A character that cannot be stepped over empties the result, since bytes swapped only
        // halfway would be garbage after the reversal.
        if (l != 1 && l != 2) {
            dst[0] = 0;
            return dst;
        }
        // The final reversal flips byte pairs too, so they are flipped beforehand. A1 B2 78
        // becomes B2 A1 78 and then 78 A1 B2, with the two-byte character intact.
        if (l == 2) {
            char t = dst[off];
            dst[off] = dst[off + 1];
            dst[off + 1] = t;
        }
        off += l;
    }
    for (int i = 0, j = n - 1; i < j; ++i, --j) {
        char t = dst[i];
        dst[i] = dst[j];
        dst[j] = t;
    }
    return dst;
}

char *HGStrCharType(const char *s, int cls, int codeType)
{
    int off = HGDetectHccTypeStr(s, cls, codeType);
    return off < 0 ? nullptr : const_cast<char *>(s + off);
}

int HGDetectHccTypeStr(const char *s, int cls, int codeType)
{
    if (!s)
        return -1;
    for (int off = 0; s[off];) {
        int l;
        int c = charState(s + off, &l, codeType);
        if (l < 1)
            break;
        if (sameClass(c, cls))
            return off;
        off += l;
    }
    return -1;
}

char *HGStrRCharType(const char *s, int cls, int codeType)
{
    if (!s)
        return nullptr;
    int end = -1;
    for (int off = 0; s[off];) {
        int l;
        int c = charState(s + off, &l, codeType);
        if (l < 1)
            break;
        off += l;
        // Set after off has advanced, so the result points just past the last match and not at it
        // as in HGStrCharType: the last HCCT_PRD in "a.b.c" gives "c".
        if (sameClass(c, cls))
            end = off;
    }
    return end < 0 ? nullptr : const_cast<char *>(s + end);
}

unsigned short HGOneByteCode(unsigned short code, int codeType)
{
    int c = HGGetCharState(code, codeType);
    // Letters and digits pass only if they already are one byte; a two-byte one gives 0. Symbols
    // of either width are mapped through their class.
    if (c == HCCT_ENG || c == HCCT_NUM)
        return code < 0x80 ? code : 0;
    return symbolOf(c);
}

int HGOneByteStr(char *dst, const char *src, int codeType)
{
    if (!dst || !src)
        return 0;
    int k = 0;
    for (int off = 0; src[off];) {
        int l;
        unsigned short code = HGGetOneCharCode(src + off, &l, codeType);
        unsigned short one = l < 1 ? 0 : HGOneByteCode(code, codeType);
        // Conversion stops at the first character without a one-byte form; what came before is
        // kept and the call still answers 1.
        if (!one)
            break;
        // k does not pass off, so dst may be the same buffer as src.
        dst[k++] = static_cast<char>(one);
        off += l;
    }
    dst[k] = 0;
    return 1;
}

unsigned short HGTwoByteCode(unsigned short code, int codeType)
{
    int c = HGGetCharState(code, codeType);
    // A code that is already two bytes wide is returned unchanged if it is a letter, digit or
    // symbol.
    if (code >= 0x80)
        return c == HCCT_ENG || c == HCCT_NUM || isSymbolClass(c) ? code : 0;
    // Of the one-byte codes only symbols are widened; letters and digits give 0.
    if (!isSymbolClass(c))
        return 0;
    // The wide forms follow the ASCII order at a fixed distance: '!' is 0x21 and becomes 0xA3A1.
    // The tilde and the backslash do not fit that rule and have their own codes.
    unsigned short ks = static_cast<unsigned short>(code == '~' ? 0xA1AD : code == '\\' ? 0xA1AC : 0xA380 + code);
    if (codeType == 1)
        return ks;
    // The table above is in KS code, so code type 2 needs a further conversion; other types have
    // no wide form here.
    if (codeType == 2)
        return CCV_KS2KSSM(ks);
    return 0;
}

int HGTwoByteStr(char *dst, const char *src, int codeType)
{
    if (!dst || !src)
        return 0;
    int k = 0;
    for (int off = 0; src[off];) {
        int l;
        unsigned short code = HGGetOneCharCode(src + off, &l, codeType);
        unsigned short two = l < 1 ? 0 : HGTwoByteCode(code, codeType);
        // Stops at the first character that cannot be widened, keeping what is done, with result
        // 1.
        if (!two)
            break;
        // High byte first. One-byte input doubles in size, so dst needs twice the length of src
        // plus one and must not overlap it.
        dst[k++] = static_cast<char>(two >> 8);
        dst[k++] = static_cast<char>(two & 0xFF);
        off += l;
    }
    dst[k] = 0;
    return 1;
}

char *HGMakeNormStrFromCTypeStr(const char *s)
{
    if (!s || !*s)
        return nullptr;
    int n = HGStrLen(s);
    // The result cannot outgrow the input, as an escape shrinks from two bytes to one and
    // everything else keeps its size.
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(n) + 1));
    if (!out)
        return nullptr;
    int k = 0;
    for (int off = 0; off < n;) {
        // A backslash that ends the text has nothing to escape and is copied as an ordinary
        // character.
        if (s[off] == '\\' && s[off + 1]) {
            if (char byte = escapedByte(s[off + 1])) {
                out[k++] = byte;
                off += 2;
                continue;
            }
            // For an unknown escape both characters are kept. This also takes a doubled backslash
            // as one unit: two backslashes and an n come out unchanged, since the second is copied
            // below and does not join the n.
            out[k++] = s[off++]; // the backslash goes with the character after it
        }
        int l;
        charState(s + off, &l, 1);
        // A final two-byte character missing its second byte is dropped.
        if (l < 1 || off + l > n)
            break;
        for (int i = 0; i < l; ++i)
            out[k++] = s[off + i];
        off += l;
    }
    out[k] = 0;
    return out;
}
