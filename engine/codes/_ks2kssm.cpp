// KS C 5601 codes and text recoded to Johab, the extension syllables and lone jamo included.
#include "codes/_ks2kssm.h"

#include "codes/_cd_ksc.h"
#include "codes/_cd_kssm.h"
#include "codes/_cd_tables.h"
#include "codes/ksc_hngw.h"
#include "text/hcct_fn.h"

// Recodes by position: a code is classed as hangul, hanja or other, its index in the KS C 5601
// order is found, and the Johab code at that index is the answer. Text goes from HGKSC2KSSMC
// through RecodeHGTwoByteText, which hands each byte pair to ksPair2Kssm and on to this function.
// An answer of 0 anywhere on that path means "no code" and ends the text there.
unsigned short CCV_KS2KSSM(unsigned short code)
{
    if (code < 0x80)
        return code;
    switch (HGGetCharState(code, 1)) {
    case HCCT_HNG:
        if (HGKSGetExtendHngState(code)) {
            int i = GetKscHngWideInx(code);
            return i < 0 ? 0 : GetKssmcHngwCode(i);
        }
        return GetKssmcHngCode(GetKscHngInx(code));
    case HCCT_HNJ:
        return GetKssmcHnjCode(GetKscHnjInx(code));
    default:
        // The table ends at a row whose KscFirst is 0. A code keeps its distance from the start of
        // its range, so the third code of a row maps to KssmcFirst + 2.
        for (const KscKssmcRange *r = KscKssmcRangeTable; r->KscFirst; ++r)
            if (code >= r->KscFirst && code <= r->KscLast)
                return static_cast<unsigned short>(r->KssmcFirst + (code - r->KscFirst));
        return 0;
    }
}

unsigned short CCV_KSHNGEACH2KSSMHNGEACH(unsigned short code)
{
    if (code < 0xA4A1 || code >= 0xA4A1 + KSSMC_JAMO_NUM)
        return 0;
    return KscJamoKssmcTable[code - 0xA4A1];
}

int RecodeHGTwoByteText(const char *in, char *out,
                        unsigned short (*conv)(const unsigned char *pair))
{
    if (!in || !out || !conv)
        return 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(in);
    // out must not be the same buffer as in: the terminator written before the loop would empty
    // the input.
    unsigned char *o = reinterpret_cast<unsigned char *>(out);
    *o = 0;
    while (*p) {
        if (*p < 0x80) {
            *o++ = *p++;
            *o = 0;
            continue;
        }
        // p[1] is tested first, so conv never gets the terminator as a trail byte.
        unsigned short code = p[1] ? conv(p) : 0;
        if (!code)
            break;
        *o++ = static_cast<unsigned char>(code >> 8);
        *o++ = static_cast<unsigned char>(code & 0xFF);
        *o = 0;
        p += 2;
    }
    return 1;
}

namespace {
// 0 for a bad trail byte.
unsigned short ksPair2Kssm(const unsigned char *pair)
{
    int code = GetKscPairCode(pair);
    return code > 0 ? CCV_KS2KSSM(static_cast<unsigned short>(code)) : 0;
}
} // namespace

int HGKSC2KSSMC(const char *ksc, char *out)
{
    return RecodeHGTwoByteText(ksc, out, ksPair2Kssm);
}
