// Attribute families of byte 15 (usRL): ending function and honorific type.
#ifndef KSP_DICT___USRL__H
#define KSP_DICT___USRL__H

#include "dict/_mrcif.h"

// Endings (13; 0x0f): 0..4.
inline int GetMrcifGrmFuncType_Ending(const Mrcif *m)
{
    return GetMrcifPumsa(m) == PUMSA_ENDING ? (m->usRL & 0x0f) : 0;
}
int SetMrcifGrmFuncType_Ending(Mrcif *m, int type);
inline int IsMrcifGrmFuncType_Ending(const Mrcif *m)
{
    int v = GetMrcifGrmFuncType_Ending(m);
    return v >= 1 && v <= 4;
}

// Every record (0xf0): 0 or 16.
inline int GetMrcifHonorType(const Mrcif *m) { return m ? (m->usRL & 0xf0) : 0; }
int SetMrcifHonorType(Mrcif *m, int type);
inline int IsMrcifHonorType(const Mrcif *m)
{
    int v = GetMrcifHonorType(m);
    return m && (v == 0 || v == 16);
}

#endif
