// Setters of byte 10: irregular classes, compound verbs, limits and the index fields.
#include "dict/__conn_.h"

using mrcif_bits::bitset;
using mrcif_bits::flag;
using mrcif_bits::in;
using mrcif_bits::put;

int SetMrcifIrrVerbState(Mrcif *m, int state)
{
    // The class is given as it lies in the byte, in the high four bits: 0x20 passes, 2 is refused.
    if (state & ~0xf0)
        return 0;
    if (!IsMrcifVerb(m))
        return 0;
    return put(m->Conn, 0xf0, state);
}

int SetMrcifIrrVerbType(Mrcif *m, int state)
{
    return SetMrcifIrrVerbState(m, state);
}

int SetMrcifCompoundVerb(Mrcif *m, int on)
{
    if (!IsMrcifVerb(m))
        return 0;
    return flag(m->Conn, 0x08, on);
}

int SetMrcifCompoundVerbType(Mrcif *m, int type)
{
    if (type != 0 && type != 4)
        return 0;
    if (!IsMrcifVerb(m))
        return 0;
    // The compound flag is set even for type 0, because GetMrcifCompoundVerbType reads the type
    // only when 0x08 is on.
    m->Conn |= 0x08;
    return put(m->Conn, 0x07, type);
}

int SetMrcifENDPRELIMITState(Mrcif *m, int bits, int on)
{
    if (!in(m, PUMSA_ENDING, PUMSA_PREFINAL))
        return 0;
    return bitset(m->Conn, 0xff, bits, on);
}

int ReSetMrcifENDPRELIMITState(Mrcif *m)
{
    if (!in(m, PUMSA_ENDING, PUMSA_PREFINAL))
        return 0;
    // For endings all eight bits are limits, so the whole byte can be cleared; the other families
    // share the byte between fields and reset only their own.
    m->Conn = 0;
    return 1;
}

int SetMrcifAUXPRELIMITState(Mrcif *m, int bits)
{
    if (bits & 0x1f)
        return 0;
    if (!in(m, PUMSA_AUX))
        return 0;
    // Bits only add up: 0x40 on top of 0x20 leaves 0x60. ReSetMrcifAUXPRELIMITState has to come
    // first when older limits must go.
    m->Conn = static_cast<unsigned char>(m->Conn | (bits & 0xe0));
    return 1;
}

int ReSetMrcifAUXPRELIMITState(Mrcif *m)
{
    if (!in(m, PUMSA_AUX))
        return 0;
    return put(m->Conn, 0xe0, 0);
}

int SetMrcifAUXPUMSAState(Mrcif *m, int bits, int on)
{
    // 0xf3 is all of the byte but 0x0c, so one stray bit makes the call fail and nothing is
    // written.
    if (bits & 0xf3)
        return 0;
    if (!in(m, PUMSA_AUX))
        return 0;
    return bitset(m->Conn, 0x0c, bits, on);
}

int ReSetMrcifAUXPUMSAState(Mrcif *m)
{
    if (!in(m, PUMSA_AUX))
        return 0;
    return put(m->Conn, 0x0c, 0);
}

int SetMrcifIDNFamilyName(Mrcif *m, int on)
{
    // Bit 0x80 is a family name on a noun but an index stop word on a whole word. The
    // part-of-speech check keeps one meaning from being written over the other, so the part of
    // speech must be set before these fields.
    if (!in(m, PUMSA_NOUN))
        return 0;
    return flag(m->Conn, 0x80, on);
}

int SetMrcifIDNVerbDeriv(Mrcif *m, int on)
{
    if (!in(m, PUMSA_NOUN))
        return 0;
    return flag(m->Conn, 0x40, on);
}

int SetMrcifIntegNounState(Mrcif *m, int on)
{
    if (!in(m, PUMSA_NOUN))
        return 0;
    return put(m->Conn, 0x0f, on ? 1 : 0);
}

int SetMrcifWrdIdnInxStop(Mrcif *m, int on)
{
    if (!in(m, PUMSA_WORD))
        return 0;
    return flag(m->Conn, 0x80, on);
}

int SetMrcifWrdIdnInxInteg(Mrcif *m, int on)
{
    if (!in(m, PUMSA_WORD))
        return 0;
    return flag(m->Conn, 0x40, on);
}

int SetMrcifWrdIdnInxLen(Mrcif *m, int len)
{
    // 63 is the most that fits in 0x3f, below the two flags 0x40 and 0x80 of the same byte.
    if (len < 0 || len > 63)
        return 0;
    if (!in(m, PUMSA_WORD))
        return 0;
    return put(m->Conn, 0x3f, len);
}

int SetMrcifBsfIdnInxLen(Mrcif *m, int len)
{
    if (!in(m, PUMSA_NSUFFIX))
        return 0;
    m->Conn = static_cast<unsigned char>((m->Conn & 0xc0) | (len & 0xff));
    return 1;
}
