// Predicative suffixes (하다, 되다, 이다 and the others): what may follow them.
#include "analysis/_verb_x.h"

#include "analysis/__etc_x.h"
#include "analysis/_idn_x.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"

namespace {
constexpr VerbCell Yes = VerbCell_Yes;
constexpr VerbCell Lim = VerbCell_Lim;
constexpr VerbCell LimDh = VerbCell_LimDh;
constexpr VerbCell Vw = VerbCell_Vw;
constexpr VerbCell SuRsu = VerbCell_SuRsu;
constexpr VerbCell Y64 = VerbCell_Y64;
constexpr VerbCell Y64Lim = VerbCell_Y64Lim;
constexpr VerbCell Y64LimMl = VerbCell_Y64LimMl;
// An empty cell needs no function, since CheckVerb_Cell refuses a null pointer.
constexpr VerbCell No = nullptr;

// Cells by form (base, allomorph) and bound type 0, 2, 4, 6.
typedef VerbCell VsfRow[2][4];

// The HA group (하다, 당하다, 만하다), by the suffix's form.
const VsfRow kHaTre = {
    /* base */      {LimDh, Vw, SuRsu, Y64LimMl},
    /* allomorph */ {No, No, Yes, No},
};
// Compared with the endings, bound type 4 is refused after the base form, and type 6 has no
// missing link to fall back on.
const VsfRow kHaPte = {
    /* base */      {LimDh, Vw, No, Y64Lim},
    /* allomorph */ {No, No, Yes, No},
};
// No cell in this table applies the END-PRE-LIMIT test; auxiliaries are held to vowel harmony or Y
// harmony at most.
const VsfRow kHaAux = {
    /* base */      {Yes, Vw, No, Y64},
    /* allomorph */ {No, No, Yes, No},
};

// 되다: the ending pair by the suffix's form, the others by the right's.
const VsfRow kToiTre = {
    /* base */      {Lim, Vw, SuRsu, Y64LimMl},
    /* allomorph */ {Vw, No, No, No},
};
// The allomorph row here means an allomorph on the right. Such a pre-final ending is taken with
// bound type 0 and vowel harmony, and refused with the other bound types.
const VsfRow kToiPte = {
    /* base */      {Lim, Vw, No, Y64Lim},
    /* allomorph */ {Vw, No, No, No},
};
const VsfRow kToiAux = {
    /* base */      {Yes, Vw, No, Y64},
    /* allomorph */ {Vw, No, No, No},
};

// The record that picks the row is passed apart from left and right, because the tables differ in
// whose form they go by. The cell itself is still applied to left and right.
int vsfCell(const VsfRow &row, const Mrec *formOf, MrpH *h, Mrsln *out, Mares *cand, Mrec *left,
            Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    // Bound type 4 gives column 2. For 하 and an ending that is SuRsu in the base row, but Yes in
    // the allomorph row, where every ending of that type is taken.
    VerbCell cell = row[IsMrcifAlloState(formOf) ? 1 : 0][GetVerb_Column(right)];
    return CheckVerb_Cell(cell, h, out, cand, left, right, pos);
}

inline int isNominal(const Mrec *rec)
{
    switch (GetMrcifPumsa(rec)) {
    case PUMSA_NOUN: case PUMSA_DEPNOUN: case PUMSA_PRONOUN: case PUMSA_NUMERAL:
    case PUMSA_SUFFIXNOUN:
        return 1;
    default:
        return 0;
    }
}

// Pairs without a name of their own.

// LIM, then take it.
int limTake(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    // Neither the form nor the bound type counts for this pair; the limit test alone decides.
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    if (!CheckTREPreLimitConnect(DragVerb_ContentWord(cand), left, right))
        return 0;
    return CheckVerb_Take(h, out, cand, right, pos);
}
// LIM, then take it; otherwise the missing link.
int limTakeMl(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    if (CheckTREPreLimitConnect(DragVerb_ContentWord(cand), left, right))
        return CheckVerb_Take(h, out, cand, right, pos);
    // The ending failed the limit, so it can still come in only through the option and ending type
    // 32, with the mark on the content part.
    return CheckVerb_MissLink(h, out, cand, &cand->ci, right, pos);
}
// 이다 and a pre-final ending: LIM; otherwise one of harmony 96 comes in with
// link-error bit 2 on the content part when MaMissLinkInc is 1.
int iPte(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    // The limit is tried first, so a regular connection goes on without an error mark.
    if (CheckTREPreLimitConnect(DragVerb_ContentWord(cand), left, right))
        return CheckVerb_Take(h, out, cand, right, pos);
    // A pre-final ending cannot use CheckVerb_MissLink for this, as that one asks for ending type
    // 32 and sets another bit; the option and the harmony are therefore tested here.
    if (GetMaopt_MaMissLinkInc(&h->Opt) != 1 || GetMrcifVWHarmony(right) != 96)
        return 0;
    unsigned int saved = cand->ci.LnErrFlag; // the bit belongs to this path only
    // The mark must be in place before the rest of the word is checked, since the candidate is
    // adopted within that call.
    SetMrcln_LnErrFlag(&cand->ci, MA_LNERR_PREHARMONY, 1);
    int r = CheckVerb_Take(h, out, cand, right, pos);
    // The old value returns whether or not the path was accepted, so the next homograph starts
    // with clean flags from before this one.
    cand->ci.LnErrFlag = saved;
    return r;
}

// What follows a suffix, by its state.
struct VsfNext {
    int state;
    MaresPairFn pte; // pre-final ending
    MaresPairFn nme; // nominal ending
    MaresPairFn aux; // auxiliary predicate
    MaresPairFn tre; // ending
};

// Suffixes that conjugate like a verb class borrow its builders: 스럽 and 답 those of class P, 시키 and
// 거리 those of class I. Nominal endings go through CheckVSF_NME for every suffix, which sorts them
// by state itself.
const VsfNext kVsfNext[] = {
    // state       pre-final ending     nominal ending  auxiliary             ending
    {VSF_HA,      CheckVSF_HA_PTE,     CheckVSF_NME,   CheckVSF_HA_AUX,      CheckVSF_HA_TRE},
    {VSF_DANGHA,  CheckVSF_HA_PTE,     CheckVSF_NME,   CheckVSF_HA_AUX,      CheckVSF_HA_TRE},
    {VSF_MANHA,   CheckVSF_HA_PTE,     CheckVSF_NME,   CheckVSF_HA_AUX,      CheckVSF_HA_TRE},
    {VSF_TOI,     CheckVSF_TOI_PTE,    CheckVSF_NME,   CheckVSF_TOI_AUX,     CheckVSF_TOI_TRE},
    {VSF_SEULEOB, CheckIRV_P_PTE,      CheckVSF_NME,   CheckIRV_P_AUX,       CheckIRV_P_TRE},
    {VSF_DAB,     CheckIRV_P_PTE,      CheckVSF_NME,   CheckIRV_P_AUX,       CheckIRV_P_TRE},
    {VSF_I,       iPte,                CheckVSF_NME,   CheckIRV_I_AUX,       limTake},
    {VSF_SIKI,    CheckIRV_I_PTE,      CheckVSF_NME,   CheckIRV_I_AUX,       CheckIRV_I_TRE},
    {VSF_GEORI,   CheckIRV_I_PTE,      CheckVSF_NME,   CheckIRV_I_AUX,       CheckIRV_I_TRE},
    {VSF_DAE,     CheckIRV_ETC_AE_PTE, CheckVSF_NME,   CheckIRV_ETC_AE_AUX,  CheckIRV_ETC_AE_TRE},
    {VSF_ISS,     limTake,             CheckVSF_NME,   CheckEXIST_ISS_AUX,   limTakeMl},
    {VSF_EOBS,    limTake,             CheckVSF_NME,   CheckEXIST_YEPS_AUX,  limTakeMl},
    {VSF_BAD,     CheckIRV_NON_PTE,    CheckVSF_NME,   CheckIRV_NON_AUX,     CheckIRV_NON_TRE},
};

// Rows are found by their state, so their order is free, but a state must appear once, as the
// first match wins.
const VsfNext *vsfNextOf(int state)
{
    for (const VsfNext &row : kVsfNext)
        if (row.state == state)
            return &row;
    return nullptr;
}

int vsfNext(MrpH *h, Mrsln *out, Mares *cand, Mrec *suffix, Mrec *right, int pos)
{
    const VsfNext *row = vsfNextOf(GetMrcifVSFIXState(suffix));
    // A suffix state without a row connects to nothing, yet 1 is returned so that the loop goes
    // on.
    if (!row)
        return 1;
    MaresPairFn fn;
    switch (GetMrcifPumsa(right)) {
    case PUMSA_PREFINAL: fn = row->pte; break;
    case PUMSA_NOMENDING: fn = row->nme; break;
    case PUMSA_AUX: fn = row->aux; break;
    case PUMSA_ENDING: fn = row->tre; break;
    default: return 1;
    }
    // The pair's answer is dropped on purpose of the loop's contract: a refusal concerns this
    // homograph alone.
    fn(h, out, cand, suffix, right, pos);
    return 1;
}
} // namespace

int CheckVSF_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int next)
{
    if (!h || !out || !cand || !left || next < 0)
        return 0;
    // This is also where 이다 arrives from CheckTRE_X and CheckNME_X when it is the last morpheme;
    // as VSF_I it is refused, because it needs something after it.
    if (next == cand->fi.LinkNum) {
        // the suffix ends the word
        switch (GetMrcifVSFIXState(left)) {
        case VSF_DAE:
            return AdoptMrsln_Mares(out, cand);
        case VSF_HA: case VSF_DANGHA: case VSF_MANHA:
            // Of the HA group only the allomorph can close a word. The base form must be followed
            // by an ending, a nominal ending or the like.
            return IsMrcifAlloState(left) ? AdoptMrsln_Mares(out, cand) : 0;
        default:
            return 0;
        }
    }
    return CheckMares_FiHomograph(h, out, cand, left, next, vsfNext);
}

int CheckVSF_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    switch (GetMrcifVSFIXState(left)) {
    // These two leave before the allomorph test below, so their allomorphs are judged by the class
    // P rules.
    case VSF_SEULEOB: case VSF_DAB:
        return CheckIRV_P_NME(h, out, cand, left, right, pos);
    case VSF_HA: case VSF_TOI: case VSF_I: case VSF_SIKI: case VSF_DAE: case VSF_GEORI:
    case VSF_ISS: case VSF_EOBS: case VSF_DANGHA: case VSF_MANHA: case VSF_BAD:
        break;
    default:
        return 0;
    }
    // For the remaining suffixes a nominal ending attaches to the base form only.
    if (IsMrcifAlloState(left))
        return 0;
    // The ending's state must fit the final sound of the suffix: state 32 goes with sound value 8,
    // state 16 with 16, and state 64 with either or with neither.
    switch (GetMrcifNMEState(right)) {
    case 32:
        if (GetMrcifDHDISPSound(left) != 8)
            return 0;
        break;
    case 16:
        if (GetMrcifDHDISPSound(left) != 16)
            return 0;
        break;
    case 64:
        break;
    default:
        return 0;
    }
    // The word need not end here; CheckNME_X accepts it at the last position or looks for 이다 or a
    // particle.
    return CheckNME_X(h, out, cand, right, pos + 1);
}

int CheckVSF_HA_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    // the final ㄴ alone after 하 needs a nominal that takes 하다
    const Mrec *content = DragVerb_ContentWord(cand);
    // The ending must be exactly the final ㄴ, so longer endings that begin with it are left to the
    // table. A content word that is not nominal also skips this rule.
    if (IsJscEqual(right->Word, JSCW_JONG_N) && IsJscBeginWith(left->Word, JSCW_HA) &&
        isNominal(content) && !IsMrcifVSFType(content, 128))
        return 0;
    return vsfCell(kHaTre, left, h, out, cand, left, right, pos);
}

int CheckVSF_HA_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return vsfCell(kHaPte, left, h, out, cand, left, right, pos);
}

int CheckVSF_HA_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return vsfCell(kHaAux, left, h, out, cand, left, right, pos);
}

int CheckVSF_TOI_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    // The suffix's own form picks the row: the base form has a cell for each bound type, while the
    // allomorph takes only bound type 0, and that under vowel harmony.
    return vsfCell(kToiTre, left, h, out, cand, left, right, pos);
}

int CheckVSF_TOI_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    // The row goes by the pre-final ending's form, unlike the pair with an ending above, so
    // passing left here would pick the wrong cells.
    return vsfCell(kToiPte, right, h, out, cand, left, right, pos);
}

int CheckVSF_TOI_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    // The auxiliary's form picks the row. A base auxiliary of bound type 0 is taken without a
    // test, an allomorph of the same type only under vowel harmony.
    return vsfCell(kToiAux, right, h, out, cand, left, right, pos);
}
