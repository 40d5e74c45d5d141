// Nominal endings: a predicate made a nominal takes 이다 or a last particle.
#include "analysis/_idn_x.h"

#include "analysis/mr_mrsln.h"
#include "dict/__expn_.h"

namespace {
int nmeNext(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    switch (GetMrcifPumsa(right)) {
    case PUMSA_PSUFFIX:
        if (GetMrcifVSFIXState(right) == VSF_I)
            CheckVSF_X(h, out, cand, right, pos + 1);
        return 1;
    case PUMSA_PARTICLE:
        if (IsNominal_Last(cand, pos) && CheckDotHolConnect(left, right))
            return AdoptMrsln_Mares(out, cand); // a failed copy ends the loop
        return 1;
    default:
        return 1;
    }
}
} // namespace

int CheckNME_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int next)
{
    if (!h || !out || !cand || !left || next < 0)
        return 0;
    if (next == cand->fi.LinkNum)
        return AdoptMrsln_Mares(out, cand);
    return CheckMares_FiHomograph(h, out, cand, left, next, nmeNext);
}
