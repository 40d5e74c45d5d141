// Nominal suffixes: what may follow them; they go on like a nominal.
#include "analysis/_idn_x.h"

#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "dict/__expn_.h"

namespace {
constexpr int kNoParState = 160; // never last, takes no particle

constexpr unsigned st(int state) { return 1u << (state >> 4); }

// Predicative suffixes that a nominal suffix takes, always or only while
// VerbSfx_Strict is 0 (a bit per state / 16); states without a row take none.
struct BsfVsfRow {
    int bsf;
    unsigned always;
    unsigned loose;
};

const BsfVsfRow kBsfVsf[] = {
    {16,  st(64), 0},
    {32,  st(64), st(16) | st(32) | st(80) | st(96) | st(192)},
    {48,  st(64), 0},
    {64,  st(64), st(80) | st(192)},
    {80,  st(64), 0},
    {96,  st(16) | st(32) | st(64) | st(80) | st(96), 0},
    {128, st(64), 0},
    {144, st(64), 0},
    {160, st(64), 0},
    {176, st(64), 0},
};
} // namespace

int CheckBSF_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int next)
{
    if (!h || !out || !cand || !left || next < 0)
        return 0;
    if (next == cand->fi.LinkNum)
        return GetMrcifBSFIXState(left) == kNoParState ? 0 : AdoptMrsln_Mares(out, cand);
    return CheckNominal_Row(NOMINAL_ROW_BSF, h, out, cand, left, next);
}

int CheckBSF_PAR(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || !IsNominal_Last(cand, pos))
        return 0;
    if (GetMrcifBSFIXState(left) == kNoParState)
        return 0;
    return CheckNominal_ParTail(h, out, cand, left, right);
}

int CheckBSF_VSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    int b = GetMrcifBSFIXState(left);
    unsigned v = st(GetMrcifVSFIXState(right)); // states are masked to 0..240
    for (const BsfVsfRow &r : kBsfVsf) {
        if (r.bsf != b)
            continue;
        unsigned taken = r.always;
        if (GetMaopt_VerbSfx_Strict(&h->Opt) == 0)
            taken |= r.loose;
        if (!(taken & v))
            return 0;
        return CheckVSF_X(h, out, cand, right, pos + 1);
    }
    return 0;
}
