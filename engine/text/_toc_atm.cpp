// Tokenizer atoms: made from text, their fields, the texts of their word and paragraph.
#include "text/_toc_atm.h"

#include "kit/hgk_field.h"
#include "kit/hgk_str.h"
#include "text/_toc_doc.h"
#include "text/_toc_dwd.h"
#include "text/_toc_lst.h"
#include "text/_toc_par.h"
#include "text/_toc_wrd.h"
#include "text/filt_fun.h"
#include "text/hcct_fn.h"

// Holds the leaves of the tokenizer tree. SetHGTocAtomData stores a text and CalcHGTocAtom derives
// byte length, character count and class from it; the single-field setters change one value and
// leave the others as they are. From an atom, Origin leads to its word, and from there to the
// paragraph and the document. The relatives, the absolute position and the rank are found by
// climbing that chain, so they depend on links which the owners set.
HGTocAtom *CreateHGTocAtom()
{
    return TocCreate(InitHGTocAtom);
}

int InitHGTocAtom(HGTocAtom *atom)
{
    return TocInit(atom, 0);
}

HGTocAtom *MakeHGTocAtom(const char *text)
{
    return TocMake(text, CreateHGTocAtom, SetHGTocAtomData, FreeHGTocAtom);
}

int FreeHGTocAtom(HGTocAtom **atom)
{
    return TocFree<HGTocAtom>(atom, nullptr); // an atom has no children
}

int ResetHGTocAtom(HGTocAtom *atom)
{
    return TocReset<HGTocAtom>(atom, nullptr, InitHGTocAtom);
}

int SetHGTocAtomData(HGTocAtom *atom, const char *text)
{
    // A failed store ends here, so the derived fields are made anew only for a text that was
    // really stored.
    if (!atom || !TocStoreText(atom, text))
        return 0;
    return CalcHGTocAtom(atom);
}

int CalcHGTocAtom(HGTocAtom *atom)
{
    if (!atom)
        return 0;
    // Without text the caller's state is unset too; with a text, CustSt keeps its value.
    if (!atom->Data) {
        atom->CharNum = 0;
        atom->Len = 0;
        atom->Style = 0;
        atom->CustSt = -1;
        return 1;
    }
    atom->CharNum = HGCharLen(atom->Data, 1);
    atom->Len = HGStrLen(atom->Data);
    int cls;
    int run = HGGetFirstAtomState(atom->Data, 1, &cls, 1);
    // The class counts only when the first run covers the whole text: a run of 3 bytes in a text
    // of 5 gives HCCT_HYB. The assignment replaces all of Style, custom bits 16-31 included, so a
    // custom style must be set after this call.
    atom->Style = run == atom->Len ? cls : HCCT_HYB;
    return 1;
}

int GetHGTocAtomData(HGTocAtom *atom, char *buf)
{
    return TocGetData(atom, buf);
}

HG_PLAIN_GET(char *, DragHGTocAtomData, HGTocAtom, Data, nullptr)

int PushHGTocAtomData(HGTocAtom *atom, char **out)
{
    return atom && out ? TocPushText(atom->Data, out) : 0;
}

int PushHGTocAtomWordData(HGTocAtom *atom, char **out)
{
    // A custom token has no word, so it gets 0 here and *out stays as it was.
    if (!atom || !out || !atom->Origin)
        return 0;
    return PushHGTocWordData(atom->Origin, out);
}

int PushHGTocAtomParaData(HGTocAtom *atom, char **out)
{
    if (!atom || !out)
        return 0;
    HGTocPara *para = GetHGTocAtomPara(atom);
    if (!para)
        return 0;
    return PushHGTocParaData(para, out);
}

int SetHGTocAtomID(HGTocAtom *atom, int id)
{
    return atom ? TocSet(atom->ID, TocCount(id)) : 0;
}

HG_PLAIN_GET(int, GetHGTocAtomID, HGTocAtom, ID, 0)

int SetHGTocAtomLen(HGTocAtom *atom, int len)
{
    return atom ? TocSet(atom->Len, TocCount(len)) : 0;
}

int GetHGTocAtomLen(HGTocAtom *atom)
{
    return atom ? TocCount(atom->Len) : 0;
}

int SetHGTocAtomCharNum(HGTocAtom *atom, int num)
{
    return atom ? TocSet(atom->CharNum, TocCount(num)) : 0;
}

int GetHGTocAtomCharNum(HGTocAtom *atom)
{
    return atom ? TocCount(atom->CharNum) : 0;
}

int SetHGTocAtomPos(HGTocAtom *atom, int pos)
{
    return atom ? TocSet(atom->Pos, TocPos(pos)) : 0;
}

int GetHGTocAtomPos(HGTocAtom *atom)
{
    return atom ? TocPos(atom->Pos) : -1;
}

HG_PLAIN_SET(SetHGTocAtomStyle, HGTocAtom, int, Style)
HG_PLAIN_GET(int, GetHGTocAtomStyle, HGTocAtom, Style, 0)
HG_PLAIN_SET(SetHGTocAtomCustSt, HGTocAtom, int, CustSt)
HG_PLAIN_GET(int, GetHGTocAtomCustSt, HGTocAtom, CustSt, -1)

int SetHGTocAtomOrigin(HGTocAtom *atom, HGTocWord **owner)
{
    // owner is the address of a word pointer: a NULL *owner clears the link, a NULL owner changes
    // nothing. The word's list of atoms is not touched.
    return atom && owner ? TocSet(atom->Origin, *owner) : 0;
}

HG_PLAIN_GET(HGTocWord *, GetHGTocAtomOrigin, HGTocAtom, Origin, nullptr)
HG_PLAIN_GET(HGTocAtom *, GetHGTocAtomPrev, HGTocAtom, Prev, nullptr)
HG_PLAIN_GET(HGTocAtom *, GetHGTocAtomNext, HGTocAtom, Next, nullptr)
HG_PLAIN_GET(HGTocSig *, GetHGTocAtomSig, HGTocAtom, Sig, nullptr)

HGTocSig *MakeHGTocAtomSig(HGTocAtom *atom)
{
    return TocMakeSig(atom);
}

int SetHGTocAtomSig(HGTocAtom *atom, HGTocSig **sig)
{
    return TocSetSig(atom, sig);
}

int FreeHGTocAtomSig(HGTocAtom *atom)
{
    return atom ? FreeHGTocSig(&atom->Sig) : 0;
}

HGTocPara *GetHGTocAtomPara(HGTocAtom *atom)
{
    // A custom token answers NULL here and in GetHGTocAtomRoot, as its Origin is NULL; its
    // document is reached through GetHGTocDocCusOrigin.
    return atom && atom->Origin ? atom->Origin->Origin : nullptr;
}

HGTocDoc *GetHGTocAtomRoot(HGTocAtom *atom)
{
    HGTocPara *para = GetHGTocAtomPara(atom);
    return para ? para->Origin : nullptr;
}

int GetHGTocAtomWordID(HGTocAtom *atom)
{
    return atom && atom->Origin ? atom->Origin->ID : 0;
}

int GetHGTocAtomParaID(HGTocAtom *atom)
{
    HGTocPara *para = GetHGTocAtomPara(atom);
    return para ? para->ID : 0;
}

HGTocAtom *GetHGTocAtomWordBreak(HGTocAtom *atom)
{
    return atom && atom->Origin ? atom->Origin->ChildTail : nullptr;
}

HGTocAtom *GetHGTocAtomParaBreak(HGTocAtom *atom)
{
    HGTocPara *para = GetHGTocAtomPara(atom);
    return para ? GetHGTocParaTailAtom(para) : nullptr;
}

HGTocAtom *GetHGTocAtomDocBreak(HGTocAtom *atom)
{
    HGTocDoc *doc = GetHGTocAtomRoot(atom);
    return doc ? GetHGTocDocTailAtom(doc) : nullptr;
}

int GetHGTocAtomAbsPos(HGTocAtom *atom)
{
    if (!atom || atom->Pos < 0)
        return -1;
    // Summed in 64 bits, since three int offsets can pass INT_MAX. Paragraph 100, word 12 and atom
    // 3 give 115. The document's Pos is not added, because ImportHGTocDocBf already counts
    // paragraph positions from the base position.
    long long pos = atom->Pos;
    HGTocWord *word = atom->Origin;
    if (!word)
        return atom->Pos;
    // an unset (-1) word or paragraph position adds nothing
    if (word->Pos > 0)
        pos += word->Pos;
    if (word->Origin && word->Origin->Pos > 0)
        pos += word->Origin->Pos;
    return TocAbsPos(pos);
}

int GetHGTocAtomAbsID(HGTocAtom *atom)
{
    if (!atom || !atom->Origin)
        return 0;
    HGTocWord *word = atom->Origin;
    HGTocPara *para = word->Origin;
    HGTocAtom *p;
    // The count starts at the first atom of the highest node that can be reached: the document,
    // else the paragraph, else the word.
    if (para && para->Origin)
        p = GetHGTocDocHeadAtom(para->Origin);
    else if (para)
        p = GetHGTocParaHeadAtom(para);
    else
        p = word->ChildHead;
    // With two atoms in the first word, the first atom of the second word has rank 3. The walk
    // starts afresh on each call, so asking for every atom of a long document takes quadratic
    // time.
    for (int id = 1; p; ++id, p = GetHGTocDocNextAtom(p))
        if (p == atom)
            return id;
    return 0;
}
