// Setters of byte 14: the endings' honorific and tense functions, verb type and style, noun flags.
#include "dict/__usrh_.h"

using mrcif_bits::flag;
using mrcif_bits::in;
using mrcif_bits::put;

int SetMrcifGrmFuncType_Honor(Mrcif *m, int type)
{
    if (type < 0 || type > 2 || !in(m, PUMSA_ENDING, PUMSA_PREFINAL))
        return 0;
    return put(m->usRH, 0x0f, type);
}

int SetMrcifGrmFuncType_Tense(Mrcif *m, int type)
{
    // A plain range test would not do, because 48 and 112 lie inside the range but are not tenses.
    // The header's tests count 128 and 144 as both past and future.
    switch (type) {
    case 0: case 16: case 32: case 64: case 80: case 96: case 128: case 144: case 160:
        break;
    default:
        return 0;
    }
    if (!in(m, PUMSA_ENDING, PUMSA_PREFINAL))
        return 0;
    return put(m->usRH, 0xf0, type);
}

int SetMrcifVerbType(Mrcif *m, int type)
{
    if (type & ~0xc0)
        return 0;
    if (in(m, PUMSA_VERB))
        return put(m->usRH, 0xc0, type);
    // The requested type is checked but not kept: 128 on an adjective stores 64, the value
    // GetMrcifVerbType reports for these classes without reading the byte.
    if (in(m, PUMSA_ADJ, PUMSA_EXIST))
        return put(m->usRH, 0xc0, 64);
    return 0;
}

int SetMrcifVerbStyle(Mrcif *m, int style)
{
    // The style takes the low six bits and the verb type the top two, so a verb of type 128 and
    // style 5 holds 133.
    if (style < 0 || style > 63 || !IsMrcifVerb(m))
        return 0;
    return put(m->usRH, 0x3f, style);
}

int SetMrcifIdnAdnType(Mrcif *m, int on)
{
    if (!in(m, PUMSA_NOUN))
        return 0;
    return flag(m->usRH, 0x01, on);
}

int SetMrcifIdnPrnType(Mrcif *m, int on)
{
    if (!in(m, PUMSA_NOUN))
        return 0;
    return flag(m->usRH, 0x02, on);
}

int SetMrcifIdnNumType(Mrcif *m, int on)
{
    if (!in(m, PUMSA_NOUN))
        return 0;
    return flag(m->usRH, 0x04, on);
}

int SetMrcifIdnDpnType(Mrcif *m, int on)
{
    if (!in(m, PUMSA_NOUN))
        return 0;
    return flag(m->usRH, 0x08, on);
}
