#include "text/_toc_par.h"

#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "text/_toc_doc.h"
#include "text/_toc_lst.h"
#include "text/filt_fun.h"
#include "text/hcct_fn.h"

namespace {

// Makes the word of the len bytes at para->Data + off (through scratch) and
// appends it.
int addWord(HGTocPara *para, char *scratch, int off, int len)
{
    HGMemCpy(scratch, para->Data + off, static_cast<size_t>(len));
    scratch[len] = 0;
    HGTocWord *word = MakeHGTocWord(scratch);
    if (!word)
        return 0;
    word->Pos = off;
    word->Origin = para;
    return InsertHGTocParaChild(para, word, -1);
}

bool endsParagraph(int brkClass)
{
    return brkClass == HCCT_CRLF || brkClass == HCCT_CR || brkClass == HCCT_LF ||
           brkClass == HCCT_EOF || brkClass == HCCT_NUL;
}

} // namespace

HGTocPara *CreateHGTocPara()
{
    HGTocPara *para = static_cast<HGTocPara *>(HGMemAlloc(sizeof(HGTocPara)));
    if (para)
        InitHGTocPara(para);
    return para;
}

int InitHGTocPara(HGTocPara *para)
{
    if (!para)
        return 0;
    HGMemSet(para, 0, sizeof(HGTocPara));
    para->Pos = -1;
    para->Style = 1;
    para->CustSt = -1;
    return 1;
}

HGTocPara *MakeHGTocPara(const char *text)
{
    if (!text)
        return nullptr;
    HGTocPara *para = CreateHGTocPara();
    if (para && !SetHGTocParaData(para, text))
        FreeHGTocPara(&para);
    return para;
}

int FreeHGTocPara(HGTocPara **para)
{
    if (!para)
        return 0;
    if (*para) {
        FreeHGTocParaWord(*para);
        HGMemFree((*para)->Data);
        FreeHGTocSig(&(*para)->Sig);
        HGMemFree(*para);
        *para = nullptr;
    }
    return 1;
}

int ResetHGTocPara(HGTocPara *para)
{
    if (!para)
        return 0;
    FreeHGTocParaWord(para);
    HGMemFree(para->Data);
    FreeHGTocSig(&para->Sig);
    return InitHGTocPara(para);
}

int FreeHGTocParaWord(HGTocPara *para)
{
    if (!para)
        return 0;
    for (HGTocWord *p = para->ChildHead; p;) {
        HGTocWord *next = p->Next;
        FreeHGTocWord(&p);
        p = next;
    }
    para->ChildHead = nullptr;
    para->ChildTail = nullptr;
    para->ChildNum = 0;
    return 1;
}

int FreeHGTocParaData(HGTocPara *para)
{
    if (!para)
        return 0;
    HGMemFree(para->Data);
    para->Data = nullptr;
    return 1;
}

int SetHGTocParaData(HGTocPara *para, const char *text)
{
    if (!para)
        return 0;
    int n = HGStrLen(text);
    // text may be the paragraph's own text: copy before releasing
    char *copy = n > 0 ? TocCopyBytes(text, n) : nullptr;
    bool failed = n > 0 && !copy;
    FreeHGTocParaWord(para);
    para->Len = 0;
    HGMemFree(para->Data);
    para->Data = copy;
    if (failed)
        return 0;
    if (!text)
        return 1;
    if (n < 1)
        return 0;
    char *scratch = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(n) + 1));
    if (!scratch)
        return 0;
    int ok = 1;
    for (int off = 0; off < n;) {
        int wordLen, brkClass, brkLen;
        HGGetOneWordLen(para->Data + off, &wordLen, &brkClass, &brkLen);
        if (wordLen > 0) {
            if (!(ok = addWord(para, scratch, off, wordLen)))
                break;
            off += wordLen;
        }
        if (brkClass != HCCT_NUL) {
            if (!(ok = addWord(para, scratch, off, brkLen)))
                break;
            off += brkLen;
        }
        if (endsParagraph(brkClass))
            break;
    }
    HGMemFree(scratch);
    if (!ok) {
        FreeHGTocParaWord(para);
        para->Len = 0;
        return 0;
    }
    return para->ChildNum > 0 ? 1 : 0;
}

int GetHGTocParaData(HGTocPara *para, char *buf)
{
    if (!para || !buf)
        return 0;
    TocCopyBounded(buf, para->Data, para->Len);
    return 1;
}

char *DragHGTocParaData(HGTocPara *para)
{
    return para ? para->Data : nullptr;
}

int PushHGTocParaData(HGTocPara *para, char **out)
{
    if (!para || !out)
        return 0;
    bool failed;
    char *copy = TocCopyText(para->Data, &failed);
    HGMemFree(*out);
    *out = copy;
    return failed ? 0 : 1;
}

int PushHGTocParaData_NotParaBreak(HGTocPara *para, char **out)
{
    if (!para || !out)
        return 0;
    HGTocAtom *tail = GetHGTocParaTailAtom(para);
    if (!para->Data || !tail || !HGIsParaBreakTypeCharState(TocAtomClass(tail)))
        return PushHGTocParaData(para, out);
    if (para->ChildNum <= 1) {
        HGMemFree(*out);
        *out = nullptr;
        return 1;
    }
    HGTocWord *before = para->ChildTail->Prev;
    if (!before) {
        HGMemFree(*out);
        *out = nullptr;
        return 0;
    }
    HGTocAtom *last = before->ChildTail;
    int total = 0;
    for (HGTocAtom *p = GetHGTocParaHeadAtom(para); p; p = GetHGTocParaNextAtom(p)) {
        total += HGStrLen(p->Data);
        if (p == last)
            break;
    }
    char *copy = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(total) + 1));
    if (copy) {
        int k = 0;
        for (HGTocAtom *p = GetHGTocParaHeadAtom(para); p && k < total; p = GetHGTocParaNextAtom(p)) {
            for (const char *s = p->Data; s && *s && k < total; ++s)
                copy[k++] = *s;
            if (p == last)
                break;
        }
    }
    HGMemFree(*out);
    *out = copy;
    return copy ? 1 : 0;
}

int SetHGTocParaID(HGTocPara *para, int id)
{
    if (!para)
        return 0;
    para->ID = id < 1 ? 0 : id;
    return 1;
}

int GetHGTocParaID(HGTocPara *para)
{
    return para && para->ID > 0 ? para->ID : 0;
}

int SetHGTocParaLen(HGTocPara *para, int len)
{
    if (!para)
        return 0;
    para->Len = len < 1 ? 0 : len;
    return 1;
}

int GetHGTocParaLen(HGTocPara *para)
{
    return para && para->Len > 0 ? para->Len : 0;
}

int CalcHGTocParaLen(HGTocPara *para, int n, int flag)
{
    if (!para)
        return 0;
    int len = flag == 1 ? para->Len + n : para->Len - n;
    para->Len = len > 0 ? len : 0;
    return para->Len;
}

int SetHGTocParaPos(HGTocPara *para, int pos)
{
    if (!para)
        return 0;
    para->Pos = pos < -1 ? -1 : pos;
    return 1;
}

int GetHGTocParaPos(HGTocPara *para)
{
    if (!para)
        return -1;
    return para->Pos < -1 ? -1 : para->Pos;
}

int SetHGTocParaStyle(HGTocPara *para, int style)
{
    if (!para)
        return 0;
    para->Style = style;
    return 1;
}

int GetHGTocParaStyle(HGTocPara *para)
{
    return para ? para->Style : 1;
}

int SetHGTocParaCustSt(HGTocPara *para, int st)
{
    if (!para)
        return 0;
    para->CustSt = st;
    return 1;
}

int GetHGTocParaCustSt(HGTocPara *para)
{
    return para ? para->CustSt : -1;
}

int SetHGTocParaChildNum(HGTocPara *para, int num)
{
    if (!para)
        return 0;
    para->ChildNum = num < 1 ? 0 : num;
    return 1;
}

int GetHGTocParaChildNum(HGTocPara *para)
{
    return para && para->ChildNum > 0 ? para->ChildNum : 0;
}

int CalcHGTocParaChildNum(HGTocPara *para, int flag)
{
    if (!para)
        return 0;
    int n = para->ChildNum + (flag == 1 ? 1 : -1);
    para->ChildNum = n > 0 ? n : 0;
    return para->ChildNum;
}

int EvalHGTocParaChildNum(HGTocPara *para)
{
    if (!para)
        return 0;
    int n = 0;
    for (HGTocWord *p = para->ChildHead; p; p = p->Next)
        ++n;
    para->ChildNum = n;
    return n;
}

int SetHGTocParaAtomNum(HGTocPara *para, int num)
{
    if (!para)
        return 0;
    para->AtomNum = num < 1 ? 0 : num;
    return 1;
}

int GetHGTocParaAtomNum(HGTocPara *para)
{
    return para && para->AtomNum > 0 ? para->AtomNum : 0;
}

int CalcHGTocParaAtomNum(HGTocPara *para, int n, int flag)
{
    if (!para)
        return 0;
    int num = flag == 1 ? para->AtomNum + n : para->AtomNum - n;
    para->AtomNum = num > 0 ? num : 0;
    return para->AtomNum;
}

int EvalHGTocParaAtomNum(HGTocPara *para)
{
    if (!para)
        return 0;
    int n = 0;
    for (HGTocWord *p = para->ChildHead; p; p = p->Next)
        n += p->ChildNum > 0 ? p->ChildNum : 0;
    para->AtomNum = n;
    return n;
}

HGTocWord *GetHGTocParaChildHead(HGTocPara *para)
{
    return para ? para->ChildHead : nullptr;
}

HGTocWord *GetHGTocParaChildTail(HGTocPara *para)
{
    return para ? para->ChildTail : nullptr;
}

HGTocPara *GetHGTocParaPrev(HGTocPara *para)
{
    return para ? para->Prev : nullptr;
}

HGTocPara *GetHGTocParaNext(HGTocPara *para)
{
    return para ? para->Next : nullptr;
}

int SetHGTocParaOrigin(HGTocPara *para, HGTocDoc **doc)
{
    if (!para || !doc)
        return 0;
    para->Origin = *doc;
    return 1;
}

HGTocDoc *GetHGTocParaOrigin(HGTocPara *para)
{
    return para ? para->Origin : nullptr;
}

HGTocSig *MakeHGTocParaSig(HGTocPara *para)
{
    if (!para)
        return nullptr;
    void *owner = para;
    HGTocSig *sig = MakeHGTocSig(&owner);
    if (!sig)
        return nullptr;
    FreeHGTocSig(&para->Sig);
    para->Sig = sig;
    return sig;
}

int SetHGTocParaSig(HGTocPara *para, HGTocSig **sig)
{
    if (!para || !sig)
        return 0;
    if (para->Sig != *sig)
        FreeHGTocSig(&para->Sig);
    para->Sig = *sig;
    if (para->Sig)
        para->Sig->Origin = para;
    return 1;
}

HGTocSig *GetHGTocParaSig(HGTocPara *para)
{
    return para ? para->Sig : nullptr;
}

int FreeHGTocParaSig(HGTocPara *para)
{
    if (!para)
        return 0;
    return FreeHGTocSig(&para->Sig);
}

int InsertHGTocParaChild(HGTocPara *para, HGTocWord *word, short index)
{
    if (!para || !word)
        return 0;
    TocListInsert(para->ChildHead, para->ChildTail, para->ChildNum, word, index);
    CalcHGTocParaChildNum(para, 1);
    CalcHGTocParaLen(para, word->Len, 1);
    word->ID = para->ChildNum;
    return 1;
}

int DeleteHGTocParaChild(HGTocPara *para, short index)
{
    if (!para)
        return 0;
    HGTocWord *victim = TocListVictim(para->ChildHead, para->ChildTail, para->ChildNum, index);
    if (!victim)
        return 0;
    TocListUnlink(para->ChildHead, para->ChildTail, victim);
    CalcHGTocParaChildNum(para, 0);
    CalcHGTocParaLen(para, victim->Len, 0);
    FreeHGTocWord(&victim);
    return 1;
}

int ChangeHGTocParaWord(HGTocPara *para, HGTocWord *word, short index)
{
    if (!para || !word)
        return 0;
    // changing a word for itself leaves the paragraph as it is
    if (TocListVictim(para->ChildHead, para->ChildTail, para->ChildNum, index) == word)
        return 1;
    if (!DeleteHGTocParaChild(para, index))
        return 0;
    return InsertHGTocParaChild(para, word, index);
}

HGTocWord *GetHGTocParaWord(HGTocPara *para, short index)
{
    if (!para)
        return nullptr;
    return TocListAt(para->ChildHead, para->ChildTail, para->ChildNum, index);
}

HGTocAtom *GetHGTocParaAtom(HGTocPara *para, int index)
{
    if (!para || index < 1)
        return nullptr;
    for (HGTocWord *w = para->ChildHead; w; w = w->Next) {
        if (index <= w->ChildNum)
            return TocListAt(w->ChildHead, w->ChildTail, w->ChildNum, index);
        index -= w->ChildNum > 0 ? w->ChildNum : 0;
    }
    return GetHGTocParaTailAtom(para);
}

HGTocAtom *GetHGTocParaHeadAtom(HGTocPara *para)
{
    return para && para->ChildHead ? para->ChildHead->ChildHead : nullptr;
}

HGTocAtom *GetHGTocParaTailAtom(HGTocPara *para)
{
    return para && para->ChildTail ? para->ChildTail->ChildTail : nullptr;
}

HGTocAtom *GetHGTocParaNextAtom(HGTocAtom *atom)
{
    if (!atom)
        return nullptr;
    if (atom->Next)
        return atom->Next;
    HGTocWord *word = atom->Origin;
    if (!word || word->ChildTail != atom || !word->Next)
        return nullptr;
    return word->Next->ChildHead;
}

HGTocAtom *GetHGTocParaPrevAtom(HGTocAtom *atom)
{
    if (!atom)
        return nullptr;
    if (atom->Prev)
        return atom->Prev;
    HGTocWord *word = atom->Origin;
    if (!word || word->ChildHead != atom || !word->Prev)
        return nullptr;
    return word->Prev->ChildTail;
}
