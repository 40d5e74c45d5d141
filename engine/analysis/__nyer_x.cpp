// Class 144 (너라변격): the entry and the four builders, over the NYERA row of
// the builder tables.
#include "analysis/__etc_x.h"

namespace {
// Class 144 stems are checked against a row that no other class shares, NYERA: the entry starts
// the homograph walk, toNYERA routes by part of speech, and the builders each fix one kind for a
// pair the caller has chosen.
int toNYERA(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Right(IRV_ROW_NYERA, h, out, cand, left, right, pos);
}
} // namespace

int CheckIRV_NYERA_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *stem)
{
    return CheckMares_FiHomograph(h, out, cand, stem, 0, toNYERA);
}

int CheckIRV_NYERA_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    // A success covers the rest of the word too, since CheckIRV_Cell goes on after right before it
    // answers.
    return CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_NYERA, h, out, cand, left, right, pos);
}

int CheckIRV_NYERA_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_PTE, IRV_ROW_NYERA, h, out, cand, left, right, pos);
}

int CheckIRV_NYERA_AUX(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_AUX, IRV_ROW_NYERA, h, out, cand, left, right, pos);
}

int CheckIRV_NYERA_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckIRV_Cell(IRV_KIND_NME, IRV_ROW_NYERA, h, out, cand, left, right, pos);
}
