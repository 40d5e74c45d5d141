// A document's paragraphs found by index or byte position, and the text between two of them.
#include "text/_toc_dpr.h"

#include "text/_toc_lst.h"

namespace {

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
