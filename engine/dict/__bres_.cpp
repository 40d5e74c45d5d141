// Setters of byte 13: the refined-term types, each checking its value.
#include "dict/__bres_.h"

using mrcif_bits::put;

int SetMrcifSoftAdminType(Mrcif *m, int type)
{
    if ((type & ~0x03) || !m)
        return 0;
    return put(m->bRes, 0x03, type);
}

int SetMrcifSoftKoLangType(Mrcif *m, int type)
{
    if ((type & ~0x0c) || !m)
        return 0;
    return put(m->bRes, 0x0c, type);
}

int SetMrcifSoftJpLangType(Mrcif *m, int type)
{
    if ((type & ~0x30) || !m)
        return 0;
    return put(m->bRes, 0x30, type);
}
