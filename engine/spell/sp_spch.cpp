// The checker handle: made, emptied and freed member by member.
#include "spell/sp_spch.h"

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"

namespace {
// The members in order; false at the first that cannot be released.
bool releaseMembers(SpcH *h)
{
    return ResetMrpH(h) && ResetMdicH(&h->Attach) && ResetMdicH(&h->Space) &&
           ResetMdicH(&h->Ignore) && ResetSrcln(&h->Result) && ResetIgrln(&h->IgnoreOnce);
}
} // namespace

SpcH *CreateSpcH()
{
    SpcH *h = static_cast<SpcH *>(HGMemAlloc(sizeof(SpcH)));
    if (h && !InitSpcH(h))
        FreeSpcH(&h);
    return h;
}

int InitSpcH(SpcH *h)
{
    if (!h)
        return 0;
    return InitMrpH(h) && InitMdicH(&h->Attach) && InitMdicH(&h->Space) &&
           InitMdicH(&h->Ignore) && SetScopt_Default(h) && InitSrcln(&h->Result) &&
           InitIgrln(&h->IgnoreOnce);
}

int FreeSpcH(SpcH **ph)
{
    if (!ph)
        return 0;
    if (!*ph)
        return 1;
    if (!releaseMembers(*ph))
        return 0;
    HGMemFree(*ph);
    *ph = nullptr;
    return 1;
}

int ResetSpcH(SpcH *h)
{
    return h && releaseMembers(h) && InitSpcH(h);
}

MrpH *DragSpcH_MrpH(SpcH *h)
{
    return h;
}

HG_PLAIN_ADDR(MdicH *, DragSpcH_MdicH_Attach, SpcH, Attach)
HG_PLAIN_ADDR(MdicH *, DragSpcH_MdicH_Space, SpcH, Space)
HG_PLAIN_ADDR(MdicH *, DragSpcH_MdicH_Ignore, SpcH, Ignore)
HG_PLAIN_ADDR(Scopt *, DragSpcH_Scopt, SpcH, Options)
HG_PLAIN_ADDR(Srcln *, DragSpcH_Srcln, SpcH, Result)
HG_PLAIN_ADDR(Igrln *, DragSpcH_Igrln, SpcH, IgnoreOnce)
