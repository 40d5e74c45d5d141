// UCS-2 to and from UTF-8 and modified UTF-8, and Unicode hangul to KS C 5601.
#include "codes/_cd_utf8.h"

#include <climits>
#include <cstring>

#include "codes/_cd_kssm.h"
#include "codes/_cd_ksc.h"
#include "codes/_cd_tables.h"
#include "codes/ksc_hngw.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_wcs.h"
#include "text/hcct_fn.h"

namespace {

// Converts 16-bit units to UTF-8 and back, and turns Unicode hangul into two-byte KS C 5601 text.
// The Trans functions check their arguments and fill the caller's buffer through writeUtf8,
// readUtf8 or the hangul loop. The Make functions size a buffer for the worst case with
// makeBuffer, run the same conversion and free the buffer if it fails.
// MakeModUtf8HngStrnToKscHngStrn joins the two halves, with a temporary unit string between them.
const unsigned short kFirstSyllable = 0xAC00;
const unsigned short kLastSyllable = 0xD7A3;
const unsigned short kJamoShift = 0x7370; // U+3131 + shift = 0xA4A1

// A zero-filled buffer of perUnit x (n + 2) bytes, NULL when that passes
// INT_MAX, so that lengths counted in it fit an int.
void *makeBuffer(long long n, int perUnit)
{
    // The product is formed in 64 bits, so the INT_MAX test sees the true size. The two extra
    // units leave room for the terminator.
    long long size = perUnit * (n + 2);
    if (n < 0 || size > INT_MAX)
        return nullptr;
    return HGMemAlloc(static_cast<unsigned int>(size));
}

// The UTF-8 form of u at out; its byte count.
int putUnit(unsigned short u, unsigned char *out)
{
    if (u < 0x80) {
        out[0] = static_cast<unsigned char>(u);
        return 1;
    }
    if (u < 0x800) {
        out[0] = static_cast<unsigned char>(0xC0 | u >> 6);
        out[1] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        return 2;
    }
    // U+AC00 splits into 0xA, 0x30 and 0, giving EA B0 80.
    out[0] = static_cast<unsigned char>(0xE0 | u >> 12);
    out[1] = static_cast<unsigned char>(0x80 | (u >> 6 & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | (u & 0x3F));
    return 3;
}

// n units (the terminator's place when n is -1) into out; *len the bytes.
int writeUtf8(const unsigned short *ucs2, int n, char *out, int *len)
{
    unsigned char *o = reinterpret_cast<unsigned char *>(out);
    int k = 0;
    // With n = -1 a 0 unit ends the loop; with a real count it is written as a 0 byte, and then
    // *len, not strlen, gives the length.
    for (int i = 0; n < 0 ? ucs2[i] != 0 : i < n; ++i)
        k += putUnit(ucs2[i], o + k);
    o[k] = 0;
    *len = k;
    // An empty result counts as failure, though out is already terminated.
    return k > 0 ? 1 : 0;
}

bool isTrail(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Reads the n bytes at p into out, terminated after every unit.
int readUtf8(const char *s, long long n, unsigned short *out, int *count)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
    int k = 0;
    // Set before reading, so on failure out and *count still describe the characters read before
    // the bad byte. With the terminator after every unit, out needs n + 1 units.
    out[0] = 0;
    *count = 0;
    for (long long i = 0; i < n;) {
        unsigned char b = p[i];
        unsigned short u;
        if (b < 0x80) {
            u = b;
            i += 1;
        } else if ((b & 0xE0) == 0xC0) {
            // The length test comes first, so a sequence cut off at the end is never read past n.
            if (i + 1 >= n || !isTrail(p[i + 1]))
                return 0;
            u = static_cast<unsigned short>((b & 0x1F) << 6 | (p[i + 1] & 0x3F));
            i += 2;
        } else if ((b & 0xE0) == 0xE0) {
            // F0 to FF also arrive here. F0 9F 98 80 gives the unit 0x07D8 from its first three
            // bytes, and then fails at the 80.
            if (i + 2 >= n || !isTrail(p[i + 1]) || !isTrail(p[i + 2]))
                return 0;
            u = static_cast<unsigned short>((b & 0x0F) << 12 | (p[i + 1] & 0x3F) << 6 |
                                            (p[i + 2] & 0x3F));
            i += 3;
        } else {
            return 0; // a continuation byte where a character begins
        }
        out[k++] = u;
        out[k] = 0;
        *count = k;
    }
    return k > 0 ? 1 : 0;
}

// A new buffer holding the reading of n bytes, NULL on failure.
unsigned short *makeUnits(const char *s, long long n, int *count)
{
    // n bytes make at most n units, so sizing by bytes is enough. When the allocation fails *count
    // is not written, so test the pointer first.
    auto *out = static_cast<unsigned short *>(makeBuffer(n, 2));
    if (out && !readUtf8(s, n, out, count)) {
        HGMemFree(out);
        return nullptr;
    }
    return out;
}

} // namespace

int TransUncStrnToModUtf8Strn(const unsigned short *ucs2, char *out, int *len)
{
    if (!ucs2 || !out || !len)
        return 0;
    return writeUtf8(ucs2, -1, out, len);
}

char *MakeUncStrnToModUtf8Strn(const unsigned short *ucs2)
{
    if (!ucs2)
        return nullptr;
    auto *out = static_cast<char *>(makeBuffer(HGWcsLen(ucs2), 3));
    int len = 0;
    // The writer stops at the first 0 unit and so emits no 0 byte; the strlen comparison holds the
    // result to that.
    if (out && (!TransUncStrnToModUtf8Strn(ucs2, out, &len) ||
                static_cast<int>(std::strlen(out)) != len)) {
        HGMemFree(out);
        return nullptr;
    }
    return out;
}

int TransUncStrnToUtf8Strn(const unsigned short *ucs2, int units, char *out, int *len)
{
    if (!ucs2 || !out || !len || units < 1)
        return 0;
    return writeUtf8(ucs2, units, out, len);
}

char *MakeUncStrnToUtf8Strn(const unsigned short *ucs2, int units, int *len)
{
    if (!ucs2 || !len || units < 1)
        return nullptr;
    // Three bytes per unit is the longest form putUnit writes.
    auto *out = static_cast<char *>(makeBuffer(units, 3));
    if (out && !TransUncStrnToUtf8Strn(ucs2, units, out, len)) {
        HGMemFree(out);
        return nullptr;
    }
    return out;
}

int TransModUtf8StrnToUncStrn(const char *mutf8, unsigned short *out, int *count)
{
    if (!mutf8 || !out || !count)
        return 0;
    return readUtf8(mutf8, static_cast<long long>(std::strlen(mutf8)), out, count);
}

unsigned short *MakeModUtf8StrnToUncStrn(const char *mutf8)
{
    if (!mutf8)
        return nullptr;
    int count = 0;
    unsigned short *out = makeUnits(mutf8, static_cast<long long>(std::strlen(mutf8)), &count);
    // A 0 unit inside the text would cut it short for readers that stop at the terminator: 41 C0
    // 80 42 gives a count of 3 but a length of 1, so the result is NULL.
    if (out && HGWcsLen(out) != count) {
        HGMemFree(out);
        return nullptr;
    }
    return out;
}

int TransUtf8StrnToUncStrn(const char *utf8, int bytes, unsigned short *out, int *count)
{
    if (!utf8 || !out || !count || bytes < 1)
        return 0;
    return readUtf8(utf8, bytes, out, count);
}

unsigned short *MakeUtf8StrnToUncStrn(const char *utf8, int bytes, int *count)
{
    if (!utf8 || !count || bytes < 1)
        return nullptr;
    return makeUnits(utf8, bytes, count);
}

int GetUtf8OneCharCode(const char *p, int avail, unsigned short *unit, int *len)
{
    return HGGetOneUtf8CharCode(p, avail, unit, len);
}

unsigned short CCV_UNCHNG2KSCHNG(unsigned short unit)
{
    // The sum wraps at 16 bits, so among the units outside the syllable range 0x8C90 alone gives
    // 0, which the string conversion treats as failure.
    if (unit < kFirstSyllable || unit > kLastSyllable)
        return static_cast<unsigned short>(unit + kJamoShift);
    // The KS table is tried first; a miss is 2351, which fails the test and leads to the extension
    // table.
    int i = GetUncHngInx(unit);
    if (i < KSC_HNG_NUM)
        return GetKscHngCode(i);
    i = GetUncHngwInx(unit);
    return i < KSC_HNGW_NUM ? GetKscHngWideCode(i) : 0;
}

int GetUncHngInx(unsigned short unit)
{
    int i = GetCodeBinInx(KscHngUnicodeTable, unit, KSC_HNG_NUM);
    // Moves the miss value from 2350 to 2351, the convention that GetKssmcHngInx also uses.
    return i < KSC_HNG_NUM ? i : KSC_HNG_NUM + 1;
}

int GetUncHngwInx(unsigned short unit)
{
    int i = GetCodeBinInx(KscHngwUnicodeTable, unit, KSC_HNGW_NUM);
    return i < KSC_HNGW_NUM ? i : KSC_HNGW_NUM + 1;
}

int TransUncHngStrnToKscHngStrn(const unsigned short *ucs2, char *out)
{
    if (!ucs2 || !out)
        return 0;
    int k = 0;
    out[0] = 0;
    for (const unsigned short *u = ucs2; *u; ++u) {
        unsigned short code = CCV_UNCHNG2KSCHNG(*u);
        // The codes written before this unit stay in out, terminated.
        if (code == 0)
            return 0;
        out[k++] = static_cast<char>(code >> 8);
        out[k++] = static_cast<char>(code & 0xFF);
        out[k] = 0;
    }
    return k > 0 ? 1 : 0;
}

char *MakeUncHngStrnToKscHngStrn(const unsigned short *ucs2)
{
    if (!ucs2)
        return nullptr;
    int units = HGWcsLen(ucs2);
    auto *out = static_cast<char *>(makeBuffer(units, 2));
    // A code may contain a 0 byte: U+3190 becomes 0xA500, so strlen gives 1 where 2 is expected,
    // and the buffer is dropped.
    if (out && (!TransUncHngStrnToKscHngStrn(ucs2, out) ||
                std::strlen(out) != 2 * static_cast<size_t>(units))) {
        HGMemFree(out);
        return nullptr;
    }
    return out;
}

char *MakeModUtf8HngStrnToKscHngStrn(const char *mutf8)
{
    unsigned short *units = MakeModUtf8StrnToUncStrn(mutf8);
    if (!units)
        return nullptr;
    char *out = MakeUncHngStrnToKscHngStrn(units);
    // The temporary units are released whether or not the second step succeeded.
    HGMemFree(units);
    return out;
}
