// Setters of byte 12: index types, unit types, spacing priority and the compound-noun limits.
#include "dict/__inxi_.h"

using mrcif_bits::bitset;
using mrcif_bits::flag;
using mrcif_bits::in;
using mrcif_bits::put;

int SetMrcifPARINXType(Mrcif *m, int type)
{
    // Types are multiples of 16 up to 144, since the low four bits belong to other fields: 144
    // passes, 150 and 160 are refused.
    if (type < 0 || type > 144 || (type & 0x0f) || !in(m, PUMSA_PARTICLE))
        return 0;
    return put(m->InxI, 0xf0, type);
}

int ReSetMrcifPARINXType(Mrcif *m)
{
    if (!in(m, PUMSA_PARTICLE))
        return 0;
    return put(m->InxI, 0xf0, 0);
}

int SetMrcifTREINXType(Mrcif *m, int type)
{
    // Endings skip 16, 32 and 48, which the particle setter accepts for the same bits.
    bool ok = type == 0 || (type >= 64 && type <= 144 && (type & 0x0f) == 0);
    if (!ok || !in(m, PUMSA_ENDING))
        return 0;
    return put(m->InxI, 0xf0, type);
}

int ReSetMrcifTREINXType(Mrcif *m)
{
    if (!in(m, PUMSA_ENDING))
        return 0;
    return put(m->InxI, 0xf0, 0);
}

int SetMrcifAuxTreLen(Mrcif *m, int len)
{
    if (len < 0 || !in(m, PUMSA_AUX))
        return 0;
    m->InxI = static_cast<unsigned char>((m->InxI & 0xf0) | len);
    return 1;
}

int SetMrcifCompUintType(Mrcif *m, int type)
{
    if ((type != 0 && type != 1) || !in(m, PUMSA_PARTICLE, PUMSA_ENDING))
        return 0;
    return put(m->InxI, 0x03, type);
}

int ReSetMrcifCompUintType(Mrcif *m)
{
    if (!in(m, PUMSA_PARTICLE, PUMSA_ENDING))
        return 0;
    return put(m->InxI, 0x03, 0);
}

int SetMrcifSpacePriority(Mrcif *m, int priority)
{
    // In an ending, this field sits between the unit type (0x03) and the index type (0xf0). Index
    // 144, priority 8 and unit type 1 together make 153, and each setter's mask is meant to leave
    // the other two alone. The value 12 fits the mask but is refused.
    if ((priority != 0 && priority != 4 && priority != 8) || !in(m, PUMSA_ENDING))
        return 0;
    return put(m->InxI, 0x0c, priority);
}

int ReSetMrcifSpacePriority(Mrcif *m)
{
    if (!in(m, PUMSA_ENDING))
        return 0;
    return put(m->InxI, 0x0c, 0);
}

int SetMrcifCpNounLimit(Mrcif *m, int bits, int on)
{
    if (!in(m, PUMSA_NOUN))
        return 0;
    return bitset(m->InxI, 0x0f, bits, on);
}

int ReSetMrcifCpNounLimit(Mrcif *m)
{
    if (!in(m, PUMSA_NOUN))
        return 0;
    // Drops the four limits together; the mask leaves out 0x10, the flag that
    // SetMrcifBody_NoTreState keeps for nouns in this same byte.
    return put(m->InxI, 0x0f, 0);
}

int SetMrcifBody_NoTreState(Mrcif *m, int on)
{
    if (!in(m, PUMSA_NOUN, PUMSA_DEPNOUN, PUMSA_PRONOUN, PUMSA_NUMERAL))
        return 0;
    return flag(m->InxI, 0x10, on);
}
