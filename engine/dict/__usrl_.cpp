// Setters of byte 15: ending function and honorific type.
#include "dict/__usrl_.h"

using mrcif_bits::in;
using mrcif_bits::put;

int SetMrcifGrmFuncType_Ending(Mrcif *m, int type)
{
    if (type < 0 || type > 4 || !in(m, PUMSA_ENDING))
        return 0;
    return put(m->usRL, 0x0f, type);
}

int SetMrcifHonorType(Mrcif *m, int type)
{
    if ((type != 0 && type != 16) || !m)
        return 0;
    return put(m->usRL, 0xf0, type);
}
