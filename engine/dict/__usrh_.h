// Attribute families of byte 14 (usRH): honorific and tense functions of
// endings, verb type and style, and the noun identity flags.
#ifndef KSP_DICT___USRH__H
#define KSP_DICT___USRH__H

#include "dict/_mrcif.h"

// Endings and pre-final endings (13, 14): honorific function (0x0f: 0..2).
inline int GetMrcifGrmFuncType_Honor(const Mrcif *m)
{
    return mrcif_bits::in(m, PUMSA_ENDING, PUMSA_PREFINAL) ? (m->usRH & 0x0f) : 0;
}
int SetMrcifGrmFuncType_Honor(Mrcif *m, int type);
inline int IsMrcifGrmFuncType_Honor(const Mrcif *m)
{
    int v = GetMrcifGrmFuncType_Honor(m);
    return v == 1 || v == 2;
}

// Tense function (0xf0): 0, 16, 32, 64, 80, 96, 128, 144, 160.
inline int GetMrcifGrmFuncType_Tense(const Mrcif *m)
{
    return mrcif_bits::in(m, PUMSA_ENDING, PUMSA_PREFINAL) ? (m->usRH & 0xf0) : 0;
}
int SetMrcifGrmFuncType_Tense(Mrcif *m, int type);
inline int IsMrcifGrmFuncType_Tense(const Mrcif *m)
{
    switch (GetMrcifGrmFuncType_Tense(m)) {
    case 16: case 32: case 64: case 80: case 96: case 128: case 144: case 160:
        return 1;
    default:
        return 0;
    }
}
inline int IsMrcifGrmFuncType_TensePresent(const Mrcif *m)
{
    int v = GetMrcifGrmFuncType_Tense(m);
    return v == 16 || v == 32;
}
inline int IsMrcifGrmFuncType_TensePast(const Mrcif *m)
{
    int v = GetMrcifGrmFuncType_Tense(m);
    return v == 64 || v == 80 || v == 96 || v == 128 || v == 144;
}
inline int IsMrcifGrmFuncType_TenseFuture(const Mrcif *m)
{
    int v = GetMrcifGrmFuncType_Tense(m);
    return v == 128 || v == 144 || v == 160;
}

// Verb type (0xc0): stored for verbs (7); adjectives and existentials (8, 11)
// always read 64.
inline int GetMrcifVerbType(const Mrcif *m)
{
    int p = GetMrcifPumsa(m);
    if (p == PUMSA_VERB)
        return m->usRH & 0xc0;
    return p == PUMSA_ADJ || p == PUMSA_EXIST ? 64 : 0;
}
int SetMrcifVerbType(Mrcif *m, int type);
inline int IsMrcifVerbType(const Mrcif *m, int type) { return IsMrcifVerb(m) && GetMrcifVerbType(m) == type; }

// Verb style of verb-class records (0x3f): 0..63.
inline int GetMrcifVerbStyle(const Mrcif *m) { return IsMrcifVerb(m) ? (m->usRH & 0x3f) : 0; }
int SetMrcifVerbStyle(Mrcif *m, int style);
inline int IsMrcifVerbStyle(const Mrcif *m, int style)
{
    return IsMrcifVerb(m) && (m->usRH & 0x3f) == (style & 0xff);
}

// Nouns (1): Adn (0x01), Prn (0x02), Num (0x04) and Dpn (0x08) flags.
inline int IsMrcifIdnAdnType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_NOUN && (m->usRH & 0x01) != 0; }
int SetMrcifIdnAdnType(Mrcif *m, int on);
inline int IsMrcifIdnPrnType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_NOUN && (m->usRH & 0x02) != 0; }
int SetMrcifIdnPrnType(Mrcif *m, int on);
inline int IsMrcifIdnNumType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_NOUN && (m->usRH & 0x04) != 0; }
int SetMrcifIdnNumType(Mrcif *m, int on);
inline int IsMrcifIdnDpnType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_NOUN && (m->usRH & 0x08) != 0; }
int SetMrcifIdnDpnType(Mrcif *m, int on);

#endif
