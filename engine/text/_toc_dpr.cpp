// A document's paragraphs found by index, byte position or text, the text between two of them, and joins.
#include "text/_toc_dpr.h"

#include <climits>

#include "kit/hgk_str.h"
#include "text/_toc_lst.h"

namespace {

// Looks up a document's paragraphs by place, position or text, collects the text of a span of
// them, and joins a paragraph with the one after it. The span and search functions hand nextPara
// to shared list walkers as their step. Joining removes a paragraph, so it ends by remaking the
// IDs, positions and counts that the removal made stale.
HGTocPara *nextPara(HGTocPara *para)
{
    return para->Next;
}

} // namespace

HGTocPara *GetHGTocDocPara(HGTocDoc *doc, int index)
{
    if (!doc)
        return nullptr;
    return TocListAt(doc->ChildHead, doc->ChildTail, doc->ChildNum, index);
}

HGTocPara *GotoHGTocDocPosPara(HGTocDoc *doc, int pos)
{
    if (!doc)
        return nullptr;
    // The end is inclusive: with paragraphs at 0 and 5, each 5 bytes long, position 5 gives the
    // first and 6 the second. A position before the first paragraph gives the first, one past the
    // last end NULL.
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next)
        if (pos <= static_cast<long long>(p->Pos) + p->Len)
            return p;
    return nullptr;
}

int GetHGTocDocParaStringLen(HGTocPara *from, HGTocPara *to)
{
    if (!from || !to)
        return 0;
    return TocSpanLen(from, to, nextPara);
}

int PushHGTocDocParaString(HGTocPara *from, HGTocPara *to, char **out)
{
    if (!from || !to || !out)
        return 0;
    return TocPushSpan(from, to, nextPara, out);
}

HGTocPara *FindHGTocDocParaData(HGTocDoc *doc, HGTocPara *from, HGTocPara *to,
                                const char *text)
{
    if (!doc || !text)
        return nullptr;
    // A NULL from starts at the first paragraph, whereas the block search needs both ends.
    return TocFindData(from ? from : doc->ChildHead, to, nextPara, text);
}

HGTocPara *FindHGTocDocParaBlock(HGTocDoc *doc, HGTocPara *from, HGTocPara *to,
                                 HGTocPara *pattern, int n)
{
    if (!doc || !from || !to || !pattern || n < 1)
        return nullptr;
    return TocFindBlock(from, to, nextPara, pattern, n);
}

int RemakeHGTocDocParaID(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    int id = 1;
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next)
        p->ID = id++;
    return 1;
}

int RemakeHGTocDocParaPos(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    long long pos = 0;
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next) {
        // Tested before the sum is narrowed to int. On a 0 the paragraphs before this one already
        // have their new positions.
        if (pos > INT_MAX)
            return 0;
        // Lengths 5, 3 and 4 give positions 0, 5 and 8.
        p->Pos = static_cast<int>(pos);
        pos += TocCount(p->Len);
    }
    return 1;
}

int FuseHGTocDocParaBreak(HGTocPara *para)
{
    if (!para || !para->Next || !para->Origin)
        return 0;
    HGTocDoc *doc = para->Origin;
    int place = TocListPlace(doc->ChildHead, para);
    if (place < 1)
        return 0;
    char *first = nullptr, *second = nullptr, *joined = nullptr;
    // Both texts are copied before the delete below frees the second paragraph. Only the first
    // loses its line end: "ab\n" and "cd\n" become "abcd\n".
    bool ok = PushHGTocParaData_NotParaBreak(para, &first) &&
              PushHGTocParaData(para->Next, &second) && second;
    // by place, not by ID: IDs go stale after an insert
    ok = ok && DeleteHGTocDocChild(doc, place + 1);
    // When the first line holds nothing but its line end there is nothing to merge, and the second
    // text is used alone.
    if (ok && first)
        ok = (joined = HGMergeStr(first, second)) != nullptr;
    ok = ok && SetHGTocParaData(para, joined ? joined : second) && EvalHGTocParaAtomNum(para) > 0;
    HGMemFree(first);
    HGMemFree(second);
    HGMemFree(joined);
    if (!ok)
        return 0;
    // Paragraphs after the join move up by the lost line end: "ef" behind "ab\n" and "cd\n" goes
    // from ID 3, Pos 6 to ID 2, Pos 5.
    RemakeHGTocDocParaID(doc);
    if (!RemakeHGTocDocParaPos(doc))
        return 0;
    EvalHGTocDocLen(doc);
    EvalHGTocDocWordNum(doc);
    return EvalHGTocDocAtomNum(doc) > 0 ? 1 : 0;
}
