// Wide-string length, copy and comparison.
#include "kit/hgk_wcs.h"

int HGWcsLen(const unsigned short *s)
{
    if (!s)
        return 0;
    int n = 0;
    // A surrogate pair counts as two.
    while (s[n])
        ++n;
    return n;
}

wchar_t *HGWcsCpy(wchar_t *dst, const wchar_t *src)
{
    if (!dst || !src)
        return nullptr;
    // dst needs room for src and its terminator, without overlap.
    return std::wcscpy(dst, src);
}

int HGWcsCmp(const wchar_t *a, const wchar_t *b)
{
    // Equal strings also give 0.
    if (!a || !b)
        return 0;
    return std::wcscmp(a, b);
}
