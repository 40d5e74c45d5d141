// Tokenizer documents: a text split into paragraphs, their counts, positions and annotation.
#include "text/_toc_doc.h"

#include <cstdio>

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "text/_toc_cus.h"
#include "text/_toc_lst.h"
#include "text/filt_fun.h"

namespace {

// The new length as a progress line; formatted only when the output context
// can print at all.
void printLen(HGTocDoc *doc)
{
    if (GetHGUicEnv(&doc->Uic) == 0)
        return;
    char line[24];
    std::snprintf(line, sizeof line, "%ld", static_cast<long>(doc->Len));
    PrintHGUicDisplay(&doc->Uic, line);
}

// Both lists a document owns.
int freeLists(HGTocDoc *doc)
{
    FreeHGTocDocPara(doc);
    return FreeHGTocDocCus(doc);
}

} // namespace

HGTocDoc *CreateHGTocDoc()
{
    return TocCreate(InitHGTocDoc);
}

int InitHGTocDoc(HGTocDoc *doc)
{
    if (!TocInit(doc, 1))
        return 0;
    InitHGUic(&doc->Uic);
    return 1;
}

int FreeHGTocDoc(HGTocDoc **doc)
{
    return TocFree(doc, freeLists);
}

int ResetHGTocDoc(HGTocDoc *doc)
{
    return TocReset(doc, freeLists, InitHGTocDoc);
}

int FreeHGTocDocPara(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    return TocListFree(doc->ChildHead, doc->ChildTail, doc->ChildNum, FreeHGTocPara);
}

HGTocDoc *TransHGTocDocBf(const char *text, int basePos)
{
    if (!text || !*text)
        return nullptr;
    int length = HGStrLen(text);
    if (!TocPosFits(basePos, length))
        return nullptr;
    HGTocDoc *doc = CreateHGTocDoc();
    if (!doc)
        return nullptr;
    doc->Style = 3;
    doc->CustSt = -1;
    doc->Pos = basePos;
    char *line = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(length) + 1));
    bool ok = line != nullptr;
    for (int off = 0; ok && off < length;) {
        int lineLen, brkClass, brkLen;
        HGGetOneParaLen(text + off, &lineLen, &brkClass, &brkLen);
        // a last line without a line end counts one byte past the text
        int n = lineLen + brkLen;
        int copyLen = n < length - off ? n : length - off;
        HGMemCpy(line, text + off, static_cast<size_t>(copyLen));
        line[copyLen] = 0;
        HGTocPara *para = MakeHGTocPara(line);
        if (!para) {
            ok = false;
            break;
        }
        para->Pos = basePos + off;
        para->Origin = doc;
        InsertHGTocDocChild(doc, para, -1);
        off += n;
    }
    HGMemFree(line);
    if (ok) {
        int words = EvalHGTocDocWordNum(doc);
        int atoms = EvalHGTocDocAtomNum(doc);
        ok = words > 0 && atoms > 0;
    }
    if (!ok)
        FreeHGTocDoc(&doc);
    return doc;
}

int SetHGTocDocData(HGTocDoc *doc, const char *text)
{
    return doc ? TocStoreText(doc, text) : 0;
}

int GetHGTocDocData(HGTocDoc *doc, char *buf)
{
    return TocGetData(doc, buf);
}

HG_PLAIN_GET(char *, DragHGTocDocData, HGTocDoc, Data, nullptr)

int SetHGTocDocLen(HGTocDoc *doc, int len)
{
    if (!doc)
        return 0;
    doc->Len = TocCount(len);
    printLen(doc);
    return 1;
}

int GetHGTocDocLen(HGTocDoc *doc)
{
    return doc ? TocCount(doc->Len) : 0;
}

int CalcHGTocDocLen(HGTocDoc *doc, int n, int flag)
{
    if (!doc)
        return 0;
    TocCalc(doc->Len, n, flag);
    printLen(doc);
    return doc->Len;
}

int EvalHGTocDocLen(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    return SetHGTocDocLen(doc, TocListSum(doc->ChildHead, &HGTocPara::Len));
}

int SetHGTocDocPos(HGTocDoc *doc, int pos)
{
    return doc ? TocSet(doc->Pos, TocPos(pos)) : 0;
}

int GetHGTocDocPos(HGTocDoc *doc)
{
    return doc ? TocPos(doc->Pos) : -1;
}

HG_PLAIN_SET(SetHGTocDocStyle, HGTocDoc, int, Style)
HG_PLAIN_GET(int, GetHGTocDocStyle, HGTocDoc, Style, 1)
HG_PLAIN_SET(SetHGTocDocCustSt, HGTocDoc, int, CustSt)
HG_PLAIN_GET(int, GetHGTocDocCustSt, HGTocDoc, CustSt, -1)

int SetHGTocDocChildNum(HGTocDoc *doc, int num)
{
    return doc ? TocSet(doc->ChildNum, TocCount(num)) : 0;
}

int GetHGTocDocChildNum(HGTocDoc *doc)
{
    return doc ? TocCount(doc->ChildNum) : 0;
}

int CalcHGTocDocChildNum(HGTocDoc *doc, int flag)
{
    return doc ? TocCalc(doc->ChildNum, 1, flag) : 0;
}

int EvalHGTocDocChildNum(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    doc->ChildNum = TocListCount(doc->ChildHead);
    return doc->ChildNum;
}

int SetHGTocDocAtomNum(HGTocDoc *doc, int num)
{
    return doc ? TocSet(doc->AtomNum, TocCount(num)) : 0;
}

int GetHGTocDocAtomNum(HGTocDoc *doc)
{
    return doc ? TocCount(doc->AtomNum) : 0;
}

int CalcHGTocDocAtomNum(HGTocDoc *doc, int n, int flag)
{
    return doc ? TocCalc(doc->AtomNum, n, flag) : 0;
}

int EvalHGTocDocAtomNum(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    int n = 0;
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next)
        n += EvalHGTocParaAtomNum(p);
    doc->AtomNum = n;
    return n;
}

int SetHGTocDocWordNum(HGTocDoc *doc, int num)
{
    return doc ? TocSet(doc->WordNum, TocCount(num)) : 0;
}

int GetHGTocDocWordNum(HGTocDoc *doc)
{
    return doc ? TocCount(doc->WordNum) : 0;
}

int CalcHGTocDocWordNum(HGTocDoc *doc, int n, int flag)
{
    return doc ? TocCalc(doc->WordNum, n, flag) : 0;
}

int EvalHGTocDocWordNum(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    doc->WordNum = TocListSum(doc->ChildHead, &HGTocPara::ChildNum);
    return doc->WordNum;
}

HG_PLAIN_GET(HGTocPara *, GetHGTocDocChildHead, HGTocDoc, ChildHead, nullptr)
HG_PLAIN_GET(HGTocPara *, GetHGTocDocChildTail, HGTocDoc, ChildTail, nullptr)

HGTocSig *MakeHGTocDocSig(HGTocDoc *doc)
{
    return TocMakeSig(doc);
}

int SetHGTocDocSig(HGTocDoc *doc, HGTocSig **sig)
{
    return TocSetSig(doc, sig);
}

HG_PLAIN_GET(HGTocSig *, GetHGTocDocSig, HGTocDoc, Sig, nullptr)

int FreeHGTocDocSig(HGTocDoc *doc)
{
    return doc ? FreeHGTocSig(&doc->Sig) : 0;
}

int InsertHGTocDocChild(HGTocDoc *doc, HGTocPara *para, int index)
{
    if (!doc || !para)
        return 0;
    TocListInsert(doc->ChildHead, doc->ChildTail, doc->ChildNum, para, index);
    CalcHGTocDocChildNum(doc, 1);
    CalcHGTocDocLen(doc, para->Len, 1);
    para->ID = doc->ChildNum;
    PrintHGUicWord(&doc->Uic, para->Data);
    return 1;
}

int DeleteHGTocDocChild(HGTocDoc *doc, int index)
{
    if (!doc)
        return 0;
    HGTocPara *para = TocListTake(doc->ChildHead, doc->ChildTail, doc->ChildNum, index);
    if (!para)
        return 0;
    CalcHGTocDocChildNum(doc, 0);
    CalcHGTocDocLen(doc, para->Len, 0);
    PrintHGUicWord(&doc->Uic, para->Data);
    FreeHGTocPara(&para);
    return 1;
}

int ChangeHGTocDocPara(HGTocDoc *doc, HGTocPara *para, int index)
{
    if (!doc || !para)
        return 0;
    // changing a paragraph for itself leaves the document as it is
    if (TocListVictim(doc->ChildHead, doc->ChildTail, doc->ChildNum, index) == para)
        return 1;
    return DeleteHGTocDocChild(doc, index) && InsertHGTocDocChild(doc, para, index) ? 1 : 0;
}
