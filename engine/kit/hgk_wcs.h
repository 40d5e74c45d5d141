// Wide strings.
#ifndef KSP_KIT_HGK_WCS_H
#define KSP_KIT_HGK_WCS_H

#include <cwchar>

// Number of 16-bit units before the first 0 unit; 0 for NULL.
int HGWcsLen(const unsigned short *s);
// wcscpy and wcscmp on the platform's wchar_t; NULL / 0 for NULL arguments.
wchar_t *HGWcsCpy(wchar_t *dst, const wchar_t *src);
int HGWcsCmp(const wchar_t *a, const wchar_t *b);

#endif
