// Tokenizer documents: a text or a file split into paragraphs, saved back, their counts, positions and annotation.
#include "text/_toc_doc.h"

#include <cstdio>

#include "kit/hgk_field.h"
#include "kit/hgk_fnfl.h"
#include "kit/hgk_io.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "kit/hgk_str.h"
#include "text/_toc_cus.h"
#include "text/_toc_lst.h"
#include "text/filt_bf.h"
#include "text/filt_fun.h"

namespace {

// The new length as a progress line; formatted only when the output context
// can print at all.
void printLen(HGTocDoc *doc)
{
    if (GetHGUicEnv(&doc->Uic) == 0)
        return;
    // 24 bytes hold the longest 64-bit value, 20 characters with its sign, and the terminator.
    char line[24];
    std::snprintf(line, sizeof line, "%ld", static_cast<long>(doc->Len));
    PrintHGUicDisplay(&doc->Uic, line);
}

// 파일로부터 만든 토큰이 아닙니다. 그래서 저장할 수 없습니다.
const char kNotFromFile[] = "\xc6\xc4\xc0\xcf\xb7\xce\xba\xce\xc5\xcd \xb8\xb8\xb5\xe7 "
                            "\xc5\xe4\xc5\xab\xc0\xcc \xbe\xc6\xb4\xd5\xb4\xcf\xb4\xd9. "
                            "\xb1\xd7\xb7\xa1\xbc\xad \xc0\xfa\xc0\xe5\xc7\xd2 \xbc\xf6 "
                            "\xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9.";

// The counts made anew; whether the document has a word and an atom.
bool hasWordsAndAtoms(HGTocDoc *doc)
{
    // Both counts are taken before the test, so that a document without words still gets its
    // AtomNum refreshed.
    int words = EvalHGTocDocWordNum(doc);
    int atoms = EvalHGTocDocAtomNum(doc);
    return words > 0 && atoms > 0;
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
    HGTocDoc *doc = CreateHGTocDoc();
    if (!doc)
        return nullptr;
    doc->Style = 3;
    doc->CustSt = -1;
    doc->Pos = basePos;
    // FreeHGTocDoc also drops the paragraphs appended before a failure and clears doc, so the
    // return below answers NULL.
    if (!ImportHGTocDocBf(doc, text, basePos) || !hasWordsAndAtoms(doc))
        FreeHGTocDoc(&doc);
    return doc;
}

int ImportHGTocDocBf(HGTocDoc *doc, const char *text, int basePos)
{
    if (!doc || !text || !*text)
        return 0;
    int length = HGStrLen(text);
    // Checked once before any paragraph is made, so basePos + off in the loop cannot overflow.
    if (!TocPosFits(basePos, length))
        return 0;
    // One buffer serves every line, as no line is longer than the text. Each line is copied
    // because MakeHGTocPara takes a terminated string and text is const.
    char *line = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(length) + 1));
    if (!line)
        return 0;
    bool ok = true;
    for (int off = 0; off < length;) {
        int lineLen, brkClass, brkLen;
        HGGetOneParaLen(text + off, &lineLen, &brkClass, &brkLen);
        // a last line without a line end counts one byte past the text
        int n = lineLen + brkLen;
        // In "ab\ncd" the first line takes 3 bytes. The second also counts 3, but only 2 remain,
        // so 2 are copied; off then becomes 6, past the length of 5, and the loop ends.
        int copyLen = n < length - off ? n : length - off;
        HGMemCpy(line, text + off, static_cast<size_t>(copyLen));
        line[copyLen] = 0;
        HGTocPara *para = MakeHGTocPara(line);
        if (!para) {
            ok = false;
            break;
        }
        para->Pos = basePos + off;
        // InsertHGTocDocChild does not set Origin, so the link is made here; without it
        // GetHGTocAtomRoot could not reach the document from an atom.
        para->Origin = doc;
        InsertHGTocDocChild(doc, para, -1);
        off += n;
    }
    HGMemFree(line);
    return ok ? 1 : 0;
}

HGTocDoc *MakeHGTocDoc(const char *path)
{
    // A document that could only be read in part is freed whole, and the caller gets NULL.
    HGTocDoc *doc = CreateHGTocDoc();
    if (doc && !RunHGTocDoc(doc, path))
        FreeHGTocDoc(&doc);
    return doc;
}

int RunHGTocDoc(HGTocDoc *doc, const char *path)
{
    // The path is kept as the document's Data, where SaveHGTocDoc finds it when it is called
    // without a path.
    if (!doc || !path || !SetHGTocDocData(doc, path))
        return 0;
    doc->Style = 2;
    doc->CustSt = -1;
    HGKFiltBf *r = OpenHGKFiltBf(path);
    if (!r)
        return 0;
    bool ok = true;
    // Each window is imported with the document's Len so far as its base, and inserting paragraphs
    // raises Len. In a document that was empty, a first window of 100 bytes puts the next one at
    // Pos 100. A failed step ends the loop, and the reader is still closed below.
    while (ok && !IsEOF_HGKFiltBf(r)) {
        ok = ReadHGKFiltBf(r) && TuneCRLF_HGKFiltBf(r);
        if (!ok)
            break;
        // a window without text steps one byte on (none comes, as the reader
        // reads a 0 byte as a blank)
        if (!*DragHGKFiltBf_Buff(r))
            ok = MoveHGKFiltBf_CurPos(r, 1, 1) >= 0;
        else
            ok = ImportHGTocDocBf(doc, DragHGKFiltBf_Buff(r), GetHGTocDocLen(doc)) != 0;
    }
    CloseHGKFiltBf(&r);
    return ok && hasWordsAndAtoms(doc) ? 1 : 0;
}

int SaveHGTocDoc(HGTocDoc *doc, const char *path)
{
    if (!doc)
        return 0;
    if (!path) {
        // Style 2 alone is not enough: the path itself must still be there to write to.
        if (doc->Style != 2 || !DragHGTocDocData(doc)) {
            HGMsgConBox(kNotFromFile, nullptr, 0);
            return 0;
        }
        path = DragHGTocDocData(doc);
    }
    HGFileReplace out;
    if (!HGFileReplaceOpen(&out, path))
        return 0;
    long long written = 0;
    char *text = nullptr;
    // Every push replaces the previous text, so the single free after the loop covers each way out
    // of it. An empty paragraph writes nothing; a missing text or a short write stops the loop.
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next) {
        if (!PushHGTocParaData(p, &text))
            break;
        int len = TocCount(p->Len);
        if (len > 0 && (!text || HGFileWrite(out.FD, text, len) != len))
            break;
        written += len;
        PrintHGUicWord(&doc->Uic, text);
    }
    HGMemFree(text);
    // No separate failure flag is needed, as a loop that stopped early leaves the sum short. With
    // paragraphs of 5 and 3 bytes and a failed second write, 5 is not 8 and the old file stays.
    // This relies on the document's Len being the sum of its paragraphs'.
    return HGFileReplaceClose(&out, written == GetHGTocDocLen(doc));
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
    // The answer is the new length, not a success flag, so 0 can mean a NULL document or a length
    // of 0.
    return doc->Len;
}

int EvalHGTocDocLen(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    // Unlike EvalHGTocDocWordNum and EvalHGTocDocAtomNum, this answers with the setter's 1 and not
    // with the value; read the length with GetHGTocDocLen.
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
    // Adds up the counts the paragraphs hold without walking their words, so each paragraph's
    // ChildNum must be current.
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
    // The list is changed with the old count, which is raised only afterwards. ChildNum and Len
    // follow the insert; AtomNum and WordNum do not, and need their Eval functions once the
    // changes are done. The paragraph's Pos and Origin are left to the caller.
    TocListInsert(doc->ChildHead, doc->ChildTail, doc->ChildNum, para, index);
    CalcHGTocDocChildNum(doc, 1);
    CalcHGTocDocLen(doc, para->Len, 1);
    // The new count serves as ID, which is the paragraph's place only at the end of the list;
    // RemakeHGTocDocParaID numbers them again.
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
    // Len and Data of the unlinked paragraph are still needed here, so it is freed last.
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
    // The old paragraph is freed before the new one is linked. If index finds none, the document
    // is unchanged and para still belongs to the caller.
    return DeleteHGTocDocChild(doc, index) && InsertHGTocDocChild(doc, para, index) ? 1 : 0;
}
