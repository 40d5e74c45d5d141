// Substitution rules and their list nodes: made, copied, reset and freed.
#include "dict/_sbrule.h"

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"

Sbrule *CreateSbrule()
{
    return static_cast<Sbrule *>(HGMemAlloc(sizeof(Sbrule)));
}

int InitSbrule(Sbrule *r)
{
    if (!r)
        return 0;
    HGMemSet(r, 0, sizeof(Sbrule));
    return 1;
}

int FreeSbrule(Sbrule **pr)
{
    if (!pr)
        return 0;
    HGMemFree(*pr);
    *pr = nullptr;
    return 1;
}

int ResetSbrule(Sbrule *r) { return InitSbrule(r); }

HG_PLAIN_SET(SetSbrule_Sbst, Sbrule, int, Sbst)
HG_PLAIN_SET(SetSbrule_Stst, Sbrule, int, Stst)
HG_PLAIN_SET(SetSbrule_RuleID, Sbrule, int, RuleID)
HG_PLAIN_SET(SetSbrule_IntRuleID, Sbrule, int, IntRuleID)

Sbrln *CreateSbrln()
{
    return static_cast<Sbrln *>(HGMemAlloc(sizeof(Sbrln)));
}

int InitSbrln(Sbrln *n)
{
    if (!n)
        return 0;
    HGMemSet(n, 0, sizeof(Sbrln));
    return 1;
}

int InitSbrln_Link(Sbrln *n)
{
    if (!n)
        return 0;
    n->Prev = nullptr;
    n->Next = nullptr;
    return 1;
}

int FreeSbrln(Sbrln **pn)
{
    if (!pn)
        return 0;
    HGMemFree(*pn);
    *pn = nullptr;
    return 1;
}

int ResetSbrln(Sbrln *n) { return InitSbrln(n); }

Sbrln *MakeSbrln_Sbrule(const Sbrule *r)
{
    if (!r)
        return nullptr;
    Sbrln *n = CreateSbrln();
    if (n)
        n->Rule = *r;
    return n;
}

Sbrln *DupSbrln(const Sbrln *n)
{
    return n ? MakeSbrln_Sbrule(&n->Rule) : nullptr;
}
