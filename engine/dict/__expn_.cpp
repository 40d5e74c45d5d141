// Setters of byte 9: non-standard flag, expansions, the bound morphemes' states and sub-states.
#include "dict/__expn_.h"

using mrcif_bits::bitset;
using mrcif_bits::flag;
using mrcif_bits::in;
using mrcif_bits::put;

namespace {
// 16, 32, ... hi.
bool stepOf16(int v, int lo, int hi)
{
    // The value is kept in the high four bits unshifted, so its low four must be 0: 48 passes, 40
    // does not.
    return v >= lo && v <= hi && (v & 0x0f) == 0;
}
} // namespace

int SetMrcifNonStandard(Mrcif *m, int on)
{
    if (!m)
        return 0;
    return flag(m->Expn, 0x01, on);
}

int SetMrcifPmexp(Mrcif *m, int id)
{
    // The id shares the byte with the non-standard flag in bit 0x01, so it must be even. 0 is
    // refused too, which means this setter cannot remove an expansion.
    if (id < 2 || id > 254 || (id & 0x01) || !m)
        return 0;
    return put(m->Expn, 0xfe, id);
}

int SetMrcifVSFState(Mrcif *m, int bits, int on)
{
    if ((bits & 0x0f) || !IsMrcifFreeMorp(m))
        return 0;
    return bitset(m->Expn, 0xf0, bits, on);
}

int ReSetMrcifVSFState(Mrcif *m)
{
    if (!IsMrcifFreeMorp(m))
        return 0;
    return put(m->Expn, 0xf0, 0);
}

int SetMrcifBoundMorpType(Mrcif *m, int type)
{
    // 0, 2, 4 and 6 pass.
    if (type & ~0x06)
        return 0;
    if (!IsMrcifBoundMorp(m))
        return 0;
    return put(m->Expn, 0x06, type);
}

int SetMrcifPREState(Mrcif *m, int bits, int on)
{
    if ((bits & 0x0f) || !in(m, PUMSA_PREFINAL))
        return 0;
    // One state at a time: each bit given clears the nibble first.
    for (int bit = 16; bit <= 128; bit <<= 1) {
        // When several bits are given the highest wins: 0x30 with on 1 writes 16, clears it again
        // for 32 and ends with 32. With no bit given nothing changes and the answer is still 1.
        if (!(bits & bit))
            continue;
        put(m->Expn, 0xf0, 0);
        // Any other value of on leaves the field empty, whichever state it held before.
        if (on == 1)
            put(m->Expn, 0xf0, bit);
    }
    return 1;
}

int ReSetMrcifPREState(Mrcif *m)
{
    if (!in(m, PUMSA_PREFINAL))
        return 0;
    return put(m->Expn, 0xf0, 0);
}

int SetMrcifNMEState(Mrcif *m, int state)
{
    // One state at a time, each a single bit of 0x70. 0 is not taken; ReSetMrcifNMEState clears
    // the field.
    if (state != 16 && state != 32 && state != 64)
        return 0;
    if (!in(m, PUMSA_NOMENDING))
        return 0;
    return put(m->Expn, 0x70, state);
}

int ReSetMrcifNMEState(Mrcif *m)
{
    if (!in(m, PUMSA_NOMENDING))
        return 0;
    return put(m->Expn, 0x70, 0);
}

int SetMrcifVSFIXState(Mrcif *m, int state)
{
    // The range starts at 16, so clearing goes through ReSetMrcifVSFIXState.
    if (!stepOf16(state, 16, 208) || !in(m, PUMSA_PSUFFIX))
        return 0;
    return put(m->Expn, 0xf0, state);
}

int ReSetMrcifVSFIXState(Mrcif *m)
{
    if (!in(m, PUMSA_PSUFFIX))
        return 0;
    return put(m->Expn, 0xf0, 0);
}

int SetMrcifAUXState(Mrcif *m, int state)
{
    // Unlike the suffix setters this one takes 0, so it can clear the state as well.
    if (!stepOf16(state, 0, 160) || !in(m, PUMSA_AUX))
        return 0;
    return put(m->Expn, 0xf0, state);
}

int ReSetMrcifAUXState(Mrcif *m)
{
    if (!in(m, PUMSA_AUX))
        return 0;
    return put(m->Expn, 0xf0, 0);
}

int SetMrcifBSFIXState(Mrcif *m, int state)
{
    // As for predicate suffixes, 0 is refused, but the highest state here is 176.
    if (!stepOf16(state, 16, 176) || !in(m, PUMSA_NSUFFIX))
        return 0;
    return put(m->Expn, 0xf0, state);
}

int ReSetMrcifBSFIXState(Mrcif *m)
{
    if (!in(m, PUMSA_NSUFFIX))
        return 0;
    return put(m->Expn, 0xf0, 0);
}

int SetMrcifASFIXState(Mrcif *m, int state)
{
    // The field has two bits but takes 16 or 32, not both: 48 is refused.
    if ((state != 16 && state != 32) || !in(m, PUMSA_ASUFFIX))
        return 0;
    return put(m->Expn, 0x30, state);
}

int ReSetMrcifASFIXState(Mrcif *m)
{
    if (!in(m, PUMSA_ASUFFIX))
        return 0;
    return put(m->Expn, 0x30, 0);
}

int SetMrcifIRVHALLOState(Mrcif *m, int state)
{
    // Bits 0x06 are also written by SetMrcifBoundMorpType and SetMrcifPropNounState, so the record
    // check decides what they mean.
    if ((state != 2 && state != 4) || !mrcif_bits::irvhAllo(m))
        return 0;
    return put(m->Expn, 0x06, state);
}

int ReSetMrcifIRVHALLOState(Mrcif *m)
{
    if (!mrcif_bits::irvhAllo(m))
        return 0;
    return put(m->Expn, 0x06, 0);
}

int SetMrcifIRVETCState(Mrcif *m, int state)
{
    // Works only on a verb whose irregular class in byte 10 is already 224, so
    // SetMrcifIrrVerbState must be called first.
    if ((state & ~0x0e) || GetMrcifIrrVerbState(m) != 224)
        return 0;
    return put(m->Expn, 0x0e, state);
}

int SetMrcifBNM_HVary(Mrcif *m, int on)
{
    if (!in(m, PUMSA_AUX, PUMSA_ENDING, PUMSA_PREFINAL))
        return 0;
    return flag(m->Expn, 0x08, on);
}

int SetMrcifPropNounState(Mrcif *m, int state)
{
    // The states exclude each other, so 6, both bits at once, is refused; 0 takes the mark away.
    if ((state != 0 && state != 2 && state != 4) || !in(m, PUMSA_NOUN))
        return 0;
    return put(m->Expn, 0x06, state);
}

int SetMrcifEspProNoun(Mrcif *m, int on)
{
    if (!in(m, PUMSA_PRONOUN))
        return 0;
    // Only 1 counts as on; 2, for instance, is handed on as 0.
    return flag(m->Expn, 0x08, on == 1);
}

int SetMrcifEspProNounState(Mrcif *m, int state)
{
    if ((state & ~0x06) || !in(m, PUMSA_PRONOUN))
        return 0;
    // A sub-state implies the flag that SetMrcifEspProNoun sets, so it is switched on here even
    // when state is 0.
    m->Expn |= 0x08;
    return put(m->Expn, 0x06, state);
}

int SetMrcifParType(Mrcif *m, int type)
{
    if ((type != 0 && type != 16) || !in(m, PUMSA_PARTICLE))
        return 0;
    return put(m->Expn, 0x10, type);
}

int SetMrcifParSpaceType(Mrcif *m, int on)
{
    if (!in(m, PUMSA_PARTICLE))
        return 0;
    return flag(m->Expn, 0x40, on);
}

int SetMrcifParAttachNot(Mrcif *m, int on)
{
    if (!in(m, PUMSA_PARTICLE))
        return 0;
    return flag(m->Expn, 0x80, on);
}

int SetMrcifAdnSpaceType(Mrcif *m, int on)
{
    if (!in(m, PUMSA_DET))
        return 0;
    // A determiner has its space flag in 0x08 and its attach flag in 0x04.
    return flag(m->Expn, 0x08, on);
}

int SetMrcifAdnAttachType(Mrcif *m, int on)
{
    if (!in(m, PUMSA_DET))
        return 0;
    return flag(m->Expn, 0x04, on);
}

int SetMrcifAdverbSpaceType(Mrcif *m, int on)
{
    if (!in(m, PUMSA_ADVERB))
        return 0;
    return flag(m->Expn, 0x08, on);
}

int SetMrcifSfxNounSpaceType(Mrcif *m, int on)
{
    if (!in(m, PUMSA_SUFFIXNOUN))
        return 0;
    // Here the space flag is 0x04, not 0x08 as for determiners and adverbs, so the bit cannot be
    // tested without knowing the part of speech.
    return flag(m->Expn, 0x04, on);
}

int SetMrcifTREState(Mrcif *m, int type, int on)
{
    if ((type & ~0x70) || !in(m, PUMSA_ENDING))
        return 0;
    // With on other than 1 the whole field is cleared, not just the bits in type: type 0x20 with
    // on 0 also removes a stored 0x40.
    return put(m->Expn, 0x70, on == 1 ? type : 0);
}

int ReSetMrcifTREType(Mrcif *m)
{
    if (!in(m, PUMSA_ENDING))
        return 0;
    return put(m->Expn, 0x70, 0);
}

int SetMrcifTRESiBodyType(Mrcif *m, int on)
{
    if (!in(m, PUMSA_ENDING))
        return 0;
    // Bit 0x80 lies outside the 0x70 field that ReSetMrcifTREType names, so it has to be cleared
    // by a call with on 0.
    return flag(m->Expn, 0x80, on == 1);
}
