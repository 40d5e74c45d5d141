// Auxiliary predicates: what may follow them.
#include "analysis/_verb_x.h"

#include "analysis/__etc_x.h"
#include "analysis/_idn_x.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"

namespace {
// Decides what an auxiliary predicate may be followed by. CheckAUX_X either closes the word or
// walks the homographs at the next position through auxNext, which picks a builder by the
// auxiliary's state. The ending and pre-final builders here differ only in the row they give
// auxCell, whose column comes from the right morpheme's bound type; nominal endings are settled by
// CheckAUX_NME from number states instead. An accepted analysis is recorded through out.
constexpr VerbCell Yes = VerbCell_Yes;
constexpr VerbCell Lim = VerbCell_Lim;
constexpr VerbCell LimDh = VerbCell_LimDh;
constexpr VerbCell Vw = VerbCell_Vw;
constexpr VerbCell Yh = VerbCell_Yh;
constexpr VerbCell SuRsu = VerbCell_SuRsu;
constexpr VerbCell SuRsuLim = VerbCell_SuRsuLim;
constexpr VerbCell NotNSLim = VerbCell_NotNSLim;
constexpr VerbCell RDropLim = VerbCell_RDropLim;
// An empty cell: auxCell does not test for it but passes it on to CheckVerb_Cell as it is.
constexpr VerbCell No = nullptr;

// Same-use; otherwise RA-same-use after an auxiliary that ends in a vowel.
int NonBt4(const VerbPair &p)
{
    if (IsMrcifTRESameUse(p.right))
        return 1;
    // The weaker RA match counts only with sound state 16 on the left; an auxiliary with state 8
    // needs the full same-use match above.
    return IsMrcifTRERASameUse(p.right) && GetMrcifDHDISPSound(p.left) == 16;
}
// DH, and END-PRE-LIMIT bit 8 or 16.
int DhBit8Or16(const VerbPair &p)
{
    return CheckDotHolConnect(p.left, p.right) && IsMrcifENDPRELIMITType(p.right, 8 | 16);
}

// Cells by bound type 0, 2, 4, 6.
typedef VerbCell AuxRow[4];

// Auxiliary followed by an ending.
const AuxRow kTreNon = {LimDh, Vw, NonBt4, Yh};
const AuxRow kTreHa = {DhBit8Or16, Vw, SuRsu, Yh};
// Only bound type 4, the third column, is open in this state.
const AuxRow kTreHae = {No, No, Yes, No};
const AuxRow kTreIavoid = {No, Vw, No, No};
const AuxRow kTreRavoid = {RDropLim, No, No, Yh};
const AuxRow kTreIss = {Lim, Lim, Lim, Lim};
const AuxRow kTreR = {NotNSLim, Vw, SuRsuLim, Yh};

// Auxiliary followed by a pre-final ending.
const AuxRow kPteNon = {LimDh, Vw, No, Yh};
const AuxRow kPteHa = {DhBit8Or16, Vw, No, Yh};
const AuxRow kPteHae = {No, No, Yes, No};
const AuxRow kPteIavoid = {No, Vw, No, No};
const AuxRow kPteRavoid = {RDropLim, No, No, Yh};
const AuxRow kPteIss = {Lim, Lim, Lim, Lim};
const AuxRow kPteR = {NotNSLim, Vw, No, Yh};

// The argument test has to come before the row lookup, because the column is read from right.
int auxCell(const AuxRow &row, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    // The column must lie in 0 to 3, the width of AuxRow; for example, bound type 4 uses column 2.
    return CheckVerb_Cell(row[GetVerb_Column(right)], h, out, cand, left, right, pos);
}

// What follows an auxiliary, by its state.
struct AuxNext {
    int state;
    MaresPairFn tre; // ending
    MaresPairFn pte; // pre-final ending
};

// States are matched by value, so row order does not matter. The three ETC states borrow the
// builders of the irregular classes instead of having their own here.
const AuxNext kAuxNext[] = {
    // state        ending               pre-final ending
    {AUX_NON,      CheckAUX_NON_TRE,    CheckAUX_NON_PTE},
    {AUX_HA,       CheckAUX_HA_TRE,     CheckAUX_HA_PTE},
    {AUX_HAE,      CheckAUX_HAE_TRE,    CheckAUX_HAE_PTE},
    {AUX_IAVOID,   CheckAUX_IAVOID_TRE, CheckAUX_IAVOID_PTE},
    {AUX_RAVOID,   CheckAUX_RAVOID_TRE, CheckAUX_RAVOID_PTE},
    {AUX_ETC_A,    CheckIRV_ETC_A_TRE,  CheckIRV_ETC_A_PTE},
    {AUX_ETC_AE,   CheckIRV_ETC_AE_TRE, CheckIRV_ETC_AE_PTE},
    {AUX_ETC_O,    CheckIRV_ETC_O_TRE,  CheckIRV_ETC_O_PTE},
    {AUX_ISS,      CheckAUX_ISS_TRE,    CheckAUX_ISS_PTE},
    {AUX_R,        CheckAUX_R_TRE,      CheckAUX_R_PTE},
};

const AuxNext *auxNextOf(int state)
{
    for (const AuxNext &row : kAuxNext)
        if (row.state == state)
            return &row;
    // A state without a row, such as 144, takes neither an ending nor a pre-final ending.
    return nullptr;
}

// Homograph callback: the builders' answers are dropped, since what they accept is already
// recorded through out.
int auxNext(MrpH *h, Mrsln *out, Mares *cand, Mrec *aux, Mrec *right, int pos)
{
    const AuxNext *row = auxNextOf(GetMrcifAUXState(aux));
    switch (GetMrcifPumsa(right)) {
    case PUMSA_ENDING:
        if (row)
            row->tre(h, out, cand, aux, right, pos);
        break;
    case PUMSA_PREFINAL:
        if (row)
            row->pte(h, out, cand, aux, right, pos);
        break;
    case PUMSA_NOMENDING:
        // Called even when row is null, because CheckAUX_NME reads the auxiliary's state itself
        // and refuses those it does not know.
        CheckAUX_NME(h, out, cand, aux, right, pos);
        break;
    default:
        break;
    }
    // Answering 1 for refused and skipped readings too keeps the homograph loop going.
    return 1;
}
} // namespace

// next is the position after the auxiliary. With LinkNum 2, next 1 goes on to the homographs
// there, next 2 means the word ends with the auxiliary, and next 3 is refused.
int CheckAUX_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int next)
{
    if (!h || !out || !cand || !left || next < 0)
        return 0;
    // The option value 1 switches auxiliaries off altogether, even where one would end the word.
    if (GetMaopt_AuxVerb_Exc(&h->Opt) == 1 || next > cand->fi.LinkNum)
        return 0;
    if (next == cand->fi.LinkNum) {
        // the auxiliary ends the word
        switch (GetMrcifAUXState(left)) {
        // Only these four states can stand at the end of a word; the others need something after
        // them.
        case AUX_HAE: case AUX_ETC_A: case AUX_ETC_AE: case 144:
            return AdoptMrsln_Mares(out, cand);
        default:
            return 0;
        }
    }
    return CheckMares_FiHomograph(h, out, cand, left, next, auxNext);
}

int CheckAUX_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    int n = GetMrcifNMEState(right);
    int taken;
    switch (GetMrcifAUXState(left)) {
    case AUX_R:
        // This state ignores the sound of the auxiliary, and nominal ending 32 is never taken.
        taken = n == 16 || n == 64;
        break;
    case AUX_NON: case AUX_HA: case AUX_ETC_A: case AUX_ETC_AE: case AUX_ETC_O: case AUX_ISS: {
        int d = GetMrcifDHDISPSound(left);
        // Nominal ending 16 needs sound state 16 or 24, ending 32 needs 8, and ending 64 goes with
        // any. So n = 32 with d = 8 is taken, but n = 32 with d = 16 is refused.
        taken = (n == 16 && (d == 16 || d == 24)) || (n == 32 && d == 8) || n == 64;
        break;
    }
    default: // HAE, IAVOID, RAVOID, 144 and any other
        taken = 0;
        break;
    }
    if (!taken)
        return 0;
    // Fitting the pair is not enough: the answer is that of the check from the position after the
    // nominal ending.
    return CheckNME_X(h, out, cand, right, pos + 1);
}

int CheckAUX_NON_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kTreNon, h, out, cand, left, right, pos);
}

int CheckAUX_NON_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kPteNon, h, out, cand, left, right, pos);
}

int CheckAUX_HA_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kTreHa, h, out, cand, left, right, pos);
}

int CheckAUX_HA_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kPteHa, h, out, cand, left, right, pos);
}

int CheckAUX_HAE_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kTreHae, h, out, cand, left, right, pos);
}

int CheckAUX_HAE_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kPteHae, h, out, cand, left, right, pos);
}

int CheckAUX_IAVOID_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kTreIavoid, h, out, cand, left, right, pos);
}

int CheckAUX_IAVOID_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kPteIavoid, h, out, cand, left, right, pos);
}

int CheckAUX_RAVOID_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kTreRavoid, h, out, cand, left, right, pos);
}

int CheckAUX_RAVOID_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kPteRavoid, h, out, cand, left, right, pos);
}

int CheckAUX_ISS_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kTreIss, h, out, cand, left, right, pos);
}

int CheckAUX_ISS_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kPteIss, h, out, cand, left, right, pos);
}

int CheckAUX_R_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kTreR, h, out, cand, left, right, pos);
}

int CheckAUX_R_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return auxCell(kPteR, h, out, cand, left, right, pos);
}
