// Class 176 (여변격): the entry and the four builders, over the IYE row of
// the builder tables.
#include "analysis/__etc_x.h"

namespace {
// Class 176 stems are checked against the IYE row, whether a caller comes through the entry, which
// walks the homographs at function position 0 with toIYE, or calls one of the four builders with a
// pair already chosen.
int toIYE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Right(IRV_ROW_IYE, h, out, cand, left, right, pos);
}
} // namespace

int CheckIRV_IYE_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem)
{
    return CheckMares_FiHomograph(h, out, cand, stem, 0, toIYE);
}

int CheckIRV_IYE_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    // The row must stay the same as in toIYE, or the two ways in would disagree.
    return CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_IYE, h, out, cand, left, right, pos);
}

int CheckIRV_IYE_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_PTE, IRV_ROW_IYE, h, out, cand, left, right, pos);
}

int CheckIRV_IYE_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_AUX, IRV_ROW_IYE, h, out, cand, left, right, pos);
}

int CheckIRV_IYE_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_NME, IRV_ROW_IYE, h, out, cand, left, right, pos);
}
