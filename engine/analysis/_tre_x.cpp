// Endings: the end of a word, or 이다 or a pre-final ending after an ending
// of ending type 16.
#include "analysis/_verb_x.h"

#include "analysis/mr_mrsln.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"

namespace {
int treNext(MrpH *h, Mrsln *out, Mares *cand, Mrec *, Mrec *right, int pos)
{
    switch (GetMrcifPumsa(right)) {
    case PUMSA_PSUFFIX:
        if (GetMrcifVSFIXState(right) == VSF_I)
            CheckVSF_X(h, out, cand, right, pos + 1);
        break;
    case PUMSA_PREFINAL:
        if (GetMrcifVWHarmony(right) == 96)
            CheckPTE_X(h, out, cand, right, pos + 1);
        break;
    default:
        break;
    }
    return 1;
}
} // namespace

int CheckTRE_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int next)
{
    if (!h || !out || !cand || !left || next < 0)
        return 0;
    if (next == cand->fi.LinkNum)
        return AdoptMrsln_Mares(out, cand);
    if (!IsMrcifTREType(left, 16))
        return 0;
    return CheckMares_FiHomograph(h, out, cand, left, next, treNext);
}
