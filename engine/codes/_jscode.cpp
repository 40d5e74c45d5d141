// Jamo-code strings: byte states, all-hangul tests, comparison, copying and counting by group.
#include "codes/_jscode.h"

#include "codes/_jscstru.h"

namespace {
// Byte length of the first n groups of jsc (all when it has fewer); -1 at a
// group that cannot be read. *groups gets the number read.
int groupsLen(const char *jsc, int n, int *groups)
{
    int pos = 0, count = 0;
    while (count < n && jsc[pos]) {
        JsStru s;
        int len = 0;
        // A length below 1 is refused too, since pos would stand still and the loop would not end.
        if (!TransJscString2JscStru(jsc + pos, &s, &len) || len < 1)
            return -1;
        pos += len;
        ++count;
    }
    *groups = count;
    return pos;
}
} // namespace

int GetJsc_State(unsigned char b)
{
    if (b == 0)
        return 1;
    if (b < 0x80)
        return 3;
    return b == JSC_NONHNG_LEAD ? 4 : 2;
}

int IsJsc_AllHng(const char *jsc)
{
    if (!jsc || !jsc[0])
        return 0;
    for (const unsigned char *u = reinterpret_cast<const unsigned char *>(jsc); *u; ++u)
        if (GetJsc_State(*u) != 2)
            return 0;
    return 1;
}

int HGIsPerfectNonHngJaso(const char *jsc)
{
    if (!jsc || !jsc[0])
        return 0;
    const unsigned char *u = reinterpret_cast<const unsigned char *>(jsc);
    while (*u) {
        switch (GetJsc_State(*u)) {
        case 3:
            ++u;
            break;
        case 4:
            // Testing u[1] before u[2] keeps the read from passing the terminator of a cut-off
            // code.
            if (!u[1] || !u[2])
                return 0;
            u += 3;
            break;
        default:
            return 0;
        }
    }
    return 1;
}

// The return value says whether the comparison worked; the order itself is in *diff, negative when
// a sorts first. Whole groups are compared, not bytes, so 'A' (0x41) sorts after the initial 0x82,
// as CompJsStru puts ASCII last.
int HGJscCmp(const char *a, const char *b, int *diff)
{
    if (!a || !b || !diff)
        return 0;
    *diff = 0;
    int i = 0, j = 0;
    for (;;) {
        // When one string ends first, the longer one sorts behind it; when both end together *diff
        // is 0.
        if (!a[i] || !b[j]) {
            *diff = (a[i] ? 1 : 0) - (b[j] ? 1 : 0);
            return 1;
        }
        JsStru sa, sb;
        int la = 0, lb = 0, d = 0;
        if (!TransJscString2JscStru(a + i, &sa, &la) || la < 1 ||
            !TransJscString2JscStru(b + j, &sb, &lb) || lb < 1 || !CompJsStru(&sa, &sb, &d))
            return 0;
        if (d) {
            *diff = d;
            return 1;
        }
        i += la;
        j += lb;
    }
}

int HGJscCpy(char *dst, const char *src)
{
    if (!dst || !src)
        return 0;
    int i = 0;
    do
        dst[i] = src[i];
    while (src[i++]);
    return 1;
}

// Copies at most n whole groups, so a syllable is not split. An unreadable group among them leaves
// dst empty and answers 0, as do an empty src and n < 1.
int HGJscNCpy(const char *src, char *dst, int n)
{
    if (!src || !dst)
        return 0;
    if (n < 1 || !src[0]) {
        dst[0] = 0;
        return 0;
    }
    int groups = 0;
    int len = groupsLen(src, n, &groups);
    if (len < 0) {
        dst[0] = 0;
        return 0;
    }
    for (int i = 0; i < len; ++i)
        dst[i] = src[i];
    dst[len] = 0;
    return 1;
}

int GetJscCharNum(const char *jsc)
{
    if (!jsc || !jsc[0])
        return 0;
    int groups = 0;
    return groupsLen(jsc, 0x7FFFFFFF, &groups) < 0 ? 0 : groups;
}

// Byte offset just behind group n, or the full length when there are fewer groups: 82 A3 C5 84 A3
// gives 3 for n = 1 and 5 for n = 2 or more.
int GetJscCharPos(const char *jsc, int n)
{
    if (!jsc || n < 1 || !jsc[0])
        return -1;
    int groups = 0;
    return groupsLen(jsc, n, &groups);
}
