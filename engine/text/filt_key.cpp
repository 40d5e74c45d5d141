// Collation keys of KS C 5601 characters by class.
#include "text/filt_key.h"

#include <algorithm>

#include "codes/_cd_ksc.h"
#include "codes/_cd_tables.h"
#include "text/hcct_fn.h"

namespace {

// Offset of code in the run first..last of ASCII or in its full-width twin
// (row 0xA3, 0xA380 + the ASCII byte); -1 outside both.
int asciiOffset(unsigned short code, unsigned char first, unsigned char last)
{
    if (code >= first && code <= last)
        return code - first;
    if (code >= 0xA380 + first && code <= 0xA380 + last)
        return code - (0xA380 + first);
    return -1;
}

// base + (code - first) for a code within first..last, else HGKEY_OTHER.
unsigned int inRun(unsigned short code, unsigned short first, unsigned short last,
                   unsigned int base)
{
    return code >= first && code <= last ? base + (code - first) : HGKEY_OTHER;
}

} // namespace

unsigned int GetHGKSCKeyValue(unsigned short code)
{
    int off;
    switch (HGGetCharState(code, 1)) {
    case HCCT_NUL:
        return HGKEY_NUL;
    case HCCT_HNG:
        return HGKSIsBasicHngState(code) ? static_cast<unsigned int>(GetKscHngInx(code))
                                         : HGKEY_OTHER;
    case HCCT_ENG:
        if ((off = asciiOffset(code, 'a', 'z')) >= 0)
            return HGKEY_LOWER + off;
        if ((off = asciiOffset(code, 'A', 'Z')) >= 0)
            return HGKEY_UPPER + off;
        return HGKEY_OTHER;
    case HCCT_HNJ: {
        int row = GetHGKSC_HNGInxFromHNJCode(code);
        return row < KscHnjReadNum ? HGKEY_HANJA + row : HGKEY_OTHER;
    }
    case HCCT_NUM:
        off = asciiOffset(code, '0', '9');
        return off >= 0 ? HGKEY_DIGIT + off : HGKEY_OTHER;
    case HCCT_HNGE:
        return HGKEY_JAMO;
    case HCCT_JPN:
        return code < 0xABA1 ? inRun(code, 0xAAA1, 0xAAF3, HGKEY_HIRAGANA)
                             : inRun(code, 0xABA1, 0xABF6, HGKEY_KATAKANA);
    case HCCT_RSA:
        return code < 0xACD1 ? inRun(code, 0xACA1, 0xACC2, HGKEY_CYR_UPPER)
                             : inRun(code, 0xACD1, 0xACF2, HGKEY_CYR_LOWER);
    default:
        return HGKEY_OTHER;
    }
}

int GetHGKSC_HNGInxFromHNJCode(unsigned short code)
{
    if (HGGetCharState(code, 1) != HCCT_HNJ)
        return KscHnjReadNum;
    // the last row whose first code is not above code
    const KscHnjReadRow *end = KscHnjReadTable + KscHnjReadNum;
    const KscHnjReadRow *after = std::upper_bound(
        KscHnjReadTable, end, code,
        [](unsigned short c, const KscHnjReadRow &row) { return c < row.First; });
    return after == KscHnjReadTable ? KscHnjReadNum : static_cast<int>(after - KscHnjReadTable) - 1;
}
