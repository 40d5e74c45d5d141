// Suggestions: made from words and readings, copied, and their rule lists.
#include "spell/_sprec.h"

#include "analysis/mr_mares.h"
#include "codes/_ks2js.h"
#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "spell/sp_lst.h"

namespace {
// A suggestion taking over a word the caller allocated; the word is freed
// when the suggestion cannot be made. NULL for no or an empty word.
Sprec *holdWord(char *word)
{
    // NULL is also what a failed allocation in the caller hands in, so callers need no test of
    // their own. An empty word is still an allocated block and has to be freed.
    if (!word || !*word) {
        HGMemFree(word);
        return nullptr;
    }
    Sprec *s = CreateSprec();
    if (!s) {
        HGMemFree(word);
        return nullptr;
    }
    s->Word = word;
    return s;
}
} // namespace

Sprec *CreateSprec() { return SpCreate(InitSprec); }

int InitSprec(Sprec *s)
{
    if (!s)
        return 0;
    // An old word is not freed here; ResetSprec does that before it calls this.
    s->Word = nullptr;
    s->CmtID = 0;
    InitSprec_Sbrln(s);
    return InitSprec_Link(s);
}

int InitSprec_Sbrln(Sprec *s) { return SpInitList(s); }
int InitSprec_Link(Sprec *s) { return SpInitLink(s); }

int FreeSprec(Sprec **ps) { return SpFree(ps, ResetSprec); }

int FreeSprec_Sbrln(Sprec *s) { return SpListFree(s, FreeSbrln); }

int ResetSprec(Sprec *s)
{
    if (!s)
        return 0;
    FreeSprec_Sbrln(s);
    HGMemFree(s->Word);
    return InitSprec(s);
}

Sprec *MakeSprec_Word(const char *jsc)
{
    // An empty word is refused before anything is allocated; a failed copy reaches holdWord as
    // NULL.
    return jsc && *jsc ? holdWord(HGStrDup(jsc)) : nullptr;
}

Sprec *MakeSprec_KscWord(const char *ksc)
{
    // MakeSprec_Word stores its own copy, so the suggestion does not depend on the converted text.
    // The typed null pointer is the answer when there is no converted word.
    return WithKsc2Jsc(ksc, static_cast<Sprec *>(nullptr), MakeSprec_Word);
}

Sprec *MakeSprec_Mares(const Mares *r)
{
    // The extracted string is handed over without a second copy; holdWord frees it if no
    // suggestion comes of it.
    return r ? holdWord(ExtractMares_JscString(r)) : nullptr;
}

Sprec *DupSprec(const Sprec *s)
{
    if (!s)
        return nullptr;
    return SpMake(InitSprec, FreeSprec, [&](Sprec *d) {
        d->CmtID = s->CmtID;
        // A missing word is copied as a missing word, not taken as a failure. If copying the word
        // fails, the rules are not tried and the copy as a whole fails.
        return (!s->Word || (d->Word = HGStrDup(s->Word))) && GrowSprec_Sbrln(d, s);
    });
}

int SetSprec_Word(Sprec *s, const char *jsc)
{
    if (!s)
        return 0;
    // Copied before the old word goes: jsc may be that word.
    char *copy = nullptr;
    // For NULL or an empty word copy stays NULL, so an empty string is never stored: after this
    // call Word is either NULL or has text.
    if (jsc && *jsc && !(copy = HGStrDup(jsc)))
        return 0;
    HGMemFree(s->Word);
    s->Word = copy;
    return 1;
}

int AddSprec_Sbrln(Sprec *s, Sbrln *n) { return SpListAdd(s, n); }

// FeedSbtpl_Sprec also adds its rules through this function, so a suggestion owns separate nodes
// from the pattern they came from.
int AdoptSprec_Sbrln(Sprec *s, const Sbrln *n) { return SpListAdopt(s, n, DupSbrln, FreeSbrln); }

int AdoptSprec_Sbrule(Sprec *s, const Sbrule *r)
{
    return SpListAdopt(s, r, MakeSbrln_Sbrule, FreeSbrln);
}

int GrowSprec_Sbrln(Sprec *dst, const Sprec *src)
{
    return SpListGrow(dst, src, AdoptSprec_Sbrln, FreeSbrln);
}

int FindSprec_Order(const Sprec *s, const Sbrln *n) { return SpListOrder(s, n); }
Sbrln *LocateSprec_Sbrln(const Sprec *s, int index) { return SpListAt(s, index); }
// Only the link to the suggestion is undone; the node is not freed, whereas DelSprec_Sbrln frees
// it as well.
int UnlinkSprec_Sbrln(Sprec *s, Sbrln *n) { return SpListUnlink(s, n); }
int DelSprec_Sbrln(Sprec *s, Sbrln **pn) { return SpListDel(s, pn, FreeSbrln); }

HG_PLAIN_GET(char *, DragSprec_Word, const Sprec, Word, nullptr)
HG_PLAIN_GET(int, GetSprec_LinkNum, const Sprec, LinkNum, 0)
HG_PLAIN_GET(Sbrln *, DragSprec_Head, const Sprec, Head, nullptr)
HG_PLAIN_GET(Sbrln *, DragSprec_Tail, const Sprec, Tail, nullptr)
HG_PLAIN_GET(int, GetSprec_CmtID, const Sprec, CmtID, 0)
HG_PLAIN_GET(Sprec *, DragSprec_Prev, const Sprec, Prev, nullptr)
HG_PLAIN_GET(Sprec *, DragSprec_Next, const Sprec, Next, nullptr)
