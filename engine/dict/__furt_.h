// Attribute families of byte 11 (Furt): harmonies, same-use flags, existential
// and H states, the sound shown to what follows, and ending connections.
// Bits 0x60 hold a different field under each gate.
#ifndef KSP_DICT___FURT__H
#define KSP_DICT___FURT__H

#include "dict/_mrcif.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"

namespace mrcif_bits {
// Verbs and adjectives, and auxiliaries, endings and pre-final endings of
// bound type 2.
inline int vwHarmony(const Mrcif *m)
{
    return in(m, PUMSA_VERB, PUMSA_ADJ) ||
           (in(m, PUMSA_AUX, PUMSA_ENDING, PUMSA_PREFINAL) && (m->Expn & 0x06) == 2);
}
inline int yHarmony(const Mrcif *m) { return IsMrcifBoundMorp(m) && (m->Expn & 0x06) == 6; }
inline int treSameUse(const Mrcif *m)
{
    return IsMrcifBoundMorp(m) &&
           ((m->Expn & 0x06) == 4 || ((m->Expn & 0x06) == 6 && (m->Furt & 0x60) == 64));
}
inline int irvh(const Mrcif *m) { return GetMrcifIrrVerbState(m) == 80 || IsMrcifBNM_HVary(m); }
inline int vsfHa(const Mrcif *m) { return IsMrcifFreeMorp(m) && (m->Expn & 0x80) != 0; }
} // namespace mrcif_bits

// Vowel harmony (0x60): 0, 32, 64, 96.
inline int GetMrcifVWHarmony(const Mrcif *m) { return mrcif_bits::vwHarmony(m) ? (m->Furt & 0x60) : 0; }
int SetMrcifVWHarmony(Mrcif *m, int harmony);

// Y harmony of bound type 6 (0x60): 0, 32, 64.
inline int GetMrcifYHarmony(const Mrcif *m) { return mrcif_bits::yHarmony(m) ? (m->Furt & 0x60) : 0; }
int SetMrcifYHarmony(Mrcif *m, int harmony);

// Same-use flags of records of Y harmony 64 or bound type 4 (0x08, 0x10).
inline int IsMrcifTRESameUse(const Mrcif *m) { return mrcif_bits::treSameUse(m) && (m->Furt & 0x08) != 0; }
int SetMrcifTRESameUse(Mrcif *m, int on); // sets only for on == 1
inline int IsMrcifTRERASameUse(const Mrcif *m) { return mrcif_bits::treSameUse(m) && (m->Furt & 0x10) != 0; }
int SetMrcifTRERASameUse(Mrcif *m, int on); // sets only for on == 1

// Existentials (11; 0x60): 32, 64, 96; -97 otherwise.
inline int GetMrcifExistState(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_EXIST ? (m->Furt & 0x60) : -97; }
int SetMrcifExistState(Mrcif *m, int state);

// Adnominal endings (13; 0x01).
inline int IsMrcifAdnominalTreType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_ENDING && (m->Furt & 0x01) != 0; }
int SetMrcifAdnominalTreType(Mrcif *m, int on);

// H state of class 80 and of H-varying bound records (0x60): 0, 32, 64, 96;
// 159 otherwise.
inline int GetMrcifIRVHState(const Mrcif *m) { return mrcif_bits::irvh(m) ? (m->Furt & 0x60) : 159; }
int SetMrcifIRVHState(Mrcif *m, int state);
int ReSetMrcifIRVHState(Mrcif *m);
inline int IsMrcifIRVHType(const Mrcif *m, int state) { return mrcif_bits::irvh(m) && (m->Furt & 0x60) == state; }

// Harmony a bound morpheme needs (10, 14, 17; 0x06): 0, 2, 4.
inline int GetMrcifVWNEEDHarmony(const Mrcif *m)
{
    return mrcif_bits::in(m, PUMSA_AUX, PUMSA_PREFINAL, PUMSA_PSUFFIX) ? (m->Furt & 0x06) : 0;
}
int SetMrcifVWNEEDHarmony(Mrcif *m, int harmony);

// Final sound a bound morpheme shows to what follows (10, 14..17; 0x18):
// 8 consonant, 16 vowel, 24 final ㄹ, 0 none.
inline int GetMrcifDHDISPSound(const Mrcif *m)
{
    return mrcif_bits::in(m, PUMSA_AUX, PUMSA_PREFINAL, PUMSA_NOMENDING, PUMSA_NSUFFIX, PUMSA_PSUFFIX)
               ? (m->Furt & 0x18)
               : 0;
}
int SetMrcifDHDISPSound(Mrcif *m, int sound);

// Endings (13; 0x06): 0, 4, 6.
inline int GetMrcifSPCHK40TEREnd(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_ENDING ? (m->Furt & 0x06) : 0; }
int SetMrcifSPCHK40TEREnd(Mrcif *m, int end);

// Part of speech made with 하다 by a free morpheme of suffix flag 128 (0x60):
// stored 32 reads 7, 64 reads 8.
inline int GetMrcifVSFHaPumsa(const Mrcif *m)
{
    if (!mrcif_bits::vsfHa(m))
        return 0;
    switch (m->Furt & 0x60) {
    case 32: return PUMSA_VERB;
    case 64: return PUMSA_ADJ;
    default: return 0;
    }
}
int SetMrcifVSFHaPumsa(Mrcif *m, int pumsa);

// Body connection of endings and pre-final endings (13, 14; 0x80).
inline int IsMrcifBodyConnectType(const Mrcif *m)
{
    return mrcif_bits::in(m, PUMSA_ENDING, PUMSA_PREFINAL) && (m->Furt & 0x80) != 0;
}
int SetMrcifBodyConnectType(Mrcif *m, int on);

#endif
