// Irregular-conjugation builders: the cells of every class by row and stem form, and class 224.
#include "analysis/__etc_x.h"

#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"

namespace {
// The first n bytes of a word (as unsigned), 0 from its end on.
template <int N>
struct Head {
    int b[N];
    explicit Head(const char *jsc)
    {
        int i = 0;
        if (jsc)
            for (; i < N && jsc[i]; ++i)
                b[i] = static_cast<unsigned char>(jsc[i]);
        for (; i < N; ++i)
            b[i] = 0;
    }
};

// Cells answer VERB_CELL_YES, VERB_CELL_NO or VERB_CELL_MISSLINK for a
// connection (content word as the stem of LIM, left, right).
inline int lim(const VerbPair &p) { return VerbCell_Lim(p); }
inline int dh(const VerbPair &p) { return CheckDotHolConnect(p.left, p.right); }
inline int su(const VerbPair &p) { return IsMrcifTRESameUse(p.right); }
inline int rsu(const VerbPair &p) { return IsMrcifTRERASameUse(p.right); }
inline int rightAllo(const VerbPair &p) { return IsMrcifAlloState(p.right); }
inline int begins(const VerbPair &p, const char *pat) { return IsJscBeginWith(p.right->Word, pat); }

// Cells, named after their conditions (an empty cell refuses).
constexpr VerbCell Yes = VerbCell_Yes;
constexpr VerbCell Lim = VerbCell_Lim;
constexpr VerbCell LimDh = VerbCell_LimDh;
constexpr VerbCell Vw = VerbCell_Vw;
constexpr VerbCell Yh = VerbCell_Yh;
constexpr VerbCell SuRsu = VerbCell_SuRsu;
constexpr VerbCell SuRsuLim = VerbCell_SuRsuLim;
constexpr VerbCell NotNS = VerbCell_NotNS;
constexpr VerbCell NotNSLim = VerbCell_NotNSLim;
constexpr VerbCell RDropLim = VerbCell_RDropLim;
int YhMl(const VerbPair &p) { return Yh(p) ? VERB_CELL_YES : VERB_CELL_MISSLINK; }
// YH, else the missing link when the stem ends in a consonant (sound 32).
int YhMlS32(const VerbPair &p)
{
    if (Yh(p))
        return VERB_CELL_YES;
    return GetMrcifSound(p.left) == 32 ? VERB_CELL_MISSLINK : VERB_CELL_NO;
}
int SuLim(const VerbPair &p) { return su(p) && lim(p); }
int RsuLim(const VerbPair &p) { return rsu(p) && lim(p); }
// RSU: LIM and DH; SU without RSU: LIM.
int NonBt4(const VerbPair &p)
{
    if (rsu(p))
        return lim(p) && dh(p);
    return su(p) && lim(p);
}
int RDropNarrowLim(const VerbPair &p) { return IsJscRDropOnset_RAllomorph(p.right->Word) && lim(p); }
int RDrop(const VerbPair &p) { return IsJscRDropOnset_Ending(p.right->Word); }
// The raw H states: a right without the H-variation flag reads 159.
int HEq(const VerbPair &p) { return GetMrcifIRVHState(p.left) == GetMrcifIRVHState(p.right); }
int NotRightAllo(const VerbPair &p) { return !rightAllo(p); }
int NyeraTre0(const VerbPair &p)
{
    return !rightAllo(p) && ((lim(p) && dh(p)) || begins(p, JSCW_NEORA));
}
int NyeraTre4(const VerbPair &p) { return !rightAllo(p) && (su(p) || rsu(p)) && lim(p); }
int NyeraPte0(const VerbPair &p) { return !rightAllo(p) && lim(p) && dh(p); }
// DH, and the limit bit of the stem's own part of speech.
int IyeDh(const VerbPair &p)
{
    return dh(p) && IsMrcifENDPRELIMITType(p.right, GetMrcifPumsa(p.left) == PUMSA_ADJ ? 16 : 8);
}
int Bit32(const VerbPair &p) { return IsMrcifENDPRELIMITType(p.right, 32); }
int AniTre0(const VerbPair &p) { return Bit32(p) || begins(p, JSCW_GOSEO); }
int AniTre4(const VerbPair &p) { return su(p) || rsu(p) || begins(p, JSCW_YA); }
int HAux0(const VerbPair &p) { return !begins(p, JSCW_GO) && !begins(p, JSCW_NEUN); }

// Forms of the left (for ETC OI's pre-final and auxiliary builders, of the
// right): base, allomorph, and for class H the allomorph of an H-allomorph
// state other than 2.
constexpr int kBase = 0;
constexpr int kAllo = 1;
constexpr int kHOther = 2;
constexpr int kFormNum = 3;

// Cells by row, form and bound type 0, 2, 4, 6.
typedef VerbCell Row[kFormNum][4];
constexpr VerbCell No = nullptr;

const Row kTre[IRV_ROW_NUM] = {
    /* NON 0 */      {{LimDh, Vw, NonBt4, YhMl},
                      {LimDh, Vw, NonBt4, YhMl}},
    /* T 16, S 64 */ {{LimDh, No, SuLim, YhMl},
                      {No, Vw, No, Yh}},
    /* R 32 */       {{NotNSLim, Vw, SuRsuLim, Yh},
                      {RDropNarrowLim, No, No, Yh}},
    /* P 48 */       {{LimDh, No, SuLim, YhMl},
                      {No, Vw, RsuLim, Yh}},
    /* H 80 */       {{LimDh, No, SuLim, YhMlS32},
                      {No, No, No, Yh},
                      {HEq, HEq, HEq, HEq}},
    /* RYE group */  {{LimDh, Vw, SuRsuLim, YhMl},
                      {No, Vw, No, No}},
    /* KYERA 128 */  {{LimDh, No, Yes, YhMl},
                      {No, No, No, No}},
    /* NYERA 144 */  {{NyeraTre0, Vw, NyeraTre4, YhMl},
                      {No, No, No, No}},
    /* IYE 176 */    {{IyeDh, Vw, SuRsu, YhMl},
                      {No, No, Yes, No}},
    /* ETC ANI */    {{AniTre0, Vw, AniTre4, Yh},
                      {AniTre0, Vw, AniTre4, Yh}},
    /* ETC A */      {{LimDh, No, Yes, YhMl},
                      {LimDh, No, Yes, YhMl}},
    /* ETC AE */     {{LimDh, Vw, Yes, YhMl},
                      {LimDh, Vw, Yes, YhMl}},
    /* ETC O */      {{LimDh, Vw, SuRsuLim, YhMl},
                      {LimDh, Vw, SuRsuLim, YhMl}},
    /* ETC NOH */    {{LimDh, Vw, SuLim, YhMl},
                      {No, Vw, No, No}},
    /* ETC OI */     {{Lim, Vw, SuRsu, YhMl},
                      {Vw, No, No, No}},
};

const Row kPte[IRV_ROW_NUM] = {
    /* NON 0 */      {{LimDh, Vw, No, Yh},
                      {LimDh, Vw, No, Yh}},
    /* T 16, S 64 */ {{LimDh, No, No, Yh},
                      {No, Vw, No, Yh}},
    /* R 32 */       {{NotNSLim, Vw, No, Yh},
                      {RDropLim, No, No, Yh}},
    /* P 48 */       {{LimDh, No, No, No},
                      {No, Vw, No, Yh}},
    /* H 80 */       {{LimDh, No, No, Yh},
                      {No, No, No, Yh},
                      {HEq, HEq, HEq, HEq}},
    /* RYE group */  {{LimDh, Vw, No, Yh},
                      {No, Vw, No, No}},
    /* KYERA 128 */  {{LimDh, No, Yes, Yh},
                      {No, No, No, No}},
    /* NYERA 144 */  {{NyeraPte0, Vw, No, Yh},
                      {No, No, No, No}},
    /* IYE 176 */    {{IyeDh, Vw, No, Yh},
                      {No, No, Yes, No}},
    /* ETC ANI */    {{Bit32, Vw, No, Yh},
                      {Bit32, Vw, No, Yh}},
    /* ETC A */      {{LimDh, No, Yes, Yh},
                      {LimDh, No, Yes, Yh}},
    /* ETC AE */     {{LimDh, Vw, Yes, Yh},
                      {LimDh, Vw, Yes, Yh}},
    /* ETC O */      {{LimDh, Vw, No, Yh},
                      {LimDh, Vw, No, Yh}},
    /* ETC NOH */    {{LimDh, Vw, No, Yh},
                      {No, Vw, No, No}},
    /* ETC OI */     {{Lim, Vw, No, Yh},      // by the pre-final ending's form
                      {Vw, No, No, No}},
};

const Row kAux[IRV_ROW_NUM] = {
    /* NON 0 */      {{Yes, Vw, No, Yh},
                      {Yes, Vw, No, Yh}},
    /* T 16, S 64 */ {{Yes, No, No, Yh},
                      {No, Vw, No, Yh}},
    /* R 32 */       {{NotNS, Vw, No, Yh},
                      {RDrop, No, No, Yh}},
    /* P 48 */       {{Yes, No, No, No},
                      {No, Vw, No, Yh}},
    /* H 80 */       {{HAux0, No, No, Yh},
                      {No, No, No, Yh},
                      {HEq, HEq, HEq, HEq}},
    /* RYE group */  {{Yes, Vw, No, Yh},
                      {No, Vw, No, No}},
    /* KYERA 128 */  {{Yes, No, Yes, Yh},
                      {No, No, No, No}},
    /* NYERA 144 */  {{NotRightAllo, Vw, No, Yh},
                      {No, No, No, No}},
    /* IYE 176 */    {{Yes, Vw, No, Yh},
                      {No, No, Yes, No}},
    /* ETC ANI */    {{Yes, Vw, No, Yh},
                      {Yes, Vw, No, Yh}},
    /* ETC A */      {{Yes, No, Yes, Yh},
                      {No, No, No, No}},
    /* ETC AE */     {{Yes, Vw, Yes, Yh},
                      {No, No, No, No}},
    /* ETC O */      {{Yes, Vw, No, Yh},
                      {No, No, No, No}},
    /* ETC NOH */    {{Yes, Vw, No, Yh},
                      {No, Vw, No, No}},
    /* ETC OI */     {{Yes, Vw, No, Yh},      // by the auxiliary's form
                      {Vw, No, No, No}},
};

// Nominal endings: the states N that a stem form takes.
enum NmeRule {
    kNmeNone,
    kNmeBySoundNon, // N 16 after sound 64 or 96, N 32 after 32, N 64 always
    kNmeBySoundEtc, // N 32 after sound 32, N 16 after 64, N 64 always
    kNme16,
    kNme32,
    kNme64,
    kNme16NotGoO,   // N 16 unless the stem ends in 고오 or 도오
    kNme16Or64,
};

const NmeRule kNme[IRV_ROW_NUM][2] = {
    /* NON 0 */      {kNmeBySoundNon, kNmeBySoundNon},
    /* T 16, S 64 */ {kNme64, kNme32},
    /* R 32 */       {kNme16Or64, kNmeNone},
    /* P 48 */       {kNme64, kNme16NotGoO},
    /* H 80 */       {kNme64, kNme16},
    /* RYE group */  {kNme16Or64, kNmeNone},
    /* KYERA 128 */  {kNme16Or64, kNme16Or64},
    /* NYERA 144 */  {kNme16Or64, kNme16Or64},
    /* IYE 176 */    {kNme16Or64, kNmeNone},
    /* ETC ANI */    {kNmeBySoundEtc, kNmeNone},
    /* ETC A */      {kNmeBySoundEtc, kNmeNone},
    /* ETC AE */     {kNmeBySoundEtc, kNmeNone},
    /* ETC O */      {kNmeBySoundEtc, kNmeNone},
    /* ETC NOH */    {kNmeBySoundEtc, kNmeNone},
    /* ETC OI */     {kNmeBySoundEtc, kNmeNone},
};

int nmeTakes(NmeRule rule, const Mrec *stem, int n)
{
    int s = GetMrcifSound(stem);
    switch (rule) {
    case kNmeBySoundNon:
        return n == 64 || (n == 16 && (s == 64 || s == 96)) || (n == 32 && s == 32);
    case kNmeBySoundEtc:
        return n == 64 || (n == 16 && s == 64) || (n == 32 && s == 32);
    case kNme16:
        return n == 16;
    case kNme32:
        return n == 32;
    case kNme64:
        return n == 64;
    case kNme16NotGoO:
        return n == 16 && !IsJscEndWith(stem->Word, JSCW_GOO) &&
               !IsJscEndWith(stem->Word, JSCW_DOO);
    case kNme16Or64:
        return n == 16 || n == 64;
    default:
        return 0;
    }
}

int formOf(int kind, int row, const Mrec *left, const Mrec *right)
{
    if (row == IRV_ROW_ETC_OI && (kind == IRV_KIND_PTE || kind == IRV_KIND_AUX))
        return IsMrcifAlloState(right) ? kAllo : kBase;
    if (!IsMrcifAlloState(left))
        return kBase;
    if (row == IRV_ROW_H && GetMrcifIRVHALLOState(left) != 2)
        return kHOther;
    return kAllo;
}

} // namespace

int IsJscRDropOnset_RAllomorph(const char *jsc)
{
    Head<5> w(jsc);
    switch (w.b[0]) {
    case JSC_JONG_R: case JSC_JONG_B: case JSC_JONG_N:
        return 1;
    case JSC_CHO_N:
        switch (w.b[1]) {
        case JSC_JUNG_A: case JSC_JUNG_E: case JSC_JUNG_O:
            return 1;
        case JSC_JUNG_EU: // 는 with the initial ㄷ before ㅏ or ㅐ is kept out
            return !(w.b[2] == JSC_JONG_N && w.b[3] == JSC_CHO_D &&
                     (w.b[4] == JSC_JUNG_A || w.b[4] == JSC_JUNG_AE));
        default:
            return 0;
        }
    case JSC_CHO_S:
        return w.b[1] == JSC_JUNG_E || w.b[1] == JSC_JUNG_O;
    default:
        return 0;
    }
}

int GetIRV_Row(const Mrec *stem)
{
    if (!stem)
        return -1;
    switch (GetMrcifIrrVerbState(stem)) {
    case IRV_NON: return IRV_ROW_NON;
    case IRV_T: case IRV_S: return IRV_ROW_T_S;
    case IRV_R: return IRV_ROW_R;
    case IRV_P: return IRV_ROW_P;
    case IRV_H: return IRV_ROW_H;
    case IRV_RYE: case IRV_RY: case IRV_U: case IRV_Y: case IRV_I: return IRV_ROW_RYE;
    case IRV_KYERA: return IRV_ROW_KYERA;
    case IRV_NYERA: return IRV_ROW_NYERA;
    case IRV_IYE: return IRV_ROW_IYE;
    case IRV_ETC:
        switch (GetMrcifIRVETCState(stem)) {
        case IRV_ETC_ANI: return IRV_ROW_ETC_ANI;
        case IRV_ETC_A: return IRV_ROW_ETC_A;
        case IRV_ETC_AE: return IRV_ROW_ETC_AE;
        case IRV_ETC_O: return IRV_ROW_ETC_O;
        case IRV_ETC_NOH: return IRV_ROW_ETC_NOH;
        case IRV_ETC_OI: return IRV_ROW_ETC_OI;
        default: return -1;
        }
    default:
        return -1;
    }
}

int CheckIRV_Cell(int kind, int row, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right,
                  int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    if (row < 0 || row >= IRV_ROW_NUM)
        return 0;
    if (kind == IRV_KIND_NME) {
        NmeRule rule = kNme[row][IsMrcifAlloState(left) ? 1 : 0];
        if (!nmeTakes(rule, left, GetMrcifNMEState(right)))
            return 0;
        return CheckNME_X(h, out, cand, right, pos + 1);
    }
    const Row *table;
    switch (kind) {
    case IRV_KIND_TRE: table = kTre; break;
    case IRV_KIND_PTE: table = kPte; break;
    case IRV_KIND_AUX: table = kAux; break;
    default: return 0;
    }
    // the missing link sets bit 1 on the content part for this path only
    return CheckVerb_Cell(table[row][formOf(kind, row, left, right)][GetVerb_Column(right)], h,
                          out, cand, left, right, pos);
}

int CheckIRV_Right(int row, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    switch (GetMrcifPumsa(right)) {
    case PUMSA_AUX: CheckIRV_Cell(IRV_KIND_AUX, row, h, out, cand, left, right, pos); break;
    case PUMSA_ENDING: CheckIRV_Cell(IRV_KIND_TRE, row, h, out, cand, left, right, pos); break;
    case PUMSA_PREFINAL: CheckIRV_Cell(IRV_KIND_PTE, row, h, out, cand, left, right, pos); break;
    case PUMSA_NOMENDING: CheckIRV_Cell(IRV_KIND_NME, row, h, out, cand, left, right, pos); break;
    default: break;
    }
    return 1;
}

// Class 224: the entry goes by the stem's sub-state; one nominal-ending
// builder serves every sub-state.
namespace {
int toEtc(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    int row = GetIRV_Row(left);
    if (row >= IRV_ROW_ETC_ANI)
        CheckIRV_Right(row, h, out, cand, left, right, pos);
    return 1;
}
} // namespace

int CheckIRV_ETC_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem)
{
    return CheckMares_FiHomograph(h, out, cand, stem, 0, toEtc);
}

int CheckIRV_ETC_ANI_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_ETC_ANI, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_ANI_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_PTE, IRV_ROW_ETC_ANI, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_ANI_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_AUX, IRV_ROW_ETC_ANI, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_A_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_ETC_A, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_A_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_PTE, IRV_ROW_ETC_A, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_A_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_AUX, IRV_ROW_ETC_A, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_AE_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_ETC_AE, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_AE_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_PTE, IRV_ROW_ETC_AE, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_AE_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_AUX, IRV_ROW_ETC_AE, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_O_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_ETC_O, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_O_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_PTE, IRV_ROW_ETC_O, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_O_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_AUX, IRV_ROW_ETC_O, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_NOH_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_ETC_NOH, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_NOH_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_PTE, IRV_ROW_ETC_NOH, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_NOH_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_AUX, IRV_ROW_ETC_NOH, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_OI_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_ETC_OI, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_OI_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_PTE, IRV_ROW_ETC_OI, h, out, cand, left, right, pos);
}

int CheckIRV_ETC_OI_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_AUX, IRV_ROW_ETC_OI, h, out, cand, left, right, pos);
}

// every sub-state alike
int CheckIRV_ETC_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_NME, IRV_ROW_ETC_ANI, h, out, cand, left, right, pos);
}
