// Class 80 (ㅎ변격): the entry and the four builders, over the H row of
// the builder tables.
#include "analysis/__etc_x.h"

namespace {
// Class 80 stems go one way through here: the entry hands toH the homographs found at function
// position 0, CheckIRV_Right sorts them by part of speech, and the four builders read the same H
// row, differing only in the kind they pass.
int toH(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Right(IRV_ROW_H, h, out, cand, left, right, pos);
}
} // namespace

int CheckIRV_H_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem)
{
    return CheckMares_FiHomograph(h, out, cand, stem, 0, toH);
}

int CheckIRV_H_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    // No argument test is needed here, because CheckIRV_Cell itself answers 0 for NULL or a
    // negative position.
    return CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_H, h, out, cand, left, right, pos);
}

int CheckIRV_H_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_PTE, IRV_ROW_H, h, out, cand, left, right, pos);
}

int CheckIRV_H_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_AUX, IRV_ROW_H, h, out, cand, left, right, pos);
}

int CheckIRV_H_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_NME, IRV_ROW_H, h, out, cand, left, right, pos);
}
