// Setters of byte 11: harmonies, same-use flags, H states, sounds and ending connections.
#include "dict/__furt_.h"

using mrcif_bits::flag;
using mrcif_bits::in;
using mrcif_bits::put;

// For auxiliaries, endings and pre-final endings this also rewrites the bound type in Expn, so the
// call changes two bytes of the record.
int SetMrcifVWHarmony(Mrcif *m, int harmony)
{
    // Lets 0, 32, 64 and 96 through; checking first means a refused value leaves the bound type as
    // it was.
    if (harmony & ~0x60)
        return 0;
    // Must come before the gate below, which admits these three classes only with bound type 2.
    if (in(m, PUMSA_AUX, PUMSA_ENDING, PUMSA_PREFINAL))
        put(m->Expn, 0x06, 2);
    if (!mrcif_bits::vwHarmony(m))
        return 0;
    return put(m->Furt, 0x60, harmony);
}

int SetMrcifYHarmony(Mrcif *m, int harmony)
{
    if (harmony != 0 && harmony != 32 && harmony != 64)
        return 0;
    if (!IsMrcifBoundMorp(m))
        return 0;
    // GetMrcifYHarmony reads the harmony only under bound type 6, so the type is forced here
    // whatever it was before.
    put(m->Expn, 0x06, 6);
    return put(m->Furt, 0x60, harmony);
}

int SetMrcifTRESameUse(Mrcif *m, int on)
{
    // The gate needs bound type 4, or type 6 with Y harmony 64, so set those first.
    if (!mrcif_bits::treSameUse(m))
        return 0;
    return flag(m->Furt, 0x08, on == 1);
}

int SetMrcifTRERASameUse(Mrcif *m, int on)
{
    if (!mrcif_bits::treSameUse(m))
        return 0;
    return flag(m->Furt, 0x10, on == 1);
}

int SetMrcifExistState(Mrcif *m, int state)
{
    if ((state & ~0x60) || !in(m, PUMSA_EXIST))
        return 0;
    return put(m->Furt, 0x60, state);
}

int SetMrcifAdnominalTreType(Mrcif *m, int on)
{
    if (!in(m, PUMSA_ENDING))
        return 0;
    return flag(m->Furt, 0x01, on);
}

int SetMrcifIRVHState(Mrcif *m, int state)
{
    // Class 80 or the H-variation flag must already be set. SetMrcifVWHarmony writes the same 0x60
    // bits, so on a record that passes both gates the later call wins.
    if ((state & ~0x60) || !mrcif_bits::irvh(m))
        return 0;
    return put(m->Furt, 0x60, state);
}

int ReSetMrcifIRVHState(Mrcif *m)
{
    if (!mrcif_bits::irvh(m))
        return 0;
    return put(m->Furt, 0x60, 0);
}

int SetMrcifVWNEEDHarmony(Mrcif *m, int harmony)
{
    if ((harmony != 0 && harmony != 2 && harmony != 4) ||
        !in(m, PUMSA_AUX, PUMSA_PREFINAL, PUMSA_PSUFFIX))
        return 0;
    return put(m->Furt, 0x06, harmony);
}

int SetMrcifDHDISPSound(Mrcif *m, int sound)
{
    if ((sound & ~0x18) ||
        !in(m, PUMSA_AUX, PUMSA_PREFINAL, PUMSA_NOMENDING, PUMSA_NSUFFIX, PUMSA_PSUFFIX))
        return 0;
    return put(m->Furt, 0x18, sound);
}

int SetMrcifSPCHK40TEREnd(Mrcif *m, int end)
{
    if ((end != 0 && end != 4 && end != 6) || !in(m, PUMSA_ENDING))
        return 0;
    return put(m->Furt, 0x06, end);
}

int SetMrcifVSFHaPumsa(Mrcif *m, int pumsa)
{
    if (!mrcif_bits::vsfHa(m))
        return 0;
    // Verb is stored as 32 and adjective as 64; another part of speech stores 0, which
    // GetMrcifVSFHaPumsa reads back as 0.
    return put(m->Furt, 0x60, pumsa == PUMSA_VERB ? 32 : pumsa == PUMSA_ADJ ? 64 : 0);
}

int SetMrcifBodyConnectType(Mrcif *m, int on)
{
    if (!in(m, PUMSA_ENDING, PUMSA_PREFINAL))
        return 0;
    return flag(m->Furt, 0x80, on);
}
