// Verb and adjective stems: what may follow them, and the cells every predicate family shares.
#include "analysis/_verb_x.h"

#include "analysis/__etc_x.h"
#include "analysis/_idn_x.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"

// ---- Shared by the predicate families ----------------------------------

int IsJscRDropOnset_Ending(const char *jsc)
{
    // The word is read as coded letters, one byte each, and a later byte is looked at only when
    // the first one leaves the answer open.
    switch (GetJscByteAt(jsc, 0)) {
    case JSC_JONG_R: case JSC_JONG_B: case JSC_JONG_N:
        return 1;
    case JSC_CHO_N:
        switch (GetJscByteAt(jsc, 1)) {
        case JSC_JUNG_A: case JSC_JUNG_E: case JSC_JUNG_O:
            return 1;
        case JSC_JUNG_EU: // 는 with the initial ㄷ is kept out
            // So ㄴ, ㅡ, final ㄴ alone answers 1, while the same three bytes followed by the initial
            // ㄷ, as in 는데, answer 0.
            return !(GetJscByteAt(jsc, 2) == JSC_JONG_N && GetJscByteAt(jsc, 3) == JSC_CHO_D);
        default:
            return 0;
        }
    case JSC_CHO_S:
        return GetJscByteAt(jsc, 1) == JSC_JUNG_E || GetJscByteAt(jsc, 1) == JSC_JUNG_O;
    default:
        return 0;
    }
}

int VerbCell_Yes(const VerbPair &) { return VERB_CELL_YES; }
// The content word goes in as the stem even when left is a suffix or an auxiliary, so the limit is
// tested against the word that the whole function part hangs on.
int VerbCell_Lim(const VerbPair &p) { return CheckTREPreLimitConnect(p.stem, p.left, p.right); }
int VerbCell_LimDh(const VerbPair &p)
{
    return CheckTREPreLimitConnect(p.stem, p.left, p.right) && CheckDotHolConnect(p.left, p.right);
}
int VerbCell_Vw(const VerbPair &p) { return CheckVowelHarmonyConnect(p.left, p.right); }
int VerbCell_Yh(const VerbPair &p) { return CheckYHarmonyConnect(p.left, p.right); }
int VerbCell_SuRsu(const VerbPair &p)
{
    return IsMrcifTRESameUse(p.right) || IsMrcifTRERASameUse(p.right);
}
int VerbCell_SuRsuLim(const VerbPair &p) { return VerbCell_SuRsu(p) && VerbCell_Lim(p); }
int VerbCell_NotNS(const VerbPair &p)
{
    // Only the initial letters are kept out. The final ㄴ has a code of its own, so an ending that
    // begins with it passes.
    int b0 = GetJscByteAt(p.right->Word, 0);
    return b0 != JSC_CHO_N && b0 != JSC_CHO_S;
}
int VerbCell_NotNSLim(const VerbPair &p) { return VerbCell_NotNS(p) && VerbCell_Lim(p); }
int VerbCell_RDropLim(const VerbPair &p)
{
    return IsJscRDropOnset_Ending(p.right->Word) && VerbCell_Lim(p);
}
int VerbCell_Y64(const VerbPair &p) { return GetMrcifYHarmony(p.right) == 64; }
int VerbCell_Y64Lim(const VerbPair &p) { return VerbCell_Y64(p) && VerbCell_Lim(p); }
int VerbCell_Y64LimMl(const VerbPair &p)
{
    // This cell has no plain refusal: a failed harmony and a failed limit both answer the missing
    // link, and CheckVerb_MissLink then decides.
    return VerbCell_Y64Lim(p) ? VERB_CELL_YES : VERB_CELL_MISSLINK;
}

int CheckVerb_Take(MrpH *h, Mrsln *out, Mares *cand, Mrec *right, int pos)
{
    // This closes the recursion of the connection check. Right becomes the new left, and the
    // function called looks at pos + 1, down to the morpheme where the candidate is adopted or
    // refused.
    switch (GetMrcifPumsa(right)) {
    case PUMSA_ENDING: return CheckTRE_X(h, out, cand, right, pos + 1);
    case PUMSA_PREFINAL: return CheckPTE_X(h, out, cand, right, pos + 1);
    case PUMSA_AUX: return CheckAUX_X(h, out, cand, right, pos + 1);
    case PUMSA_NOMENDING: return CheckNME_X(h, out, cand, right, pos + 1);
    default: return 0;
    }
}

int CheckVerb_MissLink(MrpH *h, Mrsln *out, Mares *cand, Mrcln *part, Mrec *right, int pos)
{
    if (!h || !out || !cand || !part || !right || pos < 0)
        return 0;
    // Both conditions come before any change to the part, so a refusal leaves its flags as they
    // were. Only endings pass in practice of the type test's purpose here, and the option must be
    // exactly 1.
    if (GetMaopt_MaMissLinkInc(&h->Opt) != 1 || !IsMrcifTREType(right, 32))
        return 0;
    // the bit belongs to this path only
    unsigned int saved = part->LnErrFlag;
    // The bit has to be set before CheckVerb_Take, because the candidate is adopted somewhere
    // inside that call and must carry the mark by then.
    SetMrcln_LnErrFlag(part, MA_LNERR_MISSLINK, 1);
    int r = CheckVerb_Take(h, out, cand, right, pos);
    // The whole saved value is put back instead of clearing the bit, so a mark that was set
    // earlier on the same path survives. Without this step the next homograph would inherit the
    // mark.
    part->LnErrFlag = saved;
    return r;
}

int CheckVerb_Cell(VerbCell cell, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right,
                   int pos)
{
    // A null cell is a normal table entry meaning refusal, so it is caught here before the call
    // through the pointer.
    if (!h || !out || !cand || !left || !right || pos < 0 || !cell)
        return 0;
    VerbPair p = {DragVerb_ContentWord(cand), left, right};
    // The answer is compared with exact values, so a cell must return 1 to accept. Any number
    // other than 1 or 2 counts as a refusal.
    switch (cell(p)) {
    case VERB_CELL_YES:
        return CheckVerb_Take(h, out, cand, right, pos);
    case VERB_CELL_MISSLINK:
        // The mark goes on the content part here, whereas CheckPTE_TRE passes the function part
        // for the same kind of missing link.
        return CheckVerb_MissLink(h, out, cand, &cand->ci, right, pos);
    default:
        return 0;
    }
}

// ---- Verb and adjective stems --------------------------------------------

namespace {
// Builders of a stem's class, by what follows it.
struct ClassBuilders {
    MaresPairFn aux; // auxiliary predicate
    MaresPairFn tre; // ending
    MaresPairFn pte; // pre-final ending
    MaresPairFn nme; // nominal ending
};

// Rows by class / 16 (0 to 208); class 224 goes by its sub-state.
const ClassBuilders kClass[] = {
    /* 0 NON */     {CheckIRV_NON_AUX,   CheckIRV_NON_TRE,   CheckIRV_NON_PTE,   CheckIRV_NON_NME},
    /* 16 T */      {CheckIRV_T_AUX,     CheckIRV_T_TRE,     CheckIRV_T_PTE,     CheckIRV_T_NME},
    /* 32 R */      {CheckIRV_R_AUX,     CheckIRV_R_TRE,     CheckIRV_R_PTE,     CheckIRV_R_NME},
    /* 48 P */      {CheckIRV_P_AUX,     CheckIRV_P_TRE,     CheckIRV_P_PTE,     CheckIRV_P_NME},
    /* 64 S */      {CheckIRV_S_AUX,     CheckIRV_S_TRE,     CheckIRV_S_PTE,     CheckIRV_S_NME},
    /* 80 H */      {CheckIRV_H_AUX,     CheckIRV_H_TRE,     CheckIRV_H_PTE,     CheckIRV_H_NME},
    /* 96 RYE */    {CheckIRV_RYE_AUX,   CheckIRV_RYE_TRE,   CheckIRV_RYE_PTE,   CheckIRV_RYE_NME},
    /* 112 RY */    {CheckIRV_RY_AUX,    CheckIRV_RY_TRE,    CheckIRV_RY_PTE,    CheckIRV_RY_NME},
    /* 128 KYERA */ {CheckIRV_KYERA_AUX, CheckIRV_KYERA_TRE, CheckIRV_KYERA_PTE, CheckIRV_KYERA_NME},
    /* 144 NYERA */ {CheckIRV_NYERA_AUX, CheckIRV_NYERA_TRE, CheckIRV_NYERA_PTE, CheckIRV_NYERA_NME},
    /* 160 U */     {CheckIRV_U_AUX,     CheckIRV_U_TRE,     CheckIRV_U_PTE,     CheckIRV_U_NME},
    /* 176 IYE */   {CheckIRV_IYE_AUX,   CheckIRV_IYE_TRE,   CheckIRV_IYE_PTE,   CheckIRV_IYE_NME},
    /* 192 Y */     {CheckIRV_Y_AUX,     CheckIRV_Y_TRE,     CheckIRV_Y_PTE,     CheckIRV_Y_NME},
    /* 208 I */     {CheckIRV_I_AUX,     CheckIRV_I_TRE,     CheckIRV_I_PTE,     CheckIRV_I_NME},
};
// The row count is taken from the table, so a class added at the end is within range at once. Rows
// must stay in steps of 16 without gaps, as the class number is the index.
constexpr int kClassRows = sizeof kClass / sizeof kClass[0];

// Rows of class 224 by sub-state / 2 - 1 (2 to 12); one nominal-ending
// builder serves every sub-state.
const ClassBuilders kEtc[] = {
    /* 2 ANI */  {CheckIRV_ETC_ANI_AUX, CheckIRV_ETC_ANI_TRE, CheckIRV_ETC_ANI_PTE, CheckIRV_ETC_NME},
    /* 4 A */    {CheckIRV_ETC_A_AUX,   CheckIRV_ETC_A_TRE,   CheckIRV_ETC_A_PTE,   CheckIRV_ETC_NME},
    /* 6 AE */   {CheckIRV_ETC_AE_AUX,  CheckIRV_ETC_AE_TRE,  CheckIRV_ETC_AE_PTE,  CheckIRV_ETC_NME},
    /* 8 O */    {CheckIRV_ETC_O_AUX,   CheckIRV_ETC_O_TRE,   CheckIRV_ETC_O_PTE,   CheckIRV_ETC_NME},
    /* 10 NOH */ {CheckIRV_ETC_NOH_AUX, CheckIRV_ETC_NOH_TRE, CheckIRV_ETC_NOH_PTE, CheckIRV_ETC_NME},
    /* 12 OI */  {CheckIRV_ETC_OI_AUX,  CheckIRV_ETC_OI_TRE,  CheckIRV_ETC_OI_PTE,  CheckIRV_ETC_NME},
};
constexpr int kEtcRows = sizeof kEtc / sizeof kEtc[0];

// The builder for the stem and the right's part of speech; NULL skips it.
MaresPairFn builderOf(const Mrec *stem, int pumsa)
{
    int cls = GetMrcifIrrVerbState(stem);
    const ClassBuilders *row = nullptr;
    if (cls == IRV_ETC) {
        // Nominal endings are settled before the sub-state is read, so a sub-state with no row in
        // kEtc still gets its builder here.
        if (pumsa == PUMSA_NOMENDING)
            return CheckIRV_ETC_NME; // whatever the sub-state
        int sub = GetMrcifIRVETCState(stem);
        // Sub-state 8 gives index 3, the O row. Sub-state 0 gives -1 and an odd one fails the
        // remainder test, so both leave row null.
        int i = sub / 2 - 1;
        if (sub % 2 == 0 && i >= 0 && i < kEtcRows)
            row = &kEtc[i];
    } else if (cls >= 0 && cls % 16 == 0 && cls / 16 < kClassRows) {
        // Class 48 gives index 3, the P row. A class that is no multiple of 16, or lies past the
        // table, leaves row null and the pair is skipped.
        row = &kClass[cls / 16];
    }
    if (!row)
        return nullptr;
    switch (pumsa) {
    case PUMSA_AUX: return row->aux;
    case PUMSA_ENDING: return row->tre;
    case PUMSA_PREFINAL: return row->pte;
    case PUMSA_NOMENDING: return row->nme;
    default: return nullptr;
    }
}

// Callback for the first function morpheme after the stem. It returns 1 on every path, so each
// homograph gets its turn, and what was accepted is found in out, not in the return value.
int verbNext(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem, Mrec *right, int pos)
{
    int pumsa = GetMrcifPumsa(right);
    switch (pumsa) {
    case PUMSA_AUX: case PUMSA_PREFINAL: case PUMSA_NOMENDING:
        // A stem of this type refuses auxiliaries, pre-final endings and nominal endings outright;
        // the irregular-class tables are never asked about it.
        if (IsMrcifVerbVSFType(stem))
            return 1;
        break;
    case PUMSA_ENDING:
        if (IsMrcifVerbVSFType(stem)) {
            // a stem that takes a suffix ends only in the SPCHK40 forms
            if (cand->fi.LinkNum == 1 && CheckSpChk40(stem, right))
                AdoptMrsln_Mares(out, cand);
            return 1;
        }
        break;
    case PUMSA_PSUFFIX:
        // The stem and the suffix are matched first. After that the suffix takes over as left, and
        // CheckVSF_X judges the rest of the word from pos + 1.
        if (CheckVSFFlagConnect(stem, right))
            CheckVSF_X(h, out, cand, right, pos + 1);
        return 1;
    case PUMSA_ASUFFIX:
        CheckCENW_ASF(h, out, cand, stem, right, pos);
        return 1;
    default:
        return 1;
    }
    // Only the four parts of speech that have a column in the class tables come this far. A null
    // builder means the stem's class or sub-state has no row, and the homograph is passed over.
    if (MaresPairFn fn = builderOf(stem, pumsa))
        fn(h, out, cand, stem, right, pos);
    return 1;
}
} // namespace

int CheckVerb_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem)
{
    if (!h || !out || !cand || !stem)
        return 0;
    // The stem is in the content part, so what follows it starts at position 0 of the function
    // part.
    return CheckMares_FiHomograph(h, out, cand, stem, 0, verbNext);
}

int CheckCENW_ASF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    // An adverbial suffix is taken only as the last morpheme, with suffix state 32, after a left
    // that has the suffix type 48.
    if (!IsVerb_Last(cand, pos) || GetMrcifASFIXState(right) != 32 || !IsMrcifVSFType(left, 48))
        return 0;
    return AdoptMrsln_Mares(out, cand);
}
