// Choices among equal dictionary forms, over the list bodies the checker's records share.
#include "phrase/phr_natln.h"

#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "spell/sp_lst.h"

// The record owns its own copy of jsc, which FreePhrNaut releases. A negative index is refused
// because -1 marks a record that has not been set.
PhrNaut *MakePhrNaut(const char *jsc, int index)
{
    if (!jsc || index < 0)
        return nullptr;
    PhrNaut *n = CreatePhrNaut();
    if (!n)
        return nullptr;
    n->word = HGStrDup(jsc);
    if (!n->word) {
        FreePhrNaut(&n);
        return nullptr;
    }
    n->index = index;
    return n;
}

PhrNaut *CreatePhrNaut()
{
    return SpCreate(InitPhrNaut);
}

int InitPhrNaut(PhrNaut *n)
{
    if (!n)
        return 0;
    n->word = nullptr;
    n->index = -1;
    return InitPhrNaut_Link(n);
}

int InitPhrNaut_Link(PhrNaut *n)
{
    return SpInitLink(n);
}

int FreePhrNaut(PhrNaut **pn)
{
    return SpFree(pn, ResetPhrNaut);
}

int ResetPhrNaut(PhrNaut *n)
{
    if (!n)
        return 0;
    // The word is freed before InitPhrNaut clears the pointer, so a second reset does not free it
    // again.
    HGMemFree(n->word);
    return InitPhrNaut(n);
}

PhrNatln *CreatePhrNatln()
{
    return SpCreate(InitPhrNatln);
}

int InitPhrNatln(PhrNatln *l)
{
    return SpInitList(l);
}

int FreePhrNatln(PhrNatln **pl)
{
    return SpListRelease(pl, FreePhrNaut);
}

int FreePhrNatln_Naut(PhrNatln *l)
{
    return SpListFree(l, FreePhrNaut);
}

int ResetPhrNatln(PhrNatln *l)
{
    return FreePhrNatln_Naut(l);
}

PhrNaut *FindPhrNatln_Naut(const PhrNatln *l, const char *jsc)
{
    if (!l || !jsc)
        return nullptr;
    // With several choices for one word, the one nearest the head wins.
    for (PhrNaut *n = l->Head; n; n = n->Next)
        if (n->word && HGStrCmp(n->word, jsc) == 0)
            return n;
    return nullptr;
}

int AddPhrNatln_Naut(PhrNatln *l, PhrNaut *n)
{
    return SpListAdd(l, n);
}

int AdoptPhrNatln_FindWord(PhrNatln *l, const char *jsc, int index)
{
    // The list is tested before the call because the new record is made as an argument; without a
    // list it would be left with no owner.
    return l ? SpListTake(l, MakePhrNaut(jsc, index), FreePhrNaut) : 0;
}
