// Substitution rules and their list nodes: made, copied, reset and freed; the category names.
#include "dict/_sbrule.h"

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "text/filt_sid.h"

namespace {
// The four name look-ups at the end of the file share this table and pass SBST_END as its end
// mark, so new rows go before the last one. The first and last rows carry the same name bytes, so
// that name alone does not tell them apart.
const SIDSet_LVAL kSubCat[] = {
    {SBST_NONE, "\xc3\xca\xb1\xe2\xb0\xaa"}, // 초기값
    {SBST_SPELLING, "\xb8\xc2\xc3\xe3\xb9\xfd\xbf\xeb"}, // 맞춤법용
    {SBST_JAMO, "\xb4\xea-\xc8\xa6\xbc\xd2\xb8\xae\xbf\xeb"}, // 닿-홀소리용
    // 모음조화용(고정형)
    {SBST_VOWEL, "\xb8\xf0\xc0\xbd\xc1\xb6\xc8\xad\xbf\xeb(\xb0\xed\xc1\xa4\xc7\xfc)"},
    {SBST_EU, "\xc0\xb8\xb7\xf9\xc1\xb6\xc8\xad(\xb0\xed\xc1\xa4\xc7\xfc)"}, // 으류조화(고정형)
    {SBST_REFINED, "\xbc\xf8\xc8\xad\xbf\xeb\xbe\xee\xbf\xeb"}, // 순화용어용
    {SBST_END, "\xc3\xca\xb1\xe2\xb0\xaa"}, // 초기값
};
} // namespace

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
    // Only the caller's pointer is cleared after the free; other copies of it are left dangling.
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
    // The old neighbours are not touched, so a node still in a list must be taken out before its
    // links are cleared.
    n->Prev = nullptr;
    n->Next = nullptr;
    return 1;
}

int FreeSbrln(Sbrln **pn)
{
    if (!pn)
        return 0;
    // Prev and Next are not looked at: a node freed while still in a list leaves its neighbours
    // pointing at released memory.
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
    // The assignment copies the reserved integers too, and the node does not depend on r
    // afterwards.
    if (n)
        n->Rule = *r;
    return n;
}

Sbrln *DupSbrln(const Sbrln *n)
{
    return n ? MakeSbrln_Sbrule(&n->Rule) : nullptr;
}

// In the rows before the end mark, position and id are equal: position 3 holds SBST_VOWEL, which
// is 3.
int GetStrnInfo_PosSubCatID(int pos) { return GetSIDSetVal_LVAL(kSubCat, SBST_END, pos); }
const char *GetStrnInfo_SubCatIDStrn(int id) { return ThrowSIDSetStrn_LVAL(kSubCat, SBST_END, id); }

const char *GetStrnInfo_PosSubCatStrn(int pos)
{
    return DragSIDSetStrn_LVAL(kSubCat, SBST_END, pos);
}

int GetStrnInfo_StrnSubCatID(const char *name)
{
    return FindSIDSetStrn_LVAL(kSubCat, SBST_END, name);
}
