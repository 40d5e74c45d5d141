// KS C 5601 areas: indexes and codes of hangul and hanja, the sort key and the jamo tests.
#include "codes/_cd_ksc.h"

#include "text/hcct_fn.h"

namespace {
// Index in a KS area of 94-code rows from lead0 to lead1, or none.
int areaInx(unsigned short code, unsigned int lead0, unsigned int lead1, int none)
{
    unsigned int lead = code >> 8, trail = code & 0xFF;
    // Both bytes must lie in the area, otherwise the caller's none value comes back. With lead0
    // 0xB0, 0xB0A1 gives 0 and 0xB1A2 gives 94 + 1 = 95.
    if (lead < lead0 || lead > lead1 || trail < 0xA1 || trail > 0xFE)
        return none;
    return static_cast<int>((lead - lead0) * 94 + (trail - 0xA1));
}

unsigned short areaCode(int index, unsigned int lead0, int count)
{
    if (index < 0 || index >= count)
        return 0;
    // Reverses areaInx: index 95 with lead0 0xB0 gives row 1, column 1, hence 0xB1A2.
    return static_cast<unsigned short>((lead0 + index / 94) << 8 | (0xA1 + index % 94));
}

// Where a walk to the first compatibility jamo stops.
enum JamoStop { kEnd, kJamo, kLoneLead, kBadTrail };

JamoStop firstHngEach(const unsigned char *p)
{
    while (*p) {
        // ASCII takes one byte and everything else two, so the walk stays aligned on character
        // starts.
        if (*p < 0x80) {
            ++p;
            continue;
        }
        int code = GetKscPairCode(p);
        if (code == 0)
            return kLoneLead;
        if (code < 0)
            return kBadTrail;
        // most words are syllables only: no class to ask
        if (!HGKSIsBasicHngState(static_cast<unsigned short>(code)) &&
            HGGetCharState(static_cast<unsigned short>(code), 1) == HCCT_HNGE)
            return kJamo;
        p += 2;
    }
    return kEnd;
}
} // namespace

int GetKscPairCode(const unsigned char *p)
{
    // A zero second byte is the string's end; pairing it would let a walk step past the
    // terminator.
    if (!p || !p[1])
        return 0;
    unsigned short code = static_cast<unsigned short>(p[0] << 8 | p[1]);
    // A trail below 0x80 is accepted only for extended hangul. The -1 keeps a bad pair distinct
    // from the 0 of a lone lead byte.
    if (p[1] < 0x80 && !HGKSGetExtendHngState(code))
        return -1;
    return code;
}

int GetKscHngInx(unsigned short code)
{
    // A code outside the area gives KSC_HNG_NUM, not -1; GetKscHngCode turns that index back into
    // 0.
    return areaInx(code, 0xB0, 0xC8, KSC_HNG_NUM);
}

unsigned short GetKscHngCode(int index)
{
    return areaCode(index, 0xB0, KSC_HNG_NUM);
}

int GetKscHnjInx(unsigned short code)
{
    return areaInx(code, 0xCA, 0xFD, KSC_HNJ_NUM);
}

unsigned short GetKscHnjCode(int index)
{
    return areaCode(index, 0xCA, KSC_HNJ_NUM);
}

int GetKscHngRawInx(unsigned short code)
{
    return GetKscHngInx(code);
}

unsigned short GetKscHngRawCode(int index)
{
    return GetKscHngCode(index);
}

int GetKscHnjRawInx(unsigned short code)
{
    return GetKscHnjInx(code);
}

unsigned short GetKscHnjRawCode(int index)
{
    return GetKscHnjCode(index);
}

int GetKscKeyValue15(unsigned short code)
{
    unsigned int lead = code >> 8, trail = code & 0xFF;
    // Keys sort hangul first (25 rows of 94, so 0 to 2349), then row 0xA4 as 2350, digits from
    // 2351, letters from 2361, hanja as 2387 and the rest as 2388. All hanja share one key, as do
    // all codes of row 0xA4.
    if (trail >= 0xA1 && trail <= 0xFE) {
        if (lead >= 0xB0 && lead <= 0xC8) {
            int i = GetKscHngInx(code);
            return i < KSC_HNG_NUM ? i : 2388;
        }
        if (lead >= 0xCA && lead <= 0xFD)
            return 2387;
        if (lead == 0xA4)
            return 2350;
    }
    if (code >= '0' && code <= '9')
        return 2351 + (code - '0');
    if (code >= 'A' && code <= 'Z')
        return 2361 + (code - 'A');
    // Both cases share a key: 'C' and 'c' give 2363.
    if (code >= 'a' && code <= 'z')
        return 2361 + (code - 'a');
    return 2388;
}

int IsIncKscHngEach(const char *ksc)
{
    if (!ksc)
        return 0;
    return firstHngEach(reinterpret_cast<const unsigned char *>(ksc)) == kJamo;
}

int IsNonIncKscHngEach(const char *ksc)
{
    if (!ksc)
        return 0;
    JamoStop stop = firstHngEach(reinterpret_cast<const unsigned char *>(ksc));
    // Not the negation of IsIncKscHngEach: a string whose walk stops at a lone lead byte gets 0
    // from both, while one stopped by a bad trail counts as having no jamo.
    return stop == kEnd || stop == kBadTrail;
}
