// Sentence units: the length of a text's first sentence, and a document of only that sentence.
#include "text/_toc_sen.h"

#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "text/_toc_lst.h"
#include "text/filt_fun.h"
#include "text/hcct_fn.h"

int GetHGTocSenUnitInfo(const char *text, int *len, int codeType, int mode)
{
    if (!text || !len)
        return 0;
    *len = 0;
    if (!*text)
        return 0;
    int hangulRuns = 0;
    int off = 0;
    int cls;
    int run = HGGetFirstAtomState(text, codeType, &cls, 1);
    while (text[off]) {
        if (run <= 0)
            return 0;
        off += run;
        if (cls == HCCT_HNG)
            ++hangulRuns;
        // the next run, measured once: it also decides a full stop
        int nextCls = 0;
        int nextRun = text[off] ? HGGetFirstAtomState(text + off, codeType, &nextCls, 1) : 0;
        bool ends;
        switch (cls) {
        case HCCT_CRLF:
        case HCCT_CR:
        case HCCT_LF:
            ends = true;
            break;
        case HCCT_EXC:
        case HCCT_QST:
            ends = hangulRuns > 0;
            break;
        case HCCT_PRD:
            ends = hangulRuns > 0 &&
                   (!text[off] || (nextCls != HCCT_HNG && nextCls != HCCT_ENG &&
                                   nextCls != HCCT_HNJ && nextCls != HCCT_NUM));
            break;
        case HCCT_EOF:
            ends = mode != 0;
            break;
        default:
            ends = false;
        }
        if (ends) {
            *len = off;
            return 1;
        }
        run = nextRun;
        cls = nextCls;
    }
    *len = off;
    return 1;
}

HGTocDoc *TransHGTocDocBf_SenUnit(const char *text, int basePos, int codeType)
{
    if (!text || !*text)
        return nullptr;
    int len;
    if (!GetHGTocSenUnitInfo(text, &len, codeType, 1) || len < 1 || !TocPosFits(basePos, len))
        return nullptr;
    HGTocDoc *doc = CreateHGTocDoc();
    if (!doc)
        return nullptr;
    doc->Style = 3;
    doc->Pos = basePos;
    doc->Data = HGStrNDup(text, len);
    HGTocPara *para = doc->Data ? MakeHGTocPara(doc->Data) : nullptr;
    if (!para) {
        FreeHGTocDoc(&doc);
        return nullptr;
    }
    para->Pos = basePos;
    para->Origin = doc;
    InsertHGTocDocChild(doc, para, -1);
    int words = EvalHGTocDocWordNum(doc);
    int atoms = EvalHGTocDocAtomNum(doc);
    if (words <= 0 || atoms <= 0)
        FreeHGTocDoc(&doc);
    return doc;
}
