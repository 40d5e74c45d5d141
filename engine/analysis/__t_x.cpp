// Class 16 (ㄷ변격): the entry and the four builders, over the T_S row of
// the builder tables.
#include "analysis/__etc_x.h"

namespace {
// Class 16 stems share the T_S row with class S: the entry walks the homographs at function
// position 0 through toT, which routes by part of speech, while the four builders look up one kind
// each in that same row.
int toT(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Right(IRV_ROW_T_S, h, out, cand, left, right, pos);
}
} // namespace

int CheckIRV_T_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem)
{
    return CheckMares_FiHomograph(h, out, cand, stem, 0, toT);
}

int CheckIRV_T_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    // A cell edited for this class changes class S as well, so check both before touching the row.
    return CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_T_S, h, out, cand, left, right, pos);
}

int CheckIRV_T_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_PTE, IRV_ROW_T_S, h, out, cand, left, right, pos);
}

int CheckIRV_T_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_AUX, IRV_ROW_T_S, h, out, cand, left, right, pos);
}

int CheckIRV_T_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_NME, IRV_ROW_T_S, h, out, cand, left, right, pos);
}
