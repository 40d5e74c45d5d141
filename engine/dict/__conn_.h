// Attribute families of byte 10 (Conn): irregular classes, compound verbs,
// ending limits, auxiliary limits and noun and word index fields.
#ifndef KSP_DICT___CONN__H
#define KSP_DICT___CONN__H

#include "dict/_mrcif.h"

// Irregular-conjugation class of a verb-class stem (0xf0): 0 regular, 16..224.
inline int GetMrcifIrrVerbState(const Mrcif *m) { return IsMrcifVerb(m) ? (m->Conn & 0xf0) : 0; }
int SetMrcifIrrVerbState(Mrcif *m, int state);
int SetMrcifIrrVerbType(Mrcif *m, int state);
inline int IsMrcifIrrVerbType(const Mrcif *m, int state)
{
    return IsMrcifVerb(m) && (m->Conn & 0xf0) == (state & 0xff);
}
inline int IsMrcifIrrVerb(const Mrcif *m)
{
    int c = GetMrcifIrrVerbState(m);
    return c >= 16 && c <= 224;
}

// Compound verb (0x08) and its type (0x07: 0 or 4).
inline int IsMrcifCompoundVerb(const Mrcif *m) { return IsMrcifVerb(m) && (m->Conn & 0x08) != 0; }
int SetMrcifCompoundVerb(Mrcif *m, int on);
inline int GetMrcifCompoundVerbType(const Mrcif *m)
{
    return IsMrcifCompoundVerb(m) ? (m->Conn & 0x07) : 0;
}
int SetMrcifCompoundVerbType(Mrcif *m, int type);

// Endings and pre-final endings (13, 14): eight limit bits, the whole byte.
inline int GetMrcifENDPRELIMITState(const Mrcif *m)
{
    return mrcif_bits::in(m, PUMSA_ENDING, PUMSA_PREFINAL) ? m->Conn : 0;
}
int SetMrcifENDPRELIMITState(Mrcif *m, int bits, int on);
int ReSetMrcifENDPRELIMITState(Mrcif *m);
inline int IsMrcifENDPRELIMITType(const Mrcif *m, int bits)
{
    return mrcif_bits::in(m, PUMSA_ENDING, PUMSA_PREFINAL) && (m->Conn & bits & 0xff) != 0;
}

// Auxiliary predicates (10): limit bits 32, 64, 128 (0xe0) and part-of-speech
// bits 4, 8 (0x0c). Getters of other records answer 31 and 243.
inline int GetMrcifAUXPRELIMITState(const Mrcif *m)
{
    return GetMrcifPumsa(m) == PUMSA_AUX ? (m->Conn & 0xe0) : 31;
}
int SetMrcifAUXPRELIMITState(Mrcif *m, int bits); // ORs the bits in
int ReSetMrcifAUXPRELIMITState(Mrcif *m);
inline int IsMrcifAUXPRELIMITType(const Mrcif *m, int bits)
{
    return !(bits & 0x1f) && GetMrcifPumsa(m) == PUMSA_AUX && (m->Conn & bits & 0xe0) != 0;
}
inline int GetMrcifAUXPUMSAState(const Mrcif *m)
{
    return GetMrcifPumsa(m) == PUMSA_AUX ? (m->Conn & 0x0c) : 243;
}
int SetMrcifAUXPUMSAState(Mrcif *m, int bits, int on);
int ReSetMrcifAUXPUMSAState(Mrcif *m);
inline int IsMrcifAUXPUMSAType(const Mrcif *m, int bits)
{
    return !(bits & 0xf3) && GetMrcifPumsa(m) == PUMSA_AUX && (m->Conn & bits & 0x0c) != 0;
}

// Nouns (1).
inline int IsMrcifIDNFamilyName(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_NOUN && (m->Conn & 0x80) != 0; }
int SetMrcifIDNFamilyName(Mrcif *m, int on);
inline int IsMrcifIDNVerbDeriv(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_NOUN && (m->Conn & 0x40) != 0; }
int SetMrcifIDNVerbDeriv(Mrcif *m, int on);
inline int IsMrcifIntegNounState(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_NOUN && (m->Conn & 0x0f) != 0; }
int SetMrcifIntegNounState(Mrcif *m, int on); // on: 1 in the low four bits

// Whole words (30): index stop word, integration and length.
inline int GetMrcifWrdIdnInxStop(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_WORD && (m->Conn & 0x80) != 0; }
int SetMrcifWrdIdnInxStop(Mrcif *m, int on);
inline int GetMrcifWrdIdnInxInteg(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_WORD && (m->Conn & 0x40) != 0; }
int SetMrcifWrdIdnInxInteg(Mrcif *m, int on);
inline int GetMrcifWrdIdnInxLen(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_WORD ? (m->Conn & 0x3f) : 0; }
int SetMrcifWrdIdnInxLen(Mrcif *m, int len); // 0..63

// Nominal suffixes (16): index length; the setter ORs in the value's low byte.
inline int GetMrcifBsfIdnInxLen(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_NSUFFIX ? (m->Conn & 0x3f) : 0; }
int SetMrcifBsfIdnInxLen(Mrcif *m, int len);

#endif
