// Class 112 (르변격): the entry and the four builders, over the RYE row of
// the builder tables.
#include "analysis/__etc_x.h"

namespace {
// Class 112 stems are judged by the RYE row, which they share with RYE, U, Y and I; the entry
// walks the homographs at function position 0 through toRY, and the four builders serve callers
// that already hold a pair.
int toRY(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Right(IRV_ROW_RYE, h, out, cand, left, right, pos);
}
} // namespace

int CheckIRV_RY_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem)
{
    return CheckMares_FiHomograph(h, out, cand, stem, 0, toRY);
}

int CheckIRV_RY_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    // A rule meant for class 112 alone cannot go into this row without reaching the other four
    // classes.
    return CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_RYE, h, out, cand, left, right, pos);
}

int CheckIRV_RY_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_PTE, IRV_ROW_RYE, h, out, cand, left, right, pos);
}

int CheckIRV_RY_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_AUX, IRV_ROW_RYE, h, out, cand, left, right, pos);
}

int CheckIRV_RY_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_NME, IRV_ROW_RYE, h, out, cand, left, right, pos);
}
