#include "codes/_ks2kssm.h"

#include "codes/_cd_ksc.h"
#include "codes/_cd_kssm.h"
#include "codes/_cd_tables.h"
#include "codes/ksc_hngw.h"
#include "text/hcct_fn.h"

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

int HGKSC2KSSMC(const char *ksc, char *out)
{
    if (!ksc || !out)
        return 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(ksc);
    unsigned char *o = reinterpret_cast<unsigned char *>(out);
    *o = 0;
    while (*p) {
        if (*p < 0x80) {
            *o++ = *p++;
            *o = 0;
            continue;
        }
        if (!p[1])
            break;
        unsigned short code = static_cast<unsigned short>(p[0] << 8 | p[1]);
        if (p[1] < 0x80 && !HGKSGetExtendHngState(code))
            break;
        unsigned short kssm = CCV_KS2KSSM(code);
        if (!kssm)
            break;
        *o++ = static_cast<unsigned char>(kssm >> 8);
        *o++ = static_cast<unsigned char>(kssm & 0xFF);
        *o = 0;
        p += 2;
    }
    return 1;
}
