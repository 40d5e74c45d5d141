// Terms and term lists: made, copied, linked, found, sorted by word length and freed.
#include "terms/_ptrec.h"

#include "analysis/mr_mrcln.h"
#include "analysis/mr_mrsln.h"
#include "codes/_ks2js.h"
#include "dict/_mrcif.h"
#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "spell/sp_lst.h"

namespace {
// A term taking over a word the caller allocated; the word is freed when the
// term cannot be made. NULL for no or an empty word.
Prec *holdWord(char *word)
{
    // An empty string is still an allocation, so it takes the same path to the free as a word
    // whose term could not be made.
    Prec *p = word && *word ? CreatePrec() : nullptr;
    if (p)
        p->Word = word;
    else
        HGMemFree(word);
    return p;
}
} // namespace

Prec *CreatePrec() { return SpCreate(InitPrec); }

int InitPrec(Prec *p)
{
    if (!p || !InitPrcif(p))
        return 0;
    // The old pointer is overwritten, not freed, so a term that owns a word goes through ResetPrec
    // instead.
    p->Word = nullptr;
    p->MaID = 0;
    return InitPrec_Link(p);
}

int InitPrec_Link(Prec *p)
{
    if (!SpInitLink(p))
        return 0;
    p->PttH = nullptr;
    return 1;
}

int FreePrec(Prec **pp) { return SpFree(pp, ResetPrec); }

int ResetPrec(Prec *p)
{
    if (!p)
        return 0;
    HGMemFree(p->Word);
    return InitPrec(p);
}

Prec *MakePrec_Word(const char *jsc)
{
    return jsc && *jsc ? holdWord(HGStrDup(jsc)) : nullptr;
}

Prec *MakePrec_KscWord(const char *ksc)
{
    return WithKsc2Jsc(ksc, static_cast<Prec *>(nullptr), MakePrec_Word);
}

Prec *MakePrec_MiniWord(const char *jsc, int pos, int len)
{
    // The position is tested before anything is allocated; len is stored unchecked.
    Prec *p = pos >= 0 ? MakePrec_Word(jsc) : nullptr;
    if (p) {
        p->Pos = pos;
        p->Len = len;
    }
    return p;
}

Prec *MakePrec_Mrcln(const PttH *h, const Mrcln *l, const Marec *first, const Marec *last,
                     const char *suffix)
{
    if (!h || !l || !first || !last)
        return nullptr;
    return holdWord(SubExtractMrcln_JscString(l, first, last, suffix));
}

Prec *DupPrec(const Prec *p)
{
    Prec *d = p ? MakePrec_Word(p->Word) : nullptr;
    if (d) {
        // Assigning through the base copies the attribute block alone, so d keeps its own Word and
        // its cleared links.
        static_cast<Prcif &>(*d) = *p;
        d->MaID = p->MaID;
    }
    return d;
}

Prec *DupPrec_Full(const Prec *p)
{
    Prec *d = DupPrec(p);
    if (d) {
        // The neighbours still point at p: the copy can look along the list but is not a member,
        // and LinkNum does not count it.
        d->Prev = p->Prev;
        d->Next = p->Next;
        d->PttH = p->PttH;
    }
    return d;
}

int SetPrec_Word(Prec *p, const char *jsc)
{
    if (!p)
        return 0;
    // The copy is made before the old word is freed, so jsc may be the term's own word and a
    // failure leaves the term unchanged. A NULL copy is a failure only when there was text to
    // copy.
    char *copy = HGStrDup(jsc);
    if (!copy && jsc && *jsc)
        return 0;
    HGMemFree(p->Word);
    p->Word = copy;
    return 1;
}

int PushPrec_Word(const Prec *p, char **out)
{
    if (!p || !out)
        return 0;
    char *copy = HGStrDup(p->Word);
    if (!copy && p->Word && *p->Word)
        return 0;
    // *out must be NULL or an allocated string on entry, since it is freed here.
    HGMemFree(*out);
    *out = copy;
    return 1;
}

Prcln *CreatePrcln() { return SpCreate(InitPrcln); }

int InitPrcln(Prcln *l)
{
    if (!SpInitList(l))
        return 0;
    l->Mrsln = nullptr;
    return 1;
}

int FreePrcln(Prcln **pl) { return SpFree(pl, ResetPrcln); }

int FreePrcln_Prec(Prcln *l) { return SpListFree(l, FreePrec); }

int ResetPrcln(Prcln *l)
{
    if (!l)
        return 0;
    // Readings and terms go first, because InitPrcln overwrites the pointers without freeing what
    // they hold.
    FreeMrsln(&l->Mrsln);
    FreePrcln_Prec(l);
    return InitPrcln(l);
}

int SetPrcln_Mrsln(Prcln *l, const Mrsln *m)
{
    if (!l)
        return 0;
    // Copying before PostPrcln_Mrsln frees the old readings keeps them on failure, and lets m be
    // the list's own.
    Mrsln *copy = m ? DupMrsln(m) : nullptr;
    if (m && !copy)
        return 0;
    return PostPrcln_Mrsln(l, &copy);
}

int PostPrcln_Mrsln(Prcln *l, Mrsln **pm)
{
    if (!l || !pm)
        return 0;
    FreeMrsln(&l->Mrsln);
    l->Mrsln = *pm;
    *pm = nullptr;
    return 1;
}

HG_PLAIN_SET(SetPrcln_LinkNum, Prcln, int, LinkNum)
HG_PLAIN_GET(int, GetPrcln_LinkNum, const Prcln, LinkNum, 0)

int AddPrcln_Prec(Prcln *l, Prec *p)
{
    if (!SpListAdd(l, p))
        return 0;
    // Cleared only after linking succeeds, so a refused term keeps its handle.
    p->PttH = nullptr;
    return 1;
}

int AdoptPrcln_Prec(Prcln *l, const Prec *p)
{
    return l && p ? SpListTake(l, DupPrec(p), FreePrec) : 0;
}

int GrowPrcln_Prec(Prcln *dst, const Prcln *src)
{
    return SpListGrow(dst, src, AdoptPrcln_Prec, FreePrec);
}

Prec *LocatePrcln_Prec(const Prcln *l, int index) { return SpListAt(l, index); }

Prec *FindPrcln_JscWord(const Prcln *l, const char *jsc)
{
    if (!l || !jsc)
        return nullptr;
    // A word can be listed more than once under different parts of speech; the earliest term is
    // answered.
    for (Prec *p = l->Head; p && p->Word; p = p->Next)
        if (HGStrCmp(p->Word, jsc) == 0)
            return p;
    return nullptr;
}

Prec *FindPrcln_KscWord(const Prcln *l, const char *ksc)
{
    if (!l)
        return nullptr;
    return WithKsc2Jsc(ksc, static_cast<Prec *>(nullptr),
                       [l](const char *jsc) { return FindPrcln_JscWord(l, jsc); });
}

int FindPrcln_Order(const Prcln *l, const Prec *p) { return SpListOrder(l, p); }

int UnlinkPrcln_Prec(Prcln *l, Prec *p) { return SpListUnlink(l, p); }

int DelPrcln_Prec(Prcln *l, Prec **pp) { return SpListDel(l, pp, FreePrec); }

int AppointPrcln_PrecSolo(Prcln *l, const Prec *p)
{
    if (!l || !p || l->LinkNum < 1)
        return 0;
    if (l->LinkNum == 1)
        return 1;
    if (FindPrcln_Order(l, p) < 1)
        return 0;
    // p is a member, so ResetPrcln frees it; the copy has to exist before that.
    Prec *copy = DupPrec(p);
    if (!copy)
        return 0;
    ResetPrcln(l);
    return SpListTake(l, copy, FreePrec);
}

int AddPrcln_PrecWordLen(Prcln *l, Prec *p)
{
    if (!l || !p || (!l->Head && l->LinkNum != 0))
        return 0;
    int len = HGStrLen(p->Word);
    Prec *at = l->Head;
    // Equal lengths are passed over, which keeps arrival order: a word of length 4 entering 2, 4,
    // 4, 6 stops at the 6. The list must already be in length order.
    while (at && HGStrLen(at->Word) - len <= 0)
        at = at->Next;
    // Only this case moves Tail; below, p has a successor and Tail stays right.
    if (!at)
        return AddPrcln_Prec(l, p);
    p->Prev = at->Prev;
    p->Next = at;
    p->PttH = nullptr;
    // at->Prev must be read here, before it is redirected to p.
    if (at->Prev)
        at->Prev->Next = p;
    else
        l->Head = p;
    at->Prev = p;
    ++l->LinkNum;
    return 1;
}

Prcln *SortPrcln_PrecWordLen(const Prcln *l)
{
    if (!l)
        return nullptr;
    return SpMake(InitPrcln, FreePrcln, [l](Prcln *sorted) {
        for (const Prec *p = l->Head; p; p = p->Next) {
            Prec *copy = DupPrec(p);
            if (!copy || !AddPrcln_PrecWordLen(sorted, copy)) {
                // A copy that was not linked belongs to no list and is freed here. A term without
                // a word has no copy, so one such term makes the whole sort fail.
                FreePrec(&copy);
                return false;
            }
        }
        return true;
    });
}

int NewImportPrcln_JscString(Prcln *l, const char *jsc)
{
    // Made before the reset, so a failure leaves the list alone and jsc may be a word inside it.
    Prec *p = l ? MakePrec_Word(jsc) : nullptr;
    if (!p)
        return 0;
    p->Pm = PUMSA_NOUN;
    ResetPrcln(l);
    return SpListTake(l, p, FreePrec);
}

Prcln *DupPrcln(const Prcln *l)
{
    if (!l)
        return nullptr;
    return SpMake(InitPrcln, FreePrcln, [l](Prcln *d) {
        // Each copied term keeps its MaID, a number rather than a pointer, so it still fits the
        // copied readings.
        return SetPrcln_Mrsln(d, l->Mrsln) && GrowPrcln_Prec(d, l);
    });
}

Prcln *MakePrcln(const Prec *p)
{
    if (!p)
        return nullptr;
    // The copy keeps its MaID although the new list has no readings for it to refer to.
    return SpMake(InitPrcln, FreePrcln, [p](Prcln *l) { return AdoptPrcln_Prec(l, p); });
}
