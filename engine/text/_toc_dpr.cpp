#include "text/_toc_dpr.h"

#include "kit/hgk_mem.h"
#include "text/_toc_lst.h"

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
        if (pos <= p->Pos + p->Len)
            return p;
    return nullptr;
}

int GetHGTocDocParaStringLen(HGTocPara *from, HGTocPara *to)
{
    if (!from || !to)
        return 0;
    int total = 0;
    for (HGTocPara *p = from; p; p = p->Next) {
        total += p->Len > 0 ? p->Len : 0;
        if (p == to)
            break;
    }
    return total;
}

int PushHGTocDocParaString(HGTocPara *from, HGTocPara *to, char **out)
{
    if (!from || !to || !out)
        return 0;
    int total = GetHGTocDocParaStringLen(from, to);
    char *text = nullptr;
    if (total > 0) {
        text = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(total) + 1));
        if (text) {
            int k = 0;
            for (HGTocPara *p = from; p; p = p->Next) {
                TocCopyBounded(text + k, p->Data, p->Len);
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
