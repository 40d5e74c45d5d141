// Existentials (있다, 없다, 계시다): what may follow them.
#include "analysis/_verb_x.h"

#include "analysis/_idn_x.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"

namespace {
// Decides what may follow an existential by the part of speech of the next morpheme. CheckEXIST_X
// runs existNext over the homographs at position 0, and existNext picks the test: a flag match for
// predicative suffixes, a state list for nominal endings, a table cell for auxiliaries, the LIM
// check for endings. Pre-final endings take the LIM check or a table, depending on which
// existential it is. Suffixes and nominal endings that pass go on to their own family's check at
// pos + 1.
constexpr VerbCell Yes = VerbCell_Yes;
constexpr VerbCell Y64 = VerbCell_Y64;
constexpr VerbCell LimDh = VerbCell_LimDh;
constexpr VerbCell No = nullptr;

int Vw64(const VerbPair &p) { return GetMrcifVWHarmony(p.right) == 64; }
int Y32(const VerbPair &p) { return GetMrcifYHarmony(p.right) == 32; }
// The right is an allomorph of harmony 96.
int AlloVw96(const VerbPair &p)
{
    return IsMrcifAlloState(p.right) && GetMrcifVWHarmony(p.right) == 96;
}
// Y harmony 64 and the right does not begin with the initial ㅅ.
int Y64NotS(const VerbPair &p) { return Y64(p) && GetJscByteAt(p.right->Word, 0) != JSC_CHO_S; }

// Cells by the existential's form (base, allomorph) and bound type 0, 2, 4, 6.
typedef VerbCell ExistRow[2][4];

// Both rows are the same, so the allomorph state of these two existentials changes nothing.
const ExistRow kIssYepsAux = {
    /* any */       {Yes, Vw64, No, Y32},
                    {Yes, Vw64, No, Y32},
};
// The allomorph takes bound type 2 alone, and there the right must itself be an allomorph of
// harmony 96, where the base form asks for 64.
const ExistRow kKiyesiAux = {
    /* base */      {Yes, Vw64, No, Y64},
    /* allomorph */ {No, AlloVw96, No, No},
};
// Differs from the auxiliary table only in the base row, at bound types 0 and 6, where the tests
// are narrower.
const ExistRow kKiyesiPte = {
    /* base */      {LimDh, Vw64, No, Y64NotS},
    /* allomorph */ {No, AlloVw96, No, No},
};

int existCell(const ExistRow &row, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right,
              int pos)
{
    // Tested here because the table lookup below already reads left and right.
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    VerbCell cell = row[IsMrcifAlloState(left) ? 1 : 0][GetVerb_Column(right)];
    return CheckVerb_Cell(cell, h, out, cand, left, right, pos);
}

// An ending or pre-final ending that passes LIM; an ending that fails it may
// still come in by the missing link.
int limTake(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    // LIM is judged with the content word as well as the direct neighbour on the left.
    if (CheckTREPreLimitConnect(DragVerb_ContentWord(cand), left, right))
        return CheckVerb_Take(h, out, cand, right, pos);
    // A pre-final ending that fails LIM has no second route and is refused.
    if (GetMrcifPumsa(right) == PUMSA_ENDING)
        return CheckVerb_MissLink(h, out, cand, &cand->ci, right, pos);
    return 0;
}

int existNext(MrpH *h, Mrsln *out, Mares *cand, Mrec *exist, Mrec *right, int pos)
{
    // The state matters only for auxiliaries and pre-final endings; one outside the three cases
    // takes neither.
    int state = GetMrcifExistState(exist);
    switch (GetMrcifPumsa(right)) {
    case PUMSA_PSUFFIX:
        if (CheckVSFFlagConnect(exist, right))
            CheckVSF_X(h, out, cand, right, pos + 1);
        break;
    case PUMSA_NOMENDING:
        CheckEXIST_NME(h, out, cand, exist, right, pos);
        break;
    case PUMSA_AUX:
        switch (state) {
        case EXIST_ISS: CheckEXIST_ISS_AUX(h, out, cand, exist, right, pos); break;
        case EXIST_YEPS: CheckEXIST_YEPS_AUX(h, out, cand, exist, right, pos); break;
        case EXIST_KIYESI: CheckEXIST_KIYESI_AUX(h, out, cand, exist, right, pos); break;
        default: break;
        }
        break;
    case PUMSA_ENDING:
        limTake(h, out, cand, exist, right, pos);
        break;
    case PUMSA_PREFINAL:
        switch (state) {
        case EXIST_ISS: case EXIST_YEPS: limTake(h, out, cand, exist, right, pos); break;
        case EXIST_KIYESI: CheckEXIST_KIYESI_PTE(h, out, cand, exist, right, pos); break;
        default: break;
        }
        break;
    default:
        break;
    }
    // Returned whether or not the morpheme was taken, so the loop goes on to the next homograph.
    return 1;
}
} // namespace

int CheckEXIST_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *exist)
{
    if (!h || !out || !cand || !exist)
        return 0;
    return CheckMares_FiHomograph(h, out, cand, exist, 0, existNext);
}

int CheckEXIST_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    // States 32 and 64 follow any existential, while 16 needs EXIST_KIYESI: after EXIST_ISS a
    // right of state 16 gives 0.
    switch (GetMrcifNMEState(right)) {
    case 32: case 64:
        break;
    case 16:
        if (GetMrcifExistState(left) == EXIST_KIYESI)
            break;
        return 0;
    default:
        return 0;
    }
    return CheckNME_X(h, out, cand, right, pos + 1);
}

int CheckEXIST_ISS_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return existCell(kIssYepsAux, h, out, cand, left, right, pos);
}

int CheckEXIST_YEPS_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return existCell(kIssYepsAux, h, out, cand, left, right, pos);
}

int CheckEXIST_KIYESI_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return existCell(kKiyesiAux, h, out, cand, left, right, pos);
}

int CheckEXIST_KIYESI_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return existCell(kKiyesiPte, h, out, cand, left, right, pos);
}
