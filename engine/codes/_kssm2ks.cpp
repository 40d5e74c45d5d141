// Johab codes and text recoded to KS C 5601, the extension syllables and lone jamo included.
#include "codes/_kssm2ks.h"

#include "codes/_cd_ksc.h"
#include "codes/_cd_kssm.h"
#include "codes/_cd_tables.h"
#include "codes/_ks2kssm.h"
#include "codes/ksc_hngw.h"
#include "text/hcct_fn.h"

// Turns Johab into KS C 5601 by finding a code's index in the Johab order and taking the KS C 5601
// code at that index. Hangul is tried as a regular syllable, then as a lone jamo, then as an
// extension syllable; hanja and symbols have their own lookups. HGKSSMC2KSC runs text through the
// shared RecodeHGTwoByteText, where a 0 from here ends the output.
unsigned short CCV_KSSM2KS(unsigned short code)
{
    if (code < 0x80)
        return code;
    switch (HGGetCharState(code, 2)) {
    case HCCT_HNG: {
        int i = GetKssmcHngInx(code);
        // An index at or above the table size means "not found" and leads to the next try.
        if (i < KSC_HNG_NUM)
            return GetKscHngCode(i);
        if (unsigned short jamo = CCV_KSSMHNGEACH2KSHNGEACH(code))
            return jamo;
        i = GetKssmcHngWideInx(code);
        return i < KSC_HNGW_NUM ? GetKscHngWideCode(i) : 0;
    }
    case HCCT_HNJ: {
        int i = GetKssmcHnjInx(code);
        return i < KSC_HNJ_NUM ? GetKscHnjCode(i) : 0;
    }
    default:
        for (const KscKssmcRange *r = KscKssmcRangeTable; r->KscFirst; ++r)
            if (code >= r->KssmcFirst && code <= r->KssmcLast)
                return static_cast<unsigned short>(r->KscFirst + (code - r->KssmcFirst));
        return 0;
    }
}

unsigned short CCV_KSSMHNGEACH2KSHNGEACH(unsigned short code)
{
    int p = GetCodeLinInx(KscJamoKssmcTable, code, KSSMC_JAMO_NUM);
    // Position 0 gives 0xA4A1, position 2 gives 0xA4A3.
    return p < KSSMC_JAMO_NUM ? static_cast<unsigned short>(0xA4A1 + p) : 0;
}

namespace {
unsigned short kssmPair2Ks(const unsigned char *pair)
{
    return CCV_KSSM2KS(static_cast<unsigned short>(pair[0] << 8 | pair[1]));
}
} // namespace

int HGKSSMC2KSC(const char *kssm, char *out)
{
    return RecodeHGTwoByteText(kssm, out, kssmPair2Ks);
}
