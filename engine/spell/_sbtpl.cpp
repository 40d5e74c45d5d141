// Substitution patterns: their reading and their rule lists.
#include "spell/_sbtpl.h"

#include "analysis/mr_mares.h"
#include "kit/hgk_field.h"
#include "spell/_sprec.h"
#include "spell/sp_lst.h"

Sbtpl *CreateSbtpl() { return SpCreate(InitSbtpl); }

int InitSbtpl(Sbtpl *p)
{
    if (!p)
        return 0;
    // An old reading is not freed here; ResetSbtpl is the call for a pattern that holds something.
    p->Mares = nullptr;
    InitSbtpl_Sbrln(p);
    return InitSbtpl_Link(p);
}

// The pattern is itself the record of its rule list: LinkNum, Head and Tail belong to the rules,
// while Prev and Next chain the pattern to others.
int InitSbtpl_Sbrln(Sbtpl *p) { return SpInitList(p); }
int InitSbtpl_Link(Sbtpl *p) { return SpInitLink(p); }

int FreeSbtpl(Sbtpl **pp) { return SpFree(pp, ResetSbtpl); }

int FreeSbtpl_Sbrln(Sbtpl *p) { return SpListFree(p, FreeSbrln); }

int ResetSbtpl(Sbtpl *p)
{
    if (!p)
        return 0;
    // Rules and reading are released before InitSbtpl, which would otherwise overwrite the only
    // pointers to them.
    FreeSbtpl_Sbrln(p);
    FreeMares(&p->Mares);
    return InitSbtpl(p);
}

Sbtpl *DupSbtpl(const Sbtpl *p)
{
    if (!p)
        return nullptr;
    return SpMake(InitSbtpl, FreeSbtpl, [&](Sbtpl *d) {
        // A pattern without a reading can be copied too, since SetSbtpl_Mares answers 1 for NULL.
        // The rules are copied only once the reading is.
        return SetSbtpl_Mares(d, p->Mares) && GrowSbtpl_Sbrln(d, p);
    });
}

Sbtpl *MakeSbtpl_Sbrule(const Sbrule *r)
{
    if (!r)
        return nullptr;
    return SpMake(InitSbtpl, FreeSbtpl, [&](Sbtpl *p) { return AdoptSbtpl_Sbrule(p, r); });
}

int SetSbtpl_Mares(Sbtpl *p, const Mares *r)
{
    if (!p)
        return 0;
    Mares *copy = nullptr;
    // Copied before the old reading goes: r may be that reading, and a failed copy must leave it
    // in place.
    if (r && !(copy = DupMares(r)))
        return 0;
    FreeMares(&p->Mares);
    p->Mares = copy;
    return 1;
}

int PostSbtpl_Mares(Sbtpl *p, Mares **pr)
{
    if (!p || !pr)
        return 0;
    // The pattern already holds this reading, and freeing it below would leave p->Mares dangling.
    // *pr keeps its value here, since pr may point at p->Mares itself.
    if (*pr == p->Mares)
        return 1;
    // When *pr is NULL the old reading is dropped and the pattern has none.
    FreeMares(&p->Mares);
    p->Mares = *pr;
    *pr = nullptr;
    return 1;
}

int FeedSbtpl_Sprec(const Sbtpl *p, Sprec *s)
{
    // Source and target are different types, but both keep Sbrln nodes under the same list
    // members. Only the rules are passed on; the suggestion's word and CmtID stay as they are.
    return SpListGrow(s, p, AdoptSprec_Sbrln, FreeSbrln);
}

int AddSbtpl_Sbrln(Sbtpl *p, Sbrln *n) { return SpListAdd(p, n); }

int AdoptSbtpl_Sbrln(Sbtpl *p, const Sbrln *n) { return SpListAdopt(p, n, DupSbrln, FreeSbrln); }

int AdoptSbtpl_Sbrule(Sbtpl *p, const Sbrule *r)
{
    // The node is made from the rule by MakeSbrln_Sbrule, where AdoptSbtpl_Sbrln duplicates an
    // existing node.
    return SpListAdopt(p, r, MakeSbrln_Sbrule, FreeSbrln);
}

int GrowSbtpl_Sbrln(Sbtpl *dst, const Sbtpl *src)
{
    return SpListGrow(dst, src, AdoptSbtpl_Sbrln, FreeSbrln);
}

int FindSbtpl_Order(const Sbtpl *p, const Sbrln *n) { return SpListOrder(p, n); }
Sbrln *LocateSbtpl_Sbrln(const Sbtpl *p, int index) { return SpListAt(p, index); }
int UnlinkSbtpl_Sbrln(Sbtpl *p, Sbrln *n) { return SpListUnlink(p, n); }
int DelSbtpl_Sbrln(Sbtpl *p, Sbrln **pn) { return SpListDel(p, pn, FreeSbrln); }

HG_PLAIN_GET(Mares *, DragSbtpl_Mares, const Sbtpl, Mares, nullptr)
HG_PLAIN_GET(int, GetSbtpl_LinkNum, const Sbtpl, LinkNum, 0)
HG_PLAIN_GET(Sbrln *, DragSbtpl_Head, const Sbtpl, Head, nullptr)
HG_PLAIN_GET(Sbrln *, DragSbtpl_Tail, const Sbtpl, Tail, nullptr)
HG_PLAIN_GET(Sbtpl *, DragSbtpl_Prev, const Sbtpl, Prev, nullptr)
HG_PLAIN_GET(Sbtpl *, DragSbtpl_Next, const Sbtpl, Next, nullptr)
