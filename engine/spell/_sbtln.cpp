// Lists of substitution patterns.
#include "spell/_sbtln.h"

#include "kit/hgk_field.h"
#include "spell/sp_lst.h"

Sbtln *CreateSbtln() { return SpCreate(InitSbtln); }

int InitSbtln(Sbtln *l) { return SpInitList(l); }

// FreeSbtpl runs for the patterns, so their readings and rule nodes go with them.
int FreeSbtln(Sbtln **pl) { return SpListRelease(pl, FreeSbtpl); }
int FreeSbtln_Sbtpl(Sbtln *l) { return SpListFree(l, FreeSbtpl); }
// InitSbtln frees nothing, so the patterns have to go before the head and tail are overwritten.
int ResetSbtln(Sbtln *l) { return FreeSbtln_Sbtpl(l) && InitSbtln(l); }

Sbtln *MakeSbtln(const Sbtpl *p)
{
    return p ? SpMake(InitSbtln, FreeSbtln, [&](Sbtln *l) { return AdoptSbtln_Sbtpl(l, p); })
             : nullptr;
}

Sbtln *DupSbtln(const Sbtln *l)
{
    // A deep copy: the patterns are duplicated with their readings and rules, so either list may
    // be freed or changed alone.
    return l ? SpMake(InitSbtln, FreeSbtln, [&](Sbtln *d) { return GrowSbtln_Sbtpl(d, l); })
             : nullptr;
}

HG_PLAIN_SET(SetSbtln_LinkNum, Sbtln, int, LinkNum)
HG_PLAIN_GET(int, GetSbtln_LinkNum, const Sbtln, LinkNum, 0)
HG_PLAIN_GET(Sbtpl *, DragSbtln_Head, const Sbtln, Head, nullptr)
HG_PLAIN_GET(Sbtpl *, DragSbtln_Tail, const Sbtln, Tail, nullptr)

int AddSbtln_Sbtpl(Sbtln *l, Sbtpl *p) { return SpListAdd(l, p); }
// DupSbtpl gives the copy a reading, rules and links of its own, so a pattern already held by
// another list can be passed.
int AdoptSbtln_Sbtpl(Sbtln *l, const Sbtpl *p) { return SpListAdopt(l, p, DupSbtpl, FreeSbtpl); }

int GrowSbtln_Sbtpl(Sbtln *dst, const Sbtln *src)
{
    return SpListGrow(dst, src, AdoptSbtln_Sbtpl, FreeSbtpl);
}

int FindSbtln_Order(const Sbtln *l, const Sbtpl *p) { return SpListOrder(l, p); }
Sbtpl *LocateSbtln_Sbtpl(const Sbtln *l, int index) { return SpListAt(l, index); }
// The pattern keeps its reading and rules, so the caller ends it with FreeSbtpl, not with a plain
// memory free.
int UnlinkSbtln_Sbtpl(Sbtln *l, Sbtpl *p) { return SpListUnlink(l, p); }
int DelSbtln_Sbtpl(Sbtln *l, Sbtpl **pp) { return SpListDel(l, pp, FreeSbtpl); }
