// A document's words and atoms walked in order, found by index or position, and the text between.
#include "text/_toc_dwd.h"

#include "text/_toc_dpr.h"
#include "text/_toc_lst.h"
#include "text/hcct_fn.h"

namespace {

inline bool isBreakAtom(const HGTocAtom *atom)
{
    return HGIsWordParaBreakTypeCharState(TocAtomClass(atom)) != 0;
}

// The first atom that is not a break atom going by step from atom, walking
// no further than limit.
HGTocAtom *realAtom(HGTocAtom *atom, HGTocAtom *limit, HGTocAtom *(*step)(HGTocAtom *))
{
    if (!atom || !limit || atom == limit)
        return nullptr;
    for (HGTocAtom *p = step(atom); p; p = step(p)) {
        if (!isBreakAtom(p))
            return p;
        if (p == limit)
            return nullptr;
    }
    return nullptr;
}

// The walk of the atom strings from an atom to `to`: flag 1 every atom,
// otherwise break atoms skipped.
auto atomWalk(HGTocAtom *to, int flag)
{
    return [to, flag](HGTocAtom *p) {
        return flag == 1 ? GetHGTocDocNextAtom(p) : GetHGTocDocNextRealAtom(p, to);
    };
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
    return TocStep<TocAhead>(atom, GetHGTocDocNextWord);
}

HGTocAtom *GetHGTocDocPrevAtom(HGTocAtom *atom)
{
    return TocStep<TocBack>(atom, GetHGTocDocPrevWord);
}

HGTocWord *GetHGTocDocNextWord(HGTocWord *word)
{
    return TocStep<TocAhead>(word, [](HGTocPara *para) { return para->Next; });
}

HGTocWord *GetHGTocDocPrevWord(HGTocWord *word)
{
    return TocStep<TocBack>(word, [](HGTocPara *para) { return para->Prev; });
}

HGTocAtom *GetHGTocDocNextRealAtom(HGTocAtom *atom, HGTocAtom *limit)
{
    return realAtom(atom, limit, GetHGTocDocNextAtom);
}

HGTocAtom *GetHGTocDocPrevRealAtom(HGTocAtom *atom, HGTocAtom *limit)
{
    return realAtom(atom, limit, GetHGTocDocPrevAtom);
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
        index -= TocCount(p->ChildNum);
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
        index -= TocCount(p->AtomNum);
    }
    return GetHGTocDocTailAtom(doc);
}

HGTocWord *GotoHGTocDocPosWord(HGTocDoc *doc, int pos)
{
    HGTocPara *para = GotoHGTocDocPosPara(doc, pos);
    if (!para)
        return nullptr;
    for (HGTocWord *w = para->ChildHead; w; w = w->Next)
        if (pos <= static_cast<long long>(para->Pos) + w->Pos + w->Len)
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
    if (pos > static_cast<long long>(doc->ChildTail->Pos) + doc->ChildTail->Len)
        return GetHGTocDocTailAtom(doc);
    HGTocWord *word = GotoHGTocDocPosWord(doc, pos);
    if (!word || !word->Origin)
        return nullptr;
    long long base = static_cast<long long>(word->Origin->Pos) + word->Pos;
    for (HGTocAtom *a = word->ChildHead; a; a = a->Next)
        if (pos <= base + a->Pos + a->Len)
            return a;
    return nullptr;
}

int GetHGTocDocAtomStringLen(HGTocAtom *from, HGTocAtom *to, int flag)
{
    if (!from || !to)
        return 0;
    return TocSpanLen(from, to, atomWalk(to, flag));
}

int PushHGTocDocAtomString(HGTocAtom *from, HGTocAtom *to, char **out, int flag)
{
    if (!from || !to || !out)
        return 0;
    return TocPushSpan(from, to, atomWalk(to, flag), out);
}

int GetHGTocDocWordStringLen(HGTocWord *from, HGTocWord *to)
{
    if (!from || !to)
        return 0;
    return TocSpanLen(from, to, GetHGTocDocNextWord);
}

int PushHGTocDocWordString(HGTocWord *from, HGTocWord *to, char **out)
{
    if (!from || !to || !out)
        return 0;
    return TocPushSpan(from, to, GetHGTocDocNextWord, out);
}
