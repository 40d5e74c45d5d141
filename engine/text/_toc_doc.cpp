#include "text/_toc_doc.h"

#include <cstdio>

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

} // namespace

HGTocDoc *CreateHGTocDoc()
{
    HGTocDoc *doc = static_cast<HGTocDoc *>(HGMemAlloc(sizeof(HGTocDoc)));
    if (doc)
        InitHGTocDoc(doc);
    return doc;
}

int InitHGTocDoc(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    HGMemSet(doc, 0, sizeof(HGTocDoc));
    doc->Pos = -1;
    doc->Style = 1;
    doc->CustSt = -1;
    InitHGUic(&doc->Uic);
    return 1;
}

int FreeHGTocDoc(HGTocDoc **doc)
{
    if (!doc)
        return 0;
    if (*doc) {
        FreeHGTocDocPara(*doc);
        FreeHGTocDocCus(*doc);
        HGMemFree((*doc)->Data);
        FreeHGTocSig(&(*doc)->Sig);
        HGMemFree(*doc);
        *doc = nullptr;
    }
    return 1;
}

int ResetHGTocDoc(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    FreeHGTocDocPara(doc);
    FreeHGTocDocCus(doc);
    HGMemFree(doc->Data);
    FreeHGTocSig(&doc->Sig);
    return InitHGTocDoc(doc);
}

int FreeHGTocDocPara(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    for (HGTocPara *p = doc->ChildHead; p;) {
        HGTocPara *next = p->Next;
        FreeHGTocPara(&p);
        p = next;
    }
    doc->ChildHead = nullptr;
    doc->ChildTail = nullptr;
    doc->ChildNum = 0;
    return 1;
}

HGTocDoc *TransHGTocDocBf(const char *text, int basePos)
{
    if (!text || !*text)
        return nullptr;
    HGTocDoc *doc = CreateHGTocDoc();
    if (!doc)
        return nullptr;
    doc->Style = 3;
    doc->CustSt = -1;
    doc->Pos = basePos;
    int length = HGStrLen(text);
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
    if (!doc)
        return 0;
    bool failed;
    char *copy = TocCopyText(text, &failed);
    if (failed)
        return 0;
    HGMemFree(doc->Data); // text may be the old Data: copied first
    doc->Data = copy;
    return 1;
}

int GetHGTocDocData(HGTocDoc *doc, char *buf)
{
    if (!doc || !buf)
        return 0;
    TocCopyBounded(buf, doc->Data, doc->Len);
    return 1;
}

char *DragHGTocDocData(HGTocDoc *doc)
{
    return doc ? doc->Data : nullptr;
}

int SetHGTocDocLen(HGTocDoc *doc, int len)
{
    if (!doc)
        return 0;
    doc->Len = len < 1 ? 0 : len;
    printLen(doc);
    return 1;
}

int GetHGTocDocLen(HGTocDoc *doc)
{
    return doc && doc->Len > 0 ? doc->Len : 0;
}

int CalcHGTocDocLen(HGTocDoc *doc, int n, int flag)
{
    if (!doc)
        return 0;
    int len = flag == 1 ? doc->Len + n : doc->Len - n;
    doc->Len = len > 0 ? len : 0;
    printLen(doc);
    return doc->Len;
}

int EvalHGTocDocLen(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    int len = 0;
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next)
        len += p->Len > 0 ? p->Len : 0;
    return SetHGTocDocLen(doc, len);
}

int SetHGTocDocPos(HGTocDoc *doc, int pos)
{
    if (!doc)
        return 0;
    doc->Pos = pos < -1 ? -1 : pos;
    return 1;
}

int GetHGTocDocPos(HGTocDoc *doc)
{
    if (!doc)
        return -1;
    return doc->Pos < -1 ? -1 : doc->Pos;
}

int SetHGTocDocStyle(HGTocDoc *doc, int style)
{
    if (!doc)
        return 0;
    doc->Style = style;
    return 1;
}

int GetHGTocDocStyle(HGTocDoc *doc)
{
    return doc ? doc->Style : 1;
}

int SetHGTocDocCustSt(HGTocDoc *doc, int st)
{
    if (!doc)
        return 0;
    doc->CustSt = st;
    return 1;
}

int GetHGTocDocCustSt(HGTocDoc *doc)
{
    return doc ? doc->CustSt : -1;
}

int SetHGTocDocChildNum(HGTocDoc *doc, int num)
{
    if (!doc)
        return 0;
    doc->ChildNum = num < 1 ? 0 : num;
    return 1;
}

int GetHGTocDocChildNum(HGTocDoc *doc)
{
    return doc && doc->ChildNum > 0 ? doc->ChildNum : 0;
}

int CalcHGTocDocChildNum(HGTocDoc *doc, int flag)
{
    if (!doc)
        return 0;
    int n = doc->ChildNum + (flag == 1 ? 1 : -1);
    doc->ChildNum = n > 0 ? n : 0;
    return doc->ChildNum;
}

int EvalHGTocDocChildNum(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    int n = 0;
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next)
        ++n;
    doc->ChildNum = n;
    return n;
}

int SetHGTocDocAtomNum(HGTocDoc *doc, int num)
{
    if (!doc)
        return 0;
    doc->AtomNum = num < 1 ? 0 : num;
    return 1;
}

int GetHGTocDocAtomNum(HGTocDoc *doc)
{
    return doc && doc->AtomNum > 0 ? doc->AtomNum : 0;
}

int CalcHGTocDocAtomNum(HGTocDoc *doc, int n, int flag)
{
    if (!doc)
        return 0;
    int num = flag == 1 ? doc->AtomNum + n : doc->AtomNum - n;
    doc->AtomNum = num > 0 ? num : 0;
    return doc->AtomNum;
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
    if (!doc)
        return 0;
    doc->WordNum = num < 1 ? 0 : num;
    return 1;
}

int GetHGTocDocWordNum(HGTocDoc *doc)
{
    return doc && doc->WordNum > 0 ? doc->WordNum : 0;
}

int CalcHGTocDocWordNum(HGTocDoc *doc, int n, int flag)
{
    if (!doc)
        return 0;
    int num = flag == 1 ? doc->WordNum + n : doc->WordNum - n;
    doc->WordNum = num > 0 ? num : 0;
    return doc->WordNum;
}

int EvalHGTocDocWordNum(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    int n = 0;
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next)
        n += p->ChildNum > 0 ? p->ChildNum : 0;
    doc->WordNum = n;
    return n;
}

HGTocPara *GetHGTocDocChildHead(HGTocDoc *doc)
{
    return doc ? doc->ChildHead : nullptr;
}

HGTocPara *GetHGTocDocChildTail(HGTocDoc *doc)
{
    return doc ? doc->ChildTail : nullptr;
}

HGTocSig *MakeHGTocDocSig(HGTocDoc *doc)
{
    if (!doc)
        return nullptr;
    void *owner = doc;
    HGTocSig *sig = MakeHGTocSig(&owner);
    if (!sig)
        return nullptr;
    FreeHGTocSig(&doc->Sig);
    doc->Sig = sig;
    return sig;
}

int SetHGTocDocSig(HGTocDoc *doc, HGTocSig **sig)
{
    if (!doc || !sig)
        return 0;
    if (doc->Sig != *sig)
        FreeHGTocSig(&doc->Sig);
    doc->Sig = *sig;
    if (doc->Sig)
        doc->Sig->Origin = doc;
    return 1;
}

HGTocSig *GetHGTocDocSig(HGTocDoc *doc)
{
    return doc ? doc->Sig : nullptr;
}

int FreeHGTocDocSig(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    return FreeHGTocSig(&doc->Sig);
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
    HGTocPara *victim = TocListVictim(doc->ChildHead, doc->ChildTail, doc->ChildNum, index);
    if (!victim)
        return 0;
    TocListUnlink(doc->ChildHead, doc->ChildTail, victim);
    CalcHGTocDocChildNum(doc, 0);
    CalcHGTocDocLen(doc, victim->Len, 0);
    PrintHGUicWord(&doc->Uic, victim->Data);
    FreeHGTocPara(&victim);
    return 1;
}

int ChangeHGTocDocPara(HGTocDoc *doc, HGTocPara *para, int index)
{
    if (!doc || !para)
        return 0;
    // changing a paragraph for itself leaves the document as it is
    if (TocListVictim(doc->ChildHead, doc->ChildTail, doc->ChildNum, index) == para)
        return 1;
    if (!DeleteHGTocDocChild(doc, index))
        return 0;
    return InsertHGTocDocChild(doc, para, index);
}
