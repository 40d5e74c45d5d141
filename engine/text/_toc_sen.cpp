// Sentence units: the length of a text's first sentence, and a document of only that sentence.
#include "text/_toc_sen.h"

#include "text/_toc_lst.h"
#include "text/filt_fun.h"
#include "text/hcct_fn.h"

namespace {

// Atoms a sentence unit keeps for its paragraph; a longer unit is measured
// again.
constexpr int kUnitAtoms = 32;

// Byte length of the first sentence unit, 0 when an atom cannot be measured.
// Its first cap atoms go to atoms, and *count tells how many there are, or
// -1 when they did not fit.
int unitLen(const char *text, int codeType, int mode, TocAtomRun *atoms, int cap, int *count)
{
    *count = 0;
    int hangulRuns = 0;
    int off = 0;
    TocAtomRun run = TocMeasureAtom(text, codeType);
    while (text[off]) {
        if (run.len <= 0)
            return 0;
        if (*count >= 0 && *count < cap)
            atoms[(*count)++] = run;
        else
            *count = -1;
        off += run.len;
        if (run.cls == HCCT_HNG)
            ++hangulRuns;
        // the next run, measured once: it also decides a full stop
        TocAtomRun next = text[off] ? TocMeasureAtom(text + off, codeType) : TocAtomRun{0, 0, 0};
        bool ends;
        switch (run.cls) {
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
                   (!text[off] || (next.cls != HCCT_HNG && next.cls != HCCT_ENG &&
                                   next.cls != HCCT_HNJ && next.cls != HCCT_NUM));
            break;
        case HCCT_EOF:
            ends = mode != 0;
            break;
        default:
            ends = false;
        }
        if (ends)
            return off;
        run = next;
    }
    return off;
}

} // namespace

int GetHGTocSenUnitInfo(const char *text, int *len, int codeType, int mode)
{
    if (!text || !len)
        return 0;
    *len = 0;
    if (!*text)
        return 0;
    int count;
    *len = unitLen(text, codeType, mode, nullptr, 0, &count);
    return *len > 0 ? 1 : 0;
}

HGTocDoc *TransHGTocDocBf_SenUnit(const char *text, int basePos, int codeType)
{
    if (!text || !*text)
        return nullptr;
    // under code type 1 the unit's atoms are its paragraph's atoms
    TocAtomRun atoms[kUnitAtoms];
    int count;
    int len = unitLen(text, codeType, 1, atoms, codeType == 1 ? kUnitAtoms : 0, &count);
    if (len < 1 || !TocPosFits(basePos, len))
        return nullptr;
    HGTocDoc *doc = CreateHGTocDoc();
    if (!doc)
        return nullptr;
    doc->Style = 3;
    doc->Pos = basePos;
    doc->Data = TocCopyBytes(text, len);
    HGTocPara *para = doc->Data ? CreateHGTocPara() : nullptr;
    if (para && !TocSetParaData(para, text, len, count > 0 ? atoms : nullptr))
        FreeHGTocPara(&para);
    if (!para) {
        FreeHGTocDoc(&doc);
        return nullptr;
    }
    para->Pos = basePos;
    para->Origin = doc;
    InsertHGTocDocChild(doc, para, -1);
    int words = EvalHGTocDocWordNum(doc);
    int atomNum = EvalHGTocDocAtomNum(doc);
    if (words <= 0 || atomNum <= 0)
        FreeHGTocDoc(&doc);
    return doc;
}
