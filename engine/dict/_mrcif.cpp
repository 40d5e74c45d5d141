// The attribute block: made and reset, its time fields, part of speech, sound and compound units.
#include "dict/_mrcif.h"

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"

using mrcif_bits::put;

// Creates attribute blocks and changes their packed fields, each setter replacing its own bits and
// keeping the rest of the byte. The part of speech in Minf decides which other fields may be set:
// sound, compound units and the ending flag are refused, with 0, when it does not fit. So the part
// of speech has to be set before them.
Mrcif *CreateMrcif()
{
    Mrcif *m = static_cast<Mrcif *>(HGMemAlloc(sizeof(Mrcif)));
    if (m)
        InitMrcif(m);
    return m;
}

int InitMrcif(Mrcif *m)
{
    if (!m)
        return 0;
    // Zero suits every field but the two set next.
    HGMemSet(m, 0, sizeof(Mrcif));
    m->RecSt = 'i';
    m->LocPos = -1;
    return 1;
}

int FreeMrcif(Mrcif **pm)
{
    if (!pm)
        return 0;
    HGMemFree(*pm);
    *pm = nullptr;
    return 1;
}

int ResetMrcif(Mrcif *m)
{
    return InitMrcif(m);
}

int InitMrcif_PostRes(Mrcif *m)
{
    if (!m)
        return 0;
    m->PostRes.Word1 = 0;
    m->PostRes.Word2 = 0;
    m->PostRes.Word3 = 0;
    return 1;
}

HG_PLAIN_SET(SetMrcif_RecSt, Mrcif, int, RecSt)
HG_PLAIN_SET(SetMrcif_Tyear, Mrcif, int, Tyear)
HG_PLAIN_SET(SetMrcif_Tmonth, Mrcif, int, Tmonth)
HG_PLAIN_SET(SetMrcif_Tdate, Mrcif, int, Tdate)
HG_PLAIN_SET(SetMrcif_LocPos, Mrcif, int, LocPos)

int SetMrcif_EditID(Mrcif *m, int id)
{
    if (!m || id < 0)
        return 0;
    m->EditID = id;
    return 1;
}

// The three zeros of a fresh block fail here, so an undated record gives 0.
int IsValidMrcif_TimeInfo(const Mrcif *m)
{
    return m && m->Tyear >= 1 && m->Tyear <= 100 && m->Tmonth >= 1 && m->Tmonth <= 12 &&
           m->Tdate >= 1 && m->Tdate <= 31;
}

int SetMrcifPumsa(Mrcif *m, int code)
{
    // Only the low byte counts: 257 is taken as 1. The sound and allomorph bits stay as they were.
    code &= 0xff;
    if (!m || code < PUMSA_NOUN || code > PUMSA_SPECIAL)
        return 0;
    return put(m->Minf, 0x1f, code);
}

int SetMrcifSound(Mrcif *m, int sound)
{
    // The values already sit at bits 5 and 6 of Minf, so they are stored unshifted.
    if (sound != 0 && sound != 32 && sound != 64 && sound != 96)
        return 0;
    if (!m || !mrcif_bits::soundPumsa(m->Minf & 0x1f))
        return 0;
    return put(m->Minf, 0x60, sound);
}

int SetMrcifAlloState(Mrcif *m, int on)
{
    if (!m)
        return 0;
    return mrcif_bits::flag(m->Minf, 0x80, on);
}

int SetMrcifCpnounNum(Mrcif *m, int n)
{
    // -1 becomes 255 and is refused, while 256 becomes 0 and is accepted.
    n &= 0xff;
    if (n > 6 || !mrcif_bits::cpnoun(m))
        return 0;
    return put(m->CpnounInfo[0], 0x0f, n);
}

int SetMrcifCpnounUnitLen(Mrcif *m, int len, int k)
{
    len &= 0xff;
    if (len > 63 || k < 1 || k > 6 || !mrcif_bits::cpnoun(m))
        return 0;
    return put(m->CpnounInfo[k], 0x3f, len);
}

int ResetMrcifCpnounInfo(Mrcif *m)
{
    if (!m)
        return 0;
    HGMemSet(m->CpnounInfo, 0, sizeof m->CpnounInfo);
    return 1;
}

// Derives the count from the unit lengths and stores it; the result is 1 or 0, not the count.
int CountMrcifCpnounNum(Mrcif *m)
{
    if (!mrcif_bits::cpnoun(m))
        return 0;
    int run = 0;
    while (run < 6 && m->CpnounInfo[run + 1] != 0)
        ++run;
    // Unit run + 1 is known to be zero; a length after it is a gap. Lengths 5, 3, 0, 2 stop at run
    // 2, unit 4 is found, and the stored count is left alone.
    for (int k = run + 2; k <= 6; ++k)
        if (m->CpnounInfo[k] != 0)
            return 0;
    return SetMrcifCpnounNum(m, run);
}

int CheckMrcifCpnounInfo(const Mrcif *m)
{
    if (!mrcif_bits::cpnoun(m))
        return 0;
    int n = m->CpnounInfo[0] & 0x0f;
    // No units is valid, but a single one is not a compound.
    if (n == 1 || n > 6)
        return 0;
    // Unit k must be non-zero exactly when k is within the count.
    for (int k = 1; k <= 6; ++k)
        if ((m->CpnounInfo[k] != 0) != (k <= n))
            return 0;
    return 1;
}

// This bit shares byte 0 with the unit count; the parts of speech accepted here never hold units,
// so the two do not collide.
int SetMrcifTre_SubHonorAble(Mrcif *m, int on)
{
    if (!mrcif_bits::in(m, PUMSA_ENDING, PUMSA_PREFINAL, PUMSA_NOMENDING))
        return 0;
    return mrcif_bits::flag(m->CpnounInfo[0], 0x01, on);
}
