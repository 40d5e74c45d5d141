// The 36-byte attribute block of a morpheme: its layout, the part of speech,
// the final-sound class, the class predicates and the compound-noun units.
#ifndef KSP_DICT__MRCIF_H
#define KSP_DICT__MRCIF_H

#include <cstddef>

// The layout is also the files' layout (their integers are big-endian; in
// memory LocPos, EditID and the PostRes words are native).
struct Mrcif {
    unsigned char RecSt; // 'i' in a fresh block
    unsigned char Tyear; // edit date
    unsigned char Tmonth;
    unsigned char Tdate;
    int LocPos;          // record index in its dictionary, -1 for none
    unsigned char Minf;  // 0x1f part of speech, 0x60 final sound, 0x80 allomorph
    unsigned char Expn;
    unsigned char Conn;
    unsigned char Furt;
    unsigned char InxI;
    unsigned char bRes;
    unsigned char usRH;
    unsigned char usRL;
    unsigned char Attav;
    unsigned char CpnounInfo[7]; // [0] unit count (or flags), [1..6] unit lengths
    struct {
        unsigned short Word1;
        unsigned short Word2;
        unsigned int Word3;
    } PostRes;
    int EditID;
};

static_assert(sizeof(Mrcif) == 36, "Mrcif is a 36-byte file record");
static_assert(offsetof(Mrcif, LocPos) == 4 && offsetof(Mrcif, Minf) == 8 &&
                  offsetof(Mrcif, Attav) == 16 && offsetof(Mrcif, CpnounInfo) == 17 &&
                  offsetof(Mrcif, PostRes) == 24 && offsetof(Mrcif, EditID) == 32,
              "Mrcif field offsets");

// Parts of speech (the low five bits of Minf).
constexpr int PUMSA_NOUN = 1;        // 명사
constexpr int PUMSA_DEPNOUN = 2;     // 의존명사
constexpr int PUMSA_PRONOUN = 3;     // 대명사
constexpr int PUMSA_NUMERAL = 4;     // 수사
constexpr int PUMSA_DET = 5;         // 관형사
constexpr int PUMSA_ADVERB = 6;      // 부사
constexpr int PUMSA_VERB = 7;        // 동사
constexpr int PUMSA_ADJ = 8;         // 형용사
constexpr int PUMSA_INTERJ = 9;      // 감탄사
constexpr int PUMSA_AUX = 10;        // 보조용언
constexpr int PUMSA_EXIST = 11;      // 존재사
constexpr int PUMSA_PARTICLE = 12;   // 조사
constexpr int PUMSA_ENDING = 13;     // 어미
constexpr int PUMSA_PREFINAL = 14;   // 선어미
constexpr int PUMSA_NOMENDING = 15;  // 명사형어미
constexpr int PUMSA_NSUFFIX = 16;    // 체언접
constexpr int PUMSA_PSUFFIX = 17;    // 용언접
constexpr int PUMSA_ASUFFIX = 18;    // 부사접
constexpr int PUMSA_SUFFIXNOUN = 19; // 접미명사
constexpr int PUMSA_PREFIX = 20;     // 접두사
constexpr int PUMSA_EXT = 29;        // 품사확장
constexpr int PUMSA_WORD = 30;       // 단어
constexpr int PUMSA_SPECIAL = 31;    // 특수어

// Building blocks of the attribute setters: the byte keeps every bit outside
// the field.
namespace mrcif_bits {
inline int put(unsigned char &b, int mask, int v)
{
    b = static_cast<unsigned char>((b & ~mask) | (v & mask));
    return 1;
}
inline int flag(unsigned char &b, int bit, int on)
{
    return put(b, bit, on ? bit : 0);
}
// Each of the field's bits present in `bits` is cleared, and set again when
// `on` is exactly 1.
inline int bitset(unsigned char &b, int mask, int bits, int on)
{
    int sel = bits & mask;
    b = static_cast<unsigned char>(b & ~sel);
    if (on == 1)
        b = static_cast<unsigned char>(b | sel);
    return 1;
}
// 1 when the block's part of speech is one of p...
template <typename... P>
inline int in(const Mrcif *m, P... p)
{
    if (!m)
        return 0;
    int c = m->Minf & 0x1f;
    return ((c == p) || ...);
}
// Parts of speech that keep a final-sound class.
inline int soundPumsa(int p) { return p <= PUMSA_PREFIX || p >= PUMSA_EXT; }
// Parts of speech that keep compound-noun units (nouns, whole words).
inline int cpnoun(const Mrcif *m) { return in(m, PUMSA_NOUN, PUMSA_WORD); }
} // namespace mrcif_bits

// Block.
Mrcif *CreateMrcif();
int InitMrcif(Mrcif *m);
int FreeMrcif(Mrcif **pm);
int ResetMrcif(Mrcif *m);
int InitMrcif_PostRes(Mrcif *m);

// One-field accessors.
int SetMrcif_RecSt(Mrcif *m, int st);
int SetMrcif_Tyear(Mrcif *m, int year);
int SetMrcif_Tmonth(Mrcif *m, int month);
int SetMrcif_Tdate(Mrcif *m, int date);
int SetMrcif_LocPos(Mrcif *m, int pos);
int SetMrcif_EditID(Mrcif *m, int id); // 0 or more only
inline int GetMrcif_RecSt(const Mrcif *m) { return m ? m->RecSt : 'i'; }
inline int GetMrcif_Tyear(const Mrcif *m) { return m ? m->Tyear : 0; }
inline int GetMrcif_Tmonth(const Mrcif *m) { return m ? m->Tmonth : 0; }
inline int GetMrcif_Tdate(const Mrcif *m) { return m ? m->Tdate : 0; }
inline int GetMrcif_LocPos(const Mrcif *m) { return m ? m->LocPos : -1; }
inline int GetMrcif_EditID(const Mrcif *m) { return m ? m->EditID : 0; }
inline int GetMrcif_Minf(const Mrcif *m) { return m ? m->Minf : 0; }
inline int GetMrcif_Expn(const Mrcif *m) { return m ? m->Expn : 0; }
inline int GetMrcif_Conn(const Mrcif *m) { return m ? m->Conn : 0; }
inline int GetMrcif_Furt(const Mrcif *m) { return m ? m->Furt : 0; }
inline int GetMrcif_InxI(const Mrcif *m) { return m ? m->InxI : 0; }
inline int GetMrcif_bRes(const Mrcif *m) { return m ? m->bRes : 0; }
inline int GetMrcif_usRH(const Mrcif *m) { return m ? m->usRH : 0; }
inline int GetMrcif_usRL(const Mrcif *m) { return m ? m->usRL : 0; }
int IsValidMrcif_TimeInfo(const Mrcif *m);

// Part of speech (low five bits of Minf).
inline int GetMrcifPumsa(const Mrcif *m) { return m ? (m->Minf & 0x1f) : 0; }
int SetMrcifPumsa(Mrcif *m, int code); // 1..31 of the code's low byte

inline int IsPumsa_Verb(int code)
{
    code &= 0xff;
    return code == PUMSA_VERB || code == PUMSA_ADJ || code == PUMSA_EXIST;
}
inline int IsPumsa_Noun(int code)
{
    code &= 0xff;
    return code == PUMSA_NOUN || code == PUMSA_SUFFIXNOUN;
}
inline int IsMrcifBoundMorp(const Mrcif *m)
{
    int p = GetMrcifPumsa(m);
    return p == PUMSA_AUX || (p >= PUMSA_PARTICLE && p <= PUMSA_ASUFFIX);
}
inline int IsMrcifFreeMorp(const Mrcif *m) { return m && !IsMrcifBoundMorp(m); }
inline int IsMrcifVerb(const Mrcif *m) { return m && IsPumsa_Verb(m->Minf & 0x1f); }
inline int IsMrcifSuffixNoun(const Mrcif *m) { return GetMrcifPumsa(m) == PUMSA_SUFFIXNOUN; }
inline int IsMrcifNounStylePumsa(const Mrcif *m) { return m && IsPumsa_Noun(m->Minf & 0x1f); }

// Final-sound class (Minf 0x60), kept for parts of speech 0..20 and 29..31.
inline int GetMrcifSound(const Mrcif *m)
{
    return m && mrcif_bits::soundPumsa(m->Minf & 0x1f) ? (m->Minf & 0x60) : 0;
}
int SetMrcifSound(Mrcif *m, int sound); // 0, 32, 64, 96

// Allomorph flag (Minf 0x80): the record is the altered form of a stem.
inline int IsMrcifAlloState(const Mrcif *m) { return m && (m->Minf & 0x80) != 0; }
int SetMrcifAlloState(Mrcif *m, int on);

// A verb-class record with any verb-forming-suffix flag (Expn 0xf0).
inline int IsMrcifVerbVSFType(const Mrcif *m) { return IsMrcifVerb(m) && (m->Expn & 0xf0) != 0; }
// The part of speech a predicative suffix makes of its stem: verb, adjective,
// existential or 0.
inline int GetMrcifVSFIXPumsa(const Mrcif *m)
{
    if (GetMrcifPumsa(m) != PUMSA_PSUFFIX)
        return 0;
    switch (m->Expn & 0xf0) {
    case 32: case 96: case 112: case 128: case 176: case 208:
        return PUMSA_VERB;
    case 48: case 80: case 192:
        return PUMSA_ADJ;
    case 144: case 160:
        return PUMSA_EXIST;
    default:
        return 0;
    }
}

// Compound-noun units (parts of speech 1 and 30 only).
inline int GetMrcifCpnounNum(const Mrcif *m)
{
    return mrcif_bits::cpnoun(m) ? (m->CpnounInfo[0] & 0x0f) : 0;
}
int SetMrcifCpnounNum(Mrcif *m, int n); // 0..6 of n's low byte
inline int CheckMrcifCpnounNum(const Mrcif *m, int n)
{
    return mrcif_bits::cpnoun(m) && (m->CpnounInfo[0] & 0x0f) == (n & 0xff);
}
// The whole byte of unit k (1..6).
inline int GetMrcifCpnounUnitLen(const Mrcif *m, int k)
{
    return k >= 1 && k <= 6 && mrcif_bits::cpnoun(m) ? m->CpnounInfo[k] : 0;
}
int SetMrcifCpnounUnitLen(Mrcif *m, int len, int k); // len 0..63, k 1..6
// Offset of unit k in the word: the sum of units 1..k-1, each non-zero, at
// most 63 in all; 0 otherwise.
inline int GetMrcifCpnounUnitPreLen(const Mrcif *m, int k)
{
    if (k < 2 || k > 6 || !mrcif_bits::cpnoun(m))
        return 0;
    int sum = 0;
    for (int i = 1; i < k; ++i) {
        if (m->CpnounInfo[i] == 0)
            return 0;
        sum += m->CpnounInfo[i];
    }
    return sum <= 63 ? sum : 0;
}
int ResetMrcifCpnounInfo(Mrcif *m);
int CountMrcifCpnounNum(Mrcif *m);
int CheckMrcifCpnounInfo(const Mrcif *m);

// Byte 17 of endings, pre-final and nominal endings (13, 14, 15).
inline int IsMrcifTre_SubHonorAble(const Mrcif *m)
{
    return mrcif_bits::in(m, PUMSA_ENDING, PUMSA_PREFINAL, PUMSA_NOMENDING) &&
           (m->CpnounInfo[0] & 0x01) != 0;
}
int SetMrcifTre_SubHonorAble(Mrcif *m, int on);

#endif
