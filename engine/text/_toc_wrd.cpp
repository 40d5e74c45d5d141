#include "text/_toc_wrd.h"

#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "text/_toc_doc.h"
#include "text/_toc_dwd.h"
#include "text/_toc_lst.h"
#include "text/_toc_par.h"
#include "text/filt_fun.h"
#include "text/hcct_fn.h"

namespace {

inline bool sameClass(int a, int b)
{
    return static_cast<signed char>(a) == static_cast<signed char>(b);
}

// Position of atom in the word's list (1-based), 0 when it is not there.
int rankOf(HGTocWord *word, HGTocAtom *atom)
{
    int i = 1;
    for (HGTocAtom *p = word->ChildHead; p; p = p->Next, ++i)
        if (p == atom)
            return i;
    return 0;
}

// Splits word->Data (n bytes) into atoms appended to the word.
int splitAtoms(HGTocWord *word, int n)
{
    const char *text = word->Data;
    int id = 1;
    for (int off = 0; off < n; ++id) {
        int cls;
        int len = HGGetFirstAtomState(text + off, 1, &cls, 1);
        if (len < 1)
            break;
        if (off + len > n)
            return 0;
        HGTocAtom *atom = CreateHGTocAtom();
        if (!atom)
            return 0;
        atom->Data = TocCopyBytes(text + off, len);
        if (!atom->Data) {
            FreeHGTocAtom(&atom);
            return 0;
        }
        atom->Len = len;
        atom->CharNum = HGCharLen(atom->Data, 1);
        atom->Style = cls;
        atom->ID = id;
        atom->Pos = off;
        atom->Origin = word;
        TocListInsert(word->ChildHead, word->ChildTail, word->ChildNum, atom, -1);
        ++word->ChildNum;
        off += len;
    }
    return 1;
}

} // namespace

HGTocWord *CreateHGTocWord()
{
    HGTocWord *word = static_cast<HGTocWord *>(HGMemAlloc(sizeof(HGTocWord)));
    if (word)
        InitHGTocWord(word);
    return word;
}

int InitHGTocWord(HGTocWord *word)
{
    if (!word)
        return 0;
    HGMemSet(word, 0, sizeof(HGTocWord));
    word->Pos = -1;
    word->Style = 1;
    word->CustSt = -1;
    return 1;
}

HGTocWord *MakeHGTocWord(const char *text)
{
    if (!text)
        return nullptr;
    HGTocWord *word = CreateHGTocWord();
    if (word && !SetHGTocWordData(word, text))
        FreeHGTocWord(&word);
    return word;
}

int FreeHGTocWord(HGTocWord **word)
{
    if (!word)
        return 0;
    if (*word) {
        FreeHGTocWordAtom(*word);
        HGMemFree((*word)->Data);
        FreeHGTocSig(&(*word)->Sig);
        HGMemFree(*word);
        *word = nullptr;
    }
    return 1;
}

int ResetHGTocWord(HGTocWord *word)
{
    if (!word)
        return 0;
    FreeHGTocWordAtom(word);
    HGMemFree(word->Data);
    FreeHGTocSig(&word->Sig);
    return InitHGTocWord(word);
}

int FreeHGTocWordAtom(HGTocWord *word)
{
    if (!word)
        return 0;
    for (HGTocAtom *p = word->ChildHead; p;) {
        HGTocAtom *next = p->Next;
        FreeHGTocAtom(&p);
        p = next;
    }
    word->ChildHead = nullptr;
    word->ChildTail = nullptr;
    word->ChildNum = 0;
    return 1;
}

int FreeHGTocWordData(HGTocWord *word)
{
    if (!word)
        return 0;
    HGMemFree(word->Data);
    word->Data = nullptr;
    return 1;
}

HGTocWord *TransHGTocWordBf(const char *text)
{
    HGTocWord *word = MakeHGTocWord(text);
    if (word)
        word->Style = 5;
    return word;
}

int SetHGTocWordData(HGTocWord *word, const char *text)
{
    if (!word)
        return 0;
    int n = HGStrLen(text);
    // text may be the word's own text or an atom's: copy before releasing
    char *copy = n > 0 ? TocCopyBytes(text, n) : nullptr;
    bool failed = n > 0 && !copy;
    FreeHGTocWordAtom(word);
    HGMemFree(word->Data);
    word->Data = copy;
    word->Len = 0;
    word->Style = 1;
    word->CustSt = -1;
    if (failed)
        return 0;
    if (!text)
        return 1;
    if (n < 1)
        return 0;
    word->Len = n;
    CalcHGTocWordStyle(word);
    if (!splitAtoms(word, n)) {
        FreeHGTocWordAtom(word);
        return 0;
    }
    return word->ChildNum > 0 ? 1 : 0;
}

int GetHGTocWordData(HGTocWord *word, char *buf)
{
    if (!word || !buf)
        return 0;
    TocCopyBounded(buf, word->Data, word->Len);
    return 1;
}

char *DragHGTocWordData(HGTocWord *word)
{
    return word ? word->Data : nullptr;
}

int PushHGTocWordData(HGTocWord *word, char **out)
{
    if (!word || !out)
        return 0;
    int n = HGStrLen(word->Data);
    char *copy = n > 0 ? TocCopyBytes(word->Data, n) : nullptr;
    HGMemFree(*out);
    *out = copy;
    return n > 0 && !copy ? 0 : 1;
}

int SetHGTocWordID(HGTocWord *word, int id)
{
    if (!word)
        return 0;
    word->ID = id < 1 ? 0 : id;
    return 1;
}

int GetHGTocWordID(HGTocWord *word)
{
    return word && word->ID > 0 ? word->ID : 0;
}

int SetHGTocWordLen(HGTocWord *word, int len)
{
    if (!word)
        return 0;
    word->Len = len < 1 ? 0 : len;
    return 1;
}

int GetHGTocWordLen(HGTocWord *word)
{
    return word && word->Len > 0 ? word->Len : 0;
}

int SetHGTocWordPos(HGTocWord *word, int pos)
{
    if (!word)
        return 0;
    word->Pos = pos < -1 ? -1 : pos;
    return 1;
}

int GetHGTocWordPos(HGTocWord *word)
{
    if (!word)
        return -1;
    return word->Pos < -1 ? -1 : word->Pos;
}

int SetHGTocWordStyle(HGTocWord *word, int style)
{
    if (!word)
        return 0;
    word->Style = style;
    return 1;
}

int GetHGTocWordStyle(HGTocWord *word)
{
    return word ? word->Style : 0;
}

int SetHGTocWordCustSt(HGTocWord *word, int st)
{
    if (!word)
        return 0;
    word->CustSt = st;
    return 1;
}

int GetHGTocWordCustSt(HGTocWord *word)
{
    return word ? word->CustSt : -1;
}

int SetHGTocWordChildNum(HGTocWord *word, int num)
{
    if (!word)
        return 0;
    word->ChildNum = num < 1 ? 0 : num;
    return 1;
}

int GetHGTocWordChildNum(HGTocWord *word)
{
    return word && word->ChildNum > 0 ? word->ChildNum : 0;
}

int SetHGTocWordOrigin(HGTocWord *word, HGTocPara **para)
{
    if (!word || !para)
        return 0;
    word->Origin = *para;
    return 1;
}

HGTocPara *GetHGTocWordOrigin(HGTocWord *word)
{
    return word ? word->Origin : nullptr;
}

HGTocWord *GetHGTocWordPrev(HGTocWord *word)
{
    return word ? word->Prev : nullptr;
}

HGTocWord *GetHGTocWordNext(HGTocWord *word)
{
    return word ? word->Next : nullptr;
}

HGTocAtom *GetHGTocWordChildHead(HGTocWord *word)
{
    return word ? word->ChildHead : nullptr;
}

HGTocAtom *GetHGTocWordChildTail(HGTocWord *word)
{
    return word ? word->ChildTail : nullptr;
}

int CalcHGTocWordChildNum(HGTocWord *word, int flag)
{
    if (!word)
        return 0;
    int n = word->ChildNum + (flag == 1 ? 1 : -1);
    word->ChildNum = n > 0 ? n : 0;
    return word->ChildNum;
}

int CalcHGTocWordLen(HGTocWord *word, int n, int flag)
{
    if (!word)
        return 0;
    int len = flag == 1 ? word->Len + n : word->Len - n;
    word->Len = len > 0 ? len : 0;
    return word->Len;
}

int EvalHGTocWordChildNum(HGTocWord *word)
{
    if (!word)
        return 0;
    int n = 0;
    for (HGTocAtom *p = word->ChildHead; p; p = p->Next)
        ++n;
    word->ChildNum = n;
    return n;
}

int CalcHGTocWordStyle(HGTocWord *word)
{
    if (!word)
        return 0;
    int cls;
    int run = HGGetFirstAtomState(word->Data, 1, &cls, 1);
    bool whole = run > 0 && !word->Data[run];
    word->Style = whole && HGIsWordParaBreakTypeCharState(cls) ? 3 : 2;
    return 1;
}

HGTocSig *GetHGTocWordSig(HGTocWord *word)
{
    return word ? word->Sig : nullptr;
}

HGTocSig *MakeHGTocWordSig(HGTocWord *word)
{
    if (!word)
        return nullptr;
    void *owner = word;
    HGTocSig *sig = MakeHGTocSig(&owner);
    if (!sig)
        return nullptr;
    FreeHGTocSig(&word->Sig);
    word->Sig = sig;
    return sig;
}

int SetHGTocWordSig(HGTocWord *word, HGTocSig **sig)
{
    if (!word || !sig)
        return 0;
    if (word->Sig != *sig)
        FreeHGTocSig(&word->Sig);
    word->Sig = *sig;
    if (word->Sig)
        word->Sig->Origin = word;
    return 1;
}

int FreeHGTocWordSig(HGTocWord *word)
{
    if (!word)
        return 0;
    return FreeHGTocSig(&word->Sig);
}

int InsertHGTocWordChild(HGTocWord *word, HGTocAtom *atom, short index)
{
    if (!word || !atom)
        return 0;
    TocListInsert(word->ChildHead, word->ChildTail, word->ChildNum, atom, index);
    CalcHGTocWordChildNum(word, 1);
    return 1;
}

int DeleteHGTocWordChild(HGTocWord *word, short index)
{
    if (!word)
        return 0;
    HGTocAtom *victim = TocListVictim(word->ChildHead, word->ChildTail, word->ChildNum, index);
    if (!victim)
        return 0;
    TocListUnlink(word->ChildHead, word->ChildTail, victim);
    FreeHGTocAtom(&victim);
    CalcHGTocWordChildNum(word, 0);
    return 1;
}

int ChangeHGTocWordAtom(HGTocWord *word, HGTocAtom *atom, short index)
{
    if (!word || !atom)
        return 0;
    // changing an atom for itself leaves the word as it is
    if (TocListVictim(word->ChildHead, word->ChildTail, word->ChildNum, index) == atom)
        return 1;
    if (!DeleteHGTocWordChild(word, index))
        return 0;
    return InsertHGTocWordChild(word, atom, index);
}

HGTocAtom *GetHGTocWordAtom(HGTocWord *word, short index)
{
    if (!word)
        return nullptr;
    return TocListAt(word->ChildHead, word->ChildTail, word->ChildNum, index);
}

HGTocAtom *GetHGTocWordAtom_HccType(HGTocWord *word, int cls, short n)
{
    if (!word || n < 0 || n >= word->ChildNum)
        return nullptr;
    int seen = 0;
    for (HGTocAtom *p = word->ChildHead; p; p = p->Next)
        if (sameClass(TocAtomClass(p), cls) && seen++ == n)
            return p;
    return nullptr;
}

int EvalHGTocWord_ChildHccType(HGTocWord *word, int cls)
{
    if (!word)
        return 0;
    int n = 0;
    for (HGTocAtom *p = word->ChildHead; p; p = p->Next)
        if (sameClass(TocAtomClass(p), cls))
            ++n;
    return n;
}

HGTocAtom *FindHGTocWordAtomData(HGTocWord *word, HGTocAtom *from, HGTocAtom *to,
                                 const char *text)
{
    if (!word || !text)
        return nullptr;
    int first = from ? rankOf(word, from) : 1;
    int last = to ? rankOf(word, to) : word->ChildNum;
    if (first < 1 || (to && last < 1) || (to && last < first))
        return nullptr;
    HGTocAtom *p = from ? from : word->ChildHead;
    for (; p; p = p->Next) {
        if (HGStrCmp(p->Data, text) == 0)
            return p;
        if (p == to)
            break;
    }
    return nullptr;
}

HGTocAtom *FindHGTocWordAtomBlock(HGTocWord *word, HGTocAtom *from, HGTocAtom *to,
                                  HGTocAtom *pattern, int n)
{
    if (!word || !from || !to || !pattern || n < 1)
        return nullptr;
    int first = rankOf(word, from);
    int last = rankOf(word, to);
    if (first < 1 || last < first)
        return nullptr;
    for (HGTocAtom *a = from; a; a = a->Next) {
        HGTocAtom *x = a;
        HGTocAtom *y = pattern;
        int k = 0;
        for (; k < n && x && y && HGStrCmp(x->Data, y->Data) == 0; ++k) {
            x = x->Next;
            y = y->Next;
        }
        if (k == n)
            return a;
        if (a == to)
            break;
    }
    return nullptr;
}

HGTocDoc *GetHGTocWordRoot(HGTocWord *word)
{
    return word && word->Origin ? word->Origin->Origin : nullptr;
}

int GetHGTocWordAbsPos(HGTocWord *word)
{
    if (!word || word->Pos < 0)
        return -1;
    // an unset (-1) paragraph position adds nothing
    if (word->Origin && word->Origin->Pos > 0)
        return word->Pos + word->Origin->Pos;
    return word->Pos;
}

int GetHGTocWordAbsID(HGTocWord *word)
{
    if (!word)
        return 0;
    HGTocPara *para = word->Origin;
    HGTocWord *p;
    if (para && para->Origin)
        p = GetHGTocDocHeadWord(para->Origin);
    else if (para)
        p = para->ChildHead;
    else
        p = word;
    for (int id = 1; p; ++id, p = GetHGTocDocNextWord(p))
        if (p == word)
            return id;
    return 0;
}

HGTocAtom *CheckHGTocWordAtom_PreKwdType(HGTocWord *word, HGTocAtom *atom)
{
    if (!word || !atom || atom->Origin != word)
        return nullptr;
    for (HGTocAtom *p = atom->Prev; p; p = p->Prev)
        if (HGIsKwdTypeCharState(TocAtomClass(p)))
            return p;
    return nullptr;
}

HGTocAtom *CheckHGTocWordAtom_PreKwdParenType(HGTocWord *word, HGTocAtom *atom)
{
    if (!word || !atom || atom->Origin != word)
        return nullptr;
    HGTocAtom *close = atom->Prev;
    if (!close || TocAtomClass(close) != HCCT_PRNR)
        return nullptr;
    for (HGTocAtom *p = close->Prev; p; p = p->Prev) {
        int c = TocAtomClass(p);
        if (c == HCCT_PRNR)
            return nullptr;
        if (c == HCCT_PRNL) {
            HGTocAtom *before = p->Prev;
            return before && HGIsKwdTypeCharState(TocAtomClass(before)) ? before : nullptr;
        }
    }
    return nullptr;
}

HGTocWord *CheckHGTocWord_NextSpcHeadHng(HGTocWord *word)
{
    if (!word)
        return nullptr;
    HGTocWord *blank = word->Next;
    if (!blank || blank->Len != 1 || !blank->Data || blank->Data[0] != ' ')
        return nullptr;
    HGTocWord *after = blank->Next;
    if (!after || !after->ChildHead)
        return nullptr;
    HGTocAtom *head = after->ChildHead;
    if (head->Style != HCCT_HNG)
        return nullptr;
    if (head->Next && HGIsKwdTypeCharState(TocAtomClass(head->Next)))
        return nullptr;
    return after;
}

int IsHGTocWord_IncludeKwdTypeAtom(HGTocWord *word)
{
    if (!word)
        return 0;
    for (HGTocAtom *p = word->ChildHead; p; p = p->Next)
        if (HGIsKwdTypeCharState(TocAtomClass(p)))
            return 1;
    return 0;
}
