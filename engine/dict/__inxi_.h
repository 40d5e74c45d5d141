// Attribute families of byte 12 (InxI): index types, auxiliary ending length,
// unit types, spacing priority and the compound-noun limits.
#ifndef KSP_DICT___INXI__H
#define KSP_DICT___INXI__H

#include "dict/_mrcif.h"

// Particles (12; 0xf0): 0..144.
inline int GetMrcifPARINXType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_PARTICLE ? (m->InxI & 0xf0) : 0; }
int SetMrcifPARINXType(Mrcif *m, int type);
int ReSetMrcifPARINXType(Mrcif *m);
inline int IsMrcifPARINXType(const Mrcif *m, int type)
{
    return GetMrcifPumsa(m) == PUMSA_PARTICLE && (m->InxI & 0xf0) == type;
}

// Endings (13; 0xf0): 0, 64..144.
inline int GetMrcifTREINXType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_ENDING ? (m->InxI & 0xf0) : 0; }
int SetMrcifTREINXType(Mrcif *m, int type);
int ReSetMrcifTREINXType(Mrcif *m);
inline int IsMrcifTREINXType(const Mrcif *m, int type)
{
    return GetMrcifPumsa(m) == PUMSA_ENDING && (m->InxI & 0xf0) == type;
}

// Auxiliary predicates (10; 0x0f): length of the auxiliary's ending.
inline int GetMrcifAuxTreLen(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_AUX ? (m->InxI & 0x0f) : 0; }
int SetMrcifAuxTreLen(Mrcif *m, int len); // len >= 0, ORed in

// Particles and endings (12, 13; 0x03): 0, 1.
inline int GetMrcifCompUintType(const Mrcif *m)
{
    return mrcif_bits::in(m, PUMSA_PARTICLE, PUMSA_ENDING) ? (m->InxI & 0x03) : 0;
}
int SetMrcifCompUintType(Mrcif *m, int type);
int ReSetMrcifCompUintType(Mrcif *m);
inline int IsMrcifCompUintType(const Mrcif *m, int type)
{
    return mrcif_bits::in(m, PUMSA_PARTICLE, PUMSA_ENDING) && (m->InxI & 0x03) == type;
}

// Endings (13; 0x0c): 0, 4, 8.
inline int GetMrcifSpacePriority(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_ENDING ? (m->InxI & 0x0c) : 0; }
int SetMrcifSpacePriority(Mrcif *m, int priority);
int ReSetMrcifSpacePriority(Mrcif *m);
inline int IsMrcifSpacePriority(const Mrcif *m, int priority)
{
    return GetMrcifPumsa(m) == PUMSA_ENDING && (m->InxI & 0x0c) == priority;
}

// Nouns (1; 0x0f): four compound-noun limit bits.
inline int GetMrcifCpNounLimit(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_NOUN ? (m->InxI & 0x0f) : 0; }
int SetMrcifCpNounLimit(Mrcif *m, int bits, int on);
int ReSetMrcifCpNounLimit(Mrcif *m);
inline int IsMrcifCpNounLimit(const Mrcif *m, int bits)
{
    return !(bits & 0xf0) && GetMrcifPumsa(m) == PUMSA_NOUN && (m->InxI & bits & 0x0f) != 0;
}

// Nouns, dependent nouns, pronouns, numerals (1..4; 0x10): body without ending.
inline int IsMrcifBody_NoTreState(const Mrcif *m)
{
    return mrcif_bits::in(m, PUMSA_NOUN, PUMSA_DEPNOUN, PUMSA_PRONOUN, PUMSA_NUMERAL) &&
           (m->InxI & 0x10) != 0;
}
int SetMrcifBody_NoTreState(Mrcif *m, int on);

#endif
