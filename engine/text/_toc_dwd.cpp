#include "text/_toc_dwd.h"

#include "kit/hgk_mem.h"
#include "text/_toc_dpr.h"
#include "text/_toc_lst.h"
#include "text/hcct_fn.h"

namespace {

inline bool isBreakAtom(const HGTocAtom *atom)
{
    return HGIsWordParaBreakTypeCharState(TocAtomClass(atom)) != 0;
}

// Next atom from p on the way from `from` to `to` (flag 1: every atom,
// otherwise break atoms skipped).
inline HGTocAtom *stepAtom(HGTocAtom *p, HGTocAtom *to, int flag)
{
    return flag == 1 ? GetHGTocDocNextAtom(p) : GetHGTocDocNextRealAtom(p, to);
}

inline int lenOf(int len)
{
    return len > 0 ? len : 0;
}

} // namespace

HGTocAtom *GetHGTocDocHeadAtom(HGTocDoc *doc)
{
    return doc ? GetHGTocParaHeadAtom(doc->ChildHead) : nullptr;
}

HGTocAtom *GetHGTocDocTailAtom(HGTocDoc *doc)
{
    return doc ? GetHGTocParaTailAtom(doc->ChildTail) : nullptr;
}

HGTocWord *GetHGTocDocHeadWord(HGTocDoc *doc)
{
    return doc && doc->ChildHead ? doc->ChildHead->ChildHead : nullptr;
}

HGTocWord *GetHGTocDocTailWord(HGTocDoc *doc)
{
    return doc && doc->ChildTail ? doc->ChildTail->ChildTail : nullptr;
}

HGTocAtom *GetHGTocDocNextAtom(HGTocAtom *atom)
{
    if (!atom)
        return nullptr;
    if (atom->Next)
        return atom->Next;
    HGTocWord *word = atom->Origin;
    if (!word || word->ChildTail != atom)
        return nullptr;
    if (word->Next)
        return word->Next->ChildHead;
    HGTocPara *para = word->Origin;
    if (!para || para->ChildTail != word || !para->Next)
        return nullptr;
    return GetHGTocParaHeadAtom(para->Next);
}

HGTocAtom *GetHGTocDocPrevAtom(HGTocAtom *atom)
{
    if (!atom)
        return nullptr;
    if (atom->Prev)
        return atom->Prev;
    HGTocWord *word = atom->Origin;
    if (!word || word->ChildHead != atom)
        return nullptr;
    if (word->Prev)
        return word->Prev->ChildTail;
    HGTocPara *para = word->Origin;
    if (!para || para->ChildHead != word || !para->Prev)
        return nullptr;
    return GetHGTocParaTailAtom(para->Prev);
}

HGTocWord *GetHGTocDocNextWord(HGTocWord *word)
{
    if (!word)
        return nullptr;
    if (word->Next)
        return word->Next;
    HGTocPara *para = word->Origin;
    if (!para || para->ChildTail != word || !para->Next)
        return nullptr;
    return para->Next->ChildHead;
}

HGTocWord *GetHGTocDocPrevWord(HGTocWord *word)
{
    if (!word)
        return nullptr;
    if (word->Prev)
        return word->Prev;
    HGTocPara *para = word->Origin;
    if (!para || para->ChildHead != word || !para->Prev)
        return nullptr;
    return para->Prev->ChildTail;
}

HGTocAtom *GetHGTocDocNextRealAtom(HGTocAtom *atom, HGTocAtom *limit)
{
    if (!atom || !limit || atom == limit)
        return nullptr;
    for (HGTocAtom *p = GetHGTocDocNextAtom(atom); p; p = GetHGTocDocNextAtom(p)) {
        if (!isBreakAtom(p))
            return p;
        if (p == limit)
            return nullptr;
    }
    return nullptr;
}

HGTocAtom *GetHGTocDocPrevRealAtom(HGTocAtom *atom, HGTocAtom *limit)
{
    if (!atom || !limit || atom == limit)
        return nullptr;
    for (HGTocAtom *p = GetHGTocDocPrevAtom(atom); p; p = GetHGTocDocPrevAtom(p)) {
        if (!isBreakAtom(p))
            return p;
        if (p == limit)
            return nullptr;
    }
    return nullptr;
}

HGTocWord *GetHGTocDocWord(HGTocDoc *doc, int index)
{
    if (!doc || index < 1)
        return nullptr;
    if (index >= doc->WordNum)
        return GetHGTocDocTailWord(doc);
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next) {
        if (index <= p->ChildNum)
            return TocListAt(p->ChildHead, p->ChildTail, p->ChildNum, index);
        index -= lenOf(p->ChildNum);
    }
    return GetHGTocDocTailWord(doc);
}

HGTocAtom *GetHGTocDocAtom(HGTocDoc *doc, int index)
{
    if (!doc || index < 1)
        return nullptr;
    if (index >= doc->AtomNum)
        return GetHGTocDocTailAtom(doc);
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next) {
        if (index <= p->AtomNum)
            return GetHGTocParaAtom(p, index);
        index -= lenOf(p->AtomNum);
    }
    return GetHGTocDocTailAtom(doc);
}

HGTocWord *GotoHGTocDocPosWord(HGTocDoc *doc, int pos)
{
    HGTocPara *para = GotoHGTocDocPosPara(doc, pos);
    if (!para)
        return nullptr;
    for (HGTocWord *w = para->ChildHead; w; w = w->Next)
        if (pos <= para->Pos + w->Pos + w->Len)
            return w;
    return nullptr;
}

HGTocAtom *GotoHGTocDocPosAtom(HGTocDoc *doc, int pos)
{
    if (!doc || !doc->ChildHead)
        return nullptr;
    // outside the paragraphs' absolute span: the first or the last atom
    if (pos < doc->ChildHead->Pos)
        return GetHGTocDocHeadAtom(doc);
    if (pos > doc->ChildTail->Pos + doc->ChildTail->Len)
        return GetHGTocDocTailAtom(doc);
    HGTocWord *word = GotoHGTocDocPosWord(doc, pos);
    if (!word || !word->Origin)
        return nullptr;
    int base = word->Origin->Pos + word->Pos;
    for (HGTocAtom *a = word->ChildHead; a; a = a->Next)
        if (pos <= base + a->Pos + a->Len)
            return a;
    return nullptr;
}

int GetHGTocDocAtomStringLen(HGTocAtom *from, HGTocAtom *to, int flag)
{
    if (!from || !to)
        return 0;
    int total = lenOf(from->Len);
    if (from == to)
        return total;
    for (HGTocAtom *p = stepAtom(from, to, flag); p; p = stepAtom(p, to, flag)) {
        total += lenOf(p->Len);
        if (p == to)
            break;
    }
    return total;
}

int PushHGTocDocAtomString(HGTocAtom *from, HGTocAtom *to, char **out, int flag)
{
    if (!from || !to || !out)
        return 0;
    int total = GetHGTocDocAtomStringLen(from, to, flag);
    char *text = nullptr;
    if (total > 0) {
        text = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(total) + 1));
        if (text) {
            int k = 0;
            for (HGTocAtom *p = from; p; p = stepAtom(p, to, flag)) {
                TocCopyBounded(text + k, p->Data, lenOf(p->Len));
                while (text[k])
                    ++k;
                if (p == to)
                    break;
            }
        }
    }
    HGMemFree(*out);
    *out = text;
    return text ? 1 : 0;
}

int GetHGTocDocWordStringLen(HGTocWord *from, HGTocWord *to)
{
    if (!from || !to)
        return 0;
    int total = 0;
    for (HGTocWord *p = from; p; p = GetHGTocDocNextWord(p)) {
        total += lenOf(p->Len);
        if (p == to)
            break;
    }
    return total;
}

int PushHGTocDocWordString(HGTocWord *from, HGTocWord *to, char **out)
{
    if (!from || !to || !out)
        return 0;
    int total = GetHGTocDocWordStringLen(from, to);
    char *text = nullptr;
    if (total > 0) {
        text = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(total) + 1));
        if (text) {
            int k = 0;
            for (HGTocWord *p = from; p; p = GetHGTocDocNextWord(p)) {
                TocCopyBounded(text + k, p->Data, lenOf(p->Len));
                while (text[k])
                    ++k;
                if (p == to)
                    break;
            }
        }
    }
    HGMemFree(*out);
    *out = text;
    return text ? 1 : 0;
}
