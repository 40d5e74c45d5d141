// The ignore-once list and its spans.
#include "spell/_igrln.h"

#include "kit/hgk_field.h"
#include "spell/sp_lst.h"

Ignrc *CreateIgnrc() { return SpCreate(InitIgnrc); }

// The two halves are separate so that the span can be cleared with InitIgnrc_Info while the links
// of a listed entry stay.
int InitIgnrc(Ignrc *e) { return InitIgnrc_Info(e) && InitIgnrc_Link(e); }

int InitIgnrc_Info(Ignrc *e)
{
    if (!e)
        return 0;
    // Position -1 with length 0 is a span FindIgrln_Ignrc refuses to look for, so an unset entry
    // is never found.
    e->Pos = -1;
    e->Len = 0;
    return 1;
}

int InitIgnrc_Link(Ignrc *e) { return SpInitLink(e); }

int FreeIgnrc(Ignrc **pe)
{
    if (!pe)
        return 0;
    // An entry owns nothing but its block. Its neighbours' links are not mended here, so a listed
    // entry has to be unlinked first, or removed with DelIgrln_Ignrc.
    HGMemFree(*pe);
    *pe = nullptr;
    return 1;
}

// Clears the links too, so it is not for an entry that a list holds.
int ResetIgnrc(Ignrc *e) { return InitIgnrc(e); }

namespace {
Ignrc *makeSpan(int pos, int len)
{
    // The range is not checked here: DupIgnrc can thus copy an unset entry (-1, 0), which
    // MakeIgnrc_PosLen would refuse.
    return SpMake(InitIgnrc, FreeIgnrc, [&](Ignrc *e) {
        e->Pos = pos;
        e->Len = len;
        return 1;
    });
}
} // namespace

Ignrc *MakeIgnrc_PosLen(int pos, int len)
{
    // The smallest span is position 0, length 1; position 5 with length 0 gives NULL.
    return pos >= 0 && len >= 1 ? makeSpan(pos, len) : nullptr;
}

Ignrc *DupIgnrc(const Ignrc *e) { return e ? makeSpan(e->Pos, e->Len) : nullptr; }

HG_PLAIN_GET(Ignrc *, DragIgnrc_Prev, const Ignrc, Prev, nullptr)
HG_PLAIN_GET(Ignrc *, DragIgnrc_Next, const Ignrc, Next, nullptr)

Igrln *CreateIgrln() { return SpCreate(InitIgrln); }

int InitIgrln(Igrln *l) { return SpInitList(l); }

int FreeIgrln(Igrln **pl) { return SpListRelease(pl, FreeIgnrc); }
int FreeIgrln_Ignrc(Igrln *l) { return SpListFree(l, FreeIgnrc); }
// The entries are freed first because InitIgrln only overwrites the head and tail.
int ResetIgrln(Igrln *l) { return FreeIgrln_Ignrc(l) && InitIgrln(l); }

Igrln *MakeIgrln(const Ignrc *e)
{
    // The list gets its own copy through AdoptIgrln_Ignrc, so e may belong to another list.
    return e ? SpMake(InitIgrln, FreeIgrln, [&](Igrln *l) { return AdoptIgrln_Ignrc(l, e); })
             : nullptr;
}

Igrln *MakeIgrln_PosLen(int pos, int len)
{
    return SpMake(InitIgrln, FreeIgrln, [&](Igrln *l) { return AddIgrln_PosLen(l, pos, len); });
}

Igrln *DupIgrln(const Igrln *l)
{
    return l ? SpMake(InitIgrln, FreeIgrln, [&](Igrln *d) { return GrowIgrln_Ignrc(d, l); })
             : nullptr;
}

HG_PLAIN_SET(SetIgrln_LinkNum, Igrln, int, LinkNum)
HG_PLAIN_GET(int, GetIgrln_LinkNum, const Igrln, LinkNum, 0)
HG_PLAIN_GET(Ignrc *, DragIgrln_Head, const Igrln, Head, nullptr)
HG_PLAIN_GET(Ignrc *, DragIgrln_Tail, const Igrln, Tail, nullptr)

int AddIgrln_PosLen(Igrln *l, int pos, int len)
{
    // The list is tested before the entry is made, so a NULL list costs no allocation.
    return l ? SpListTake(l, MakeIgnrc_PosLen(pos, len), FreeIgnrc) : 0;
}

int AddIgrln_Ignrc(Igrln *l, Ignrc *e) { return SpListAdd(l, e); }
int AdoptIgrln_Ignrc(Igrln *l, const Ignrc *e) { return SpListAdopt(l, e, DupIgnrc, FreeIgnrc); }

int GrowIgrln_Ignrc(Igrln *dst, const Igrln *src)
{
    return SpListGrow(dst, src, AdoptIgrln_Ignrc, FreeIgnrc);
}

Ignrc *FindIgrln_Ignrc(const Igrln *l, int pos, int len)
{
    if (!l || pos < 0 || len < 1)
        return nullptr;
    // Both numbers must agree: with (3, 4) stored, a search for (3, 2) finds nothing. If a span
    // stands twice, the first is returned, and the second is still found after the first is
    // deleted.
    for (Ignrc *e = l->Head; e; e = e->Next)
        if (e->Pos == pos && e->Len == len)
            return e;
    return nullptr;
}

int FindIgrln_Order(const Igrln *l, const Ignrc *e) { return SpListOrder(l, e); }
Ignrc *LocateIgrln_Ignrc(const Igrln *l, int index) { return SpListAt(l, index); }
int UnlinkIgrln_Ignrc(Igrln *l, Ignrc *e) { return SpListUnlink(l, e); }
int DelIgrln_Ignrc(Igrln *l, Ignrc **pe) { return SpListDel(l, pe, FreeIgnrc); }
