// Numbers written in bases 2 to 36.
#include "text/filt_nta.h"

#include <climits>

#include "text/filt_fun.h"

char *HGNumToAsc(int n, char *buf, int base)
{
    if (!buf || base < 2 || base > 36)
        return nullptr;
    buf[0] = 0;
    // Refused here because -INT_MIN does not fit in int.
    if (n == INT_MIN)
        return nullptr;
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    int v = n < 0 ? -n : n;
    int k = 0;
    // The body runs once even for 0, giving "0"; -10 in base 2 stands as "0101-" before the
    // reversal.
    do {
        buf[k++] = kDigits[v % base];
        v /= base;
    } while (v);
    if (n < 0)
        buf[k++] = '-';
    buf[k] = 0;
    // written lowest digit first
    return HGRevStr(buf, buf, 1);
}
