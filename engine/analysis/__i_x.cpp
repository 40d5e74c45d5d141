// Class 208 (이변격): the entry and the four builders, over the RYE row of
// the builder tables.
#include "analysis/__etc_x.h"

namespace {
// Class 208 stems have no row of their own: the callback and the four builders below all name the
// RYE row, so the entry, the homograph callback and a direct builder call judge an ending by the
// same cells.
int toI(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Right(IRV_ROW_RYE, h, out, cand, left, right, pos);
}
} // namespace

int CheckIRV_I_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem)
{
    return CheckMares_FiHomograph(h, out, cand, stem, 0, toI);
}

int CheckIRV_I_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    // Changing a cell of this row for class 208 also changes RYE, RY, U and Y.
    return CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_RYE, h, out, cand, left, right, pos);
}

int CheckIRV_I_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_PTE, IRV_ROW_RYE, h, out, cand, left, right, pos);
}

int CheckIRV_I_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_AUX, IRV_ROW_RYE, h, out, cand, left, right, pos);
}

int CheckIRV_I_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_NME, IRV_ROW_RYE, h, out, cand, left, right, pos);
}
