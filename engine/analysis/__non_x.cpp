// Regular stems (class 0): the entry and the four builders, over the NON row of
// the builder tables.
#include "analysis/__etc_x.h"

namespace {
// Regular stems use the same machinery as the irregular classes, with the NON row in place of a
// class row: the entry walks homographs at function position 0, and toNON passes them on by part
// of speech.
int toNON(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    // The answer is 1 even for a refused right, so one misfit reading does not stop the later
    // homographs.
    return CheckIRV_Right(IRV_ROW_NON, h, out, cand, left, right, pos);
}
} // namespace

int CheckIRV_NON_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem)
{
    return CheckMares_FiHomograph(h, out, cand, stem, 0, toNON);
}

int CheckIRV_NON_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_NON, h, out, cand, left, right, pos);
}

int CheckIRV_NON_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_PTE, IRV_ROW_NON, h, out, cand, left, right, pos);
}

int CheckIRV_NON_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_AUX, IRV_ROW_NON, h, out, cand, left, right, pos);
}

int CheckIRV_NON_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_NME, IRV_ROW_NON, h, out, cand, left, right, pos);
}
