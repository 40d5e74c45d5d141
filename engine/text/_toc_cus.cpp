// Custom tokens: checked, made, styled and kept in the document's list.
#include "text/_toc_cus.h"

#include "kit/hgk_field.h"
#include "kit/hgk_str.h"
#include "text/_toc_lst.h"
#include "text/filt_fun.h"

// Keeps a document's list of custom tokens, which are atoms for texts that the tokenizer would
// split. MakeHGTocDocCus checks the text, builds the atom, marks it in the upper half of Style and
// appends it; from then on the document owns it. The list runs through the atoms' own Prev and
// Next, so an atom cannot be in a word and in this list at once.
int IsValidateHGTocDocCusData(const char *text)
{
    if (!text)
        return 0;
    int cls;
    int run = HGGetFirstAtomState(text, 1, &cls, 1);
    // A first run of 4 bytes in a text of 6 leaves a rest, so the answer is 1; a run of all 6
    // gives 0.
    return run < HGStrLen(text) ? 1 : 0;
}

int FindHGTocDocCus(HGTocDoc *doc, const char *text)
{
    if (!doc || !text)
        return 0;
    for (HGTocAtom *p = doc->CusHead; p; p = p->Next)
        if (HGStrCmp(p->Data, text) == 0)
            return 1;
    return 0;
}

int MakeHGTocDocCus(HGTocDoc *doc, const char *text, int custStyle)
{
    if (!doc || !text || !IsValidateHGTocDocCusData(text) || FindHGTocDocCus(doc, text))
        return 0;
    HGTocAtom *atom = MakeHGTocAtom(text);
    if (!atom)
        return 0;
    // This has to follow MakeHGTocAtom, whose class calculation overwrites the whole Style.
    SetHGTocDocCusStyle(atom, custStyle);
    // Until the insert succeeds the atom belongs to this function, which is why it is freed on
    // failure.
    if (!InsertHGTocDocCus(doc, atom, -1)) {
        FreeHGTocAtom(&atom);
        return 0;
    }
    return 1;
}

int SetHGTocDocCusStyle(HGTocAtom *atom, int custStyle)
{
    if (!atom)
        return 0;
    // Style 5 on class 2 gives 0x00050002. Earlier custom bits stay set: 1 and then 2 read back as
    // 3.
    unsigned int bits = static_cast<unsigned int>(custStyle) << 16;
    atom->Style = static_cast<int>(static_cast<unsigned int>(atom->Style) | bits);
    return 1;
}

int GetHGTocDocCusStyle(HGTocAtom *atom)
{
    // The shift is signed, so a custom style with bit 15 set reads back negative: 0x8000 gives
    // -32768.
    return atom ? atom->Style >> 16 : 0;
}

int IsHGTocDocCus(HGTocAtom *atom)
{
    return atom && (static_cast<unsigned int>(atom->Style) & 0xFFFF0000u) ? 1 : 0;
}

int InsertHGTocDocCus(HGTocDoc *doc, HGTocAtom *atom, int index)
{
    if (!doc || !atom)
        return 0;
    TocListInsert(doc->CusHead, doc->CusTail, doc->CusNum, atom, index);
    CalcHGTocDocCusNum(doc, 1);
    // The ID is the count after the insert, so the count is raised first. It equals the token's
    // place only when the token was appended.
    atom->ID = doc->CusNum;
    // a token belongs to the document, never to a word
    atom->Origin = nullptr;
    atom->CusOrigin = doc;
    return 1;
}

int DeleteHGTocDocCus(HGTocDoc *doc, int index)
{
    if (!doc)
        return 0;
    HGTocAtom *atom = TocListTake(doc->CusHead, doc->CusTail, doc->CusNum, index);
    if (!atom)
        return 0;
    CalcHGTocDocCusNum(doc, 0);
    FreeHGTocAtom(&atom);
    return 1;
}

int ChangeHGTocDocCus(HGTocDoc *doc, HGTocAtom *atom, int index)
{
    if (!doc || !atom)
        return 0;
    // changing a token for itself leaves the list as it is
    if (TocListVictim(doc->CusHead, doc->CusTail, doc->CusNum, index) == atom)
        return 1;
    // The old token is freed before the new one goes in. When there is none at index, nothing is
    // inserted and the atom stays with the caller.
    return DeleteHGTocDocCus(doc, index) && InsertHGTocDocCus(doc, atom, index) ? 1 : 0;
}

HGTocAtom *GetHGTocDocCus(HGTocDoc *doc, int index)
{
    if (!doc)
        return nullptr;
    return TocListAt(doc->CusHead, doc->CusTail, doc->CusNum, index);
}

HG_PLAIN_GET(HGTocAtom *, GetHGTocDocCusHead, HGTocDoc, CusHead, nullptr)
HG_PLAIN_GET(HGTocAtom *, GetHGTocDocCusTail, HGTocDoc, CusTail, nullptr)

int GetHGTocDocCusNum(HGTocDoc *doc)
{
    return doc ? TocCount(doc->CusNum) : 0;
}

int SetHGTocDocCusNum(HGTocDoc *doc, int num)
{
    return doc ? TocSet(doc->CusNum, TocCount(num)) : 0;
}

int CalcHGTocDocCusNum(HGTocDoc *doc, int flag)
{
    return doc ? TocCalc(doc->CusNum, 1, flag) : 0;
}

HG_PLAIN_GET(HGTocDoc *, GetHGTocDocCusOrigin, HGTocAtom, CusOrigin, nullptr)

int FreeHGTocDocCus(HGTocDoc *doc)
{
    if (!doc)
        return 0;
    return TocListFree(doc->CusHead, doc->CusTail, doc->CusNum, FreeHGTocAtom);
}
