// Attribute families of byte 9 (Expn): non-standard flag, expansions,
// verb-forming suffixes, bound types and the states of the bound morphemes,
// irregular sub-states, proper nouns, particles, determiners and endings.
#ifndef KSP_DICT___EXPN__H
#define KSP_DICT___EXPN__H

#include "dict/_mrcif.h"
#include "dict/__conn_.h"

// Every record.
inline int IsMrcifNonStandard(const Mrcif *m) { return m && (m->Expn & 0x01) != 0; }
int SetMrcifNonStandard(Mrcif *m, int on);
inline int GetMrcifPmexp(const Mrcif *m) { return m ? (m->Expn & 0xfe) : 0; }
int SetMrcifPmexp(Mrcif *m, int id); // even 2..254, keeps bit 0x01

// Verb-forming-suffix flags 16, 32, 64, 128 of free morphemes (0xf0); 15 for
// any other record.
inline int GetMrcifVSFState(const Mrcif *m) { return IsMrcifFreeMorp(m) ? (m->Expn & 0xf0) : 15; }
int SetMrcifVSFState(Mrcif *m, int bits, int on);
int ReSetMrcifVSFState(Mrcif *m);
inline int IsMrcifVSFType(const Mrcif *m, int bits)
{
    return !(bits & 0x0f) && IsMrcifFreeMorp(m) && (m->Expn & bits & 0xf0) != 0;
}

// Bound type of bound morphemes (0x06): 0 general, 2 vowel, 4 vowel-avoiding, 6 Y.
inline int GetMrcifBoundMorpType(const Mrcif *m) { return IsMrcifBoundMorp(m) ? (m->Expn & 0x06) : 0; }
int SetMrcifBoundMorpType(Mrcif *m, int type);
inline int IsMrcifBNMorpGen(const Mrcif *m) { return IsMrcifBoundMorp(m) && (m->Expn & 0x06) == 0; }
inline int IsMrcifBNMorpVowel(const Mrcif *m) { return IsMrcifBoundMorp(m) && (m->Expn & 0x06) == 2; }
inline int IsMrcifBNMorpVowelAvoid(const Mrcif *m) { return IsMrcifBoundMorp(m) && (m->Expn & 0x06) == 4; }
inline int IsMrcifBNMorpY(const Mrcif *m) { return IsMrcifBoundMorp(m) && (m->Expn & 0x06) == 6; }

// Pre-final endings (14): one state bit of 16, 32, 64, 128 (0xf0).
inline int GetMrcifPREState(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_PREFINAL ? (m->Expn & 0xf0) : 0; }
int SetMrcifPREState(Mrcif *m, int bits, int on);
int ReSetMrcifPREState(Mrcif *m);
inline int IsMrcifPREType(const Mrcif *m, int bits)
{
    return GetMrcifPumsa(m) == PUMSA_PREFINAL && (m->Expn & bits & 0xf0) != 0;
}

// Nominal endings (15): 16, 32, 64 (0x70).
inline int GetMrcifNMEState(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_NOMENDING ? (m->Expn & 0x70) : 0; }
int SetMrcifNMEState(Mrcif *m, int state);
int ReSetMrcifNMEState(Mrcif *m);
inline int IsMrcifNMEType(const Mrcif *m, int bits)
{
    return GetMrcifPumsa(m) == PUMSA_NOMENDING && (m->Expn & bits & 0x70) != 0;
}

// Predicative suffixes (17): 16..208 (0xf0).
inline int GetMrcifVSFIXState(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_PSUFFIX ? (m->Expn & 0xf0) : 0; }
int SetMrcifVSFIXState(Mrcif *m, int state);
int ReSetMrcifVSFIXState(Mrcif *m);
inline int IsMrcifVSFIXType(const Mrcif *m, int state)
{
    return GetMrcifPumsa(m) == PUMSA_PSUFFIX && (m->Expn & 0xf0) == state;
}

// Auxiliary predicates (10): 0..160 (0xf0).
inline int GetMrcifAUXState(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_AUX ? (m->Expn & 0xf0) : 0; }
int SetMrcifAUXState(Mrcif *m, int state);
int ReSetMrcifAUXState(Mrcif *m);
inline int IsMrcifAUXType(const Mrcif *m, int state)
{
    return GetMrcifPumsa(m) == PUMSA_AUX && (m->Expn & 0xf0) == state;
}

// Nominal suffixes (16): 16..176 (0xf0).
inline int GetMrcifBSFIXState(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_NSUFFIX ? (m->Expn & 0xf0) : 0; }
int SetMrcifBSFIXState(Mrcif *m, int state);
int ReSetMrcifBSFIXState(Mrcif *m);
inline int IsMrcifBSFIXType(const Mrcif *m, int state)
{
    return GetMrcifPumsa(m) == PUMSA_NSUFFIX && (m->Expn & 0xf0) == state;
}

// Adverbial suffixes (18): 16, 32 (0x30).
inline int GetMrcifASFIXState(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_ASUFFIX ? (m->Expn & 0x30) : 0; }
int SetMrcifASFIXState(Mrcif *m, int state);
int ReSetMrcifASFIXState(Mrcif *m);
inline int IsMrcifASFIXType(const Mrcif *m, int state)
{
    return GetMrcifPumsa(m) == PUMSA_ASUFFIX && (m->Expn & 0x30) == state;
}

// H-allomorph state of an altered class-80 stem (0x06): 2, 4; 249 otherwise.
namespace mrcif_bits {
inline int irvhAllo(const Mrcif *m) { return GetMrcifIrrVerbState(m) == 80 && (m->Minf & 0x80) != 0; }
} // namespace mrcif_bits
inline int GetMrcifIRVHALLOState(const Mrcif *m) { return mrcif_bits::irvhAllo(m) ? (m->Expn & 0x06) : 249; }
int SetMrcifIRVHALLOState(Mrcif *m, int state);
int ReSetMrcifIRVHALLOState(Mrcif *m);
inline int IsMrcifIRVHALLOType(const Mrcif *m, int state)
{
    return mrcif_bits::irvhAllo(m) && (m->Expn & 0x06) == state;
}

// Sub-state of class 224 (0x0e): even 0..14; -15 otherwise.
inline int GetMrcifIRVETCState(const Mrcif *m)
{
    return GetMrcifIrrVerbState(m) == 224 ? (m->Expn & 0x0e) : -15;
}
int SetMrcifIRVETCState(Mrcif *m, int state);

// H-variation of auxiliaries, endings and pre-final endings (10, 13, 14; 0x08).
inline int IsMrcifBNM_HVary(const Mrcif *m)
{
    return mrcif_bits::in(m, PUMSA_AUX, PUMSA_ENDING, PUMSA_PREFINAL) && (m->Expn & 0x08) != 0;
}
int SetMrcifBNM_HVary(Mrcif *m, int on);

// Proper nouns (1; 0x06): 0, 2, 4 (a stored 6 reads 0).
inline int GetMrcifPropNounState(const Mrcif *m)
{
    int v = GetMrcifPumsa(m) == PUMSA_NOUN ? (m->Expn & 0x06) : 0;
    return v == 6 ? 0 : v;
}
int SetMrcifPropNounState(Mrcif *m, int state);
inline int IsMrcifPropNoun(const Mrcif *m)
{
    int v = GetMrcifPropNounState(m);
    return v == 2 || v == 4;
}
inline int IsMrcifPropNounType(const Mrcif *m, int state) { return m && GetMrcifPropNounState(m) == state; }

// Pronouns (3): EspProNoun flag (0x08) and its state (0x06).
inline int IsMrcifEspProNoun(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_PRONOUN && (m->Expn & 0x08) != 0; }
int SetMrcifEspProNoun(Mrcif *m, int on); // sets only for on == 1
inline int GetMrcifEspProNounState(const Mrcif *m) { return IsMrcifEspProNoun(m) ? (m->Expn & 0x06) : 0; }
int SetMrcifEspProNounState(Mrcif *m, int state);

// Particles (12): type (0x10: 0, 16), space type (0x40), do-not-attach (0x80).
inline int GetMrcifParType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_PARTICLE ? (m->Expn & 0x10) : 0; }
int SetMrcifParType(Mrcif *m, int type);
// Equal to the getter: 0 matches every non-particle.
inline int IsMrcifParType(const Mrcif *m, int type) { return m && GetMrcifParType(m) == type; }
inline int IsMrcifParTypeAdvConnect(const Mrcif *m) { return IsMrcifParType(m, 16); }
inline int IsMrcifParSpaceType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_PARTICLE && (m->Expn & 0x40) != 0; }
int SetMrcifParSpaceType(Mrcif *m, int on);
inline int IsMrcifParAttachNot(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_PARTICLE && (m->Expn & 0x80) != 0; }
int SetMrcifParAttachNot(Mrcif *m, int on);

// Determiners (5), adverbs (6), suffix nouns (19).
inline int IsMrcifAdnSpaceType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_DET && (m->Expn & 0x08) != 0; }
int SetMrcifAdnSpaceType(Mrcif *m, int on);
inline int IsMrcifAdnAttachType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_DET && (m->Expn & 0x04) != 0; }
int SetMrcifAdnAttachType(Mrcif *m, int on);
inline int IsMrcifAdverbSpaceType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_ADVERB && (m->Expn & 0x08) != 0; }
int SetMrcifAdverbSpaceType(Mrcif *m, int on);
inline int IsMrcifSfxNounSpaceType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_SUFFIXNOUN && (m->Expn & 0x04) != 0; }
int SetMrcifSfxNounSpaceType(Mrcif *m, int on);

// Endings (13): ending type (0x70: 0..112) and SiBody flag (0x80).
inline int GetMrcifTREType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_ENDING ? (m->Expn & 0x70) : 0; }
int SetMrcifTREState(Mrcif *m, int type, int on);
int ReSetMrcifTREType(Mrcif *m);
inline int IsMrcifTREType(const Mrcif *m, int type)
{
    return GetMrcifPumsa(m) == PUMSA_ENDING && (m->Expn & 0x70) == type;
}
inline int IsMrcifTRESiBodyType(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_ENDING && (m->Expn & 0x80) != 0; }
int SetMrcifTRESiBodyType(Mrcif *m, int on); // sets only for on == 1

#endif
