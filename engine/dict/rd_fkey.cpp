// Look-ups in a substitution dictionary on disk: by word, and by word and category.
#include "dict/rd_fkey.h"

#include "dict/_dic_tpl.h"

int IsMsdicFkeyLoaded(const MsdicH *h) { return h && h->MdicFkey ? 1 : 0; }

Msrec *CatchMdicFkey_Msrec(MsdicH *h, int i) { return DicCatch(h, i); }
Msrec *GotoMdicFkey_Msrec(MsdicH *h, int i) { return DicCatch(h, i); }
int PushMdicFkey_Msrec(MsdicH *h, int i, Msrec **out) { return DicPush(h, i, out); }
Msrec *LoadMdicFkey_Msrec(MsdicH *h, int i) { return DicLoadRec(h, i); }

Msrec *PreloadMsdicH_Fkey(MsdicH *h, const char *word, Msrec *rec, int i, int dir)
{
    return DicPreload(h, word, rec, i, dir);
}

Msrec *FindMsdicH_FkeyWord(MsdicH *h, const char *word)
{
    bool failed = false;
    return DicFindOnDisk(h, word, &failed);
}

Msrec *FindMsdicH_FkeyWordAndSbst(MsdicH *h, const char *word, int sbst)
{
    if (!h || !word || h->RecNum < 1 || !h->MdicFkey)
        return nullptr;
    Msrec *r = FindMsdicH_FkeyWord(h, word);
    if (!r || sbst < SBST_SPELLING || sbst > SBST_REFINED)
        return nullptr;
    // The run is loaded: the look-up read its records both ways.
    for (; r && HGStrCmp(r->Word, word) == 0; r = r->Next)
        if (r->Msrif.Sbrule.Sbst == sbst)
            return r;
    return nullptr;
}

int CheckMsdicH_FkeyValid(const MsdicH *h) { return DicCheckValid(h); }
