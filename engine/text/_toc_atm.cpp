#include "text/_toc_atm.h"

#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "text/_toc_doc.h"
#include "text/_toc_dwd.h"
#include "text/_toc_lst.h"
#include "text/_toc_par.h"
#include "text/_toc_wrd.h"
#include "text/filt_fun.h"
#include "text/hcct_fn.h"

HGTocAtom *CreateHGTocAtom()
{
    HGTocAtom *atom = static_cast<HGTocAtom *>(HGMemAlloc(sizeof(HGTocAtom)));
    if (atom)
        InitHGTocAtom(atom);
    return atom;
}

int InitHGTocAtom(HGTocAtom *atom)
{
    if (!atom)
        return 0;
    HGMemSet(atom, 0, sizeof(HGTocAtom));
    atom->Pos = -1;
    atom->CustSt = -1;
    return 1;
}

HGTocAtom *MakeHGTocAtom(const char *text)
{
    if (!text)
        return nullptr;
    HGTocAtom *atom = CreateHGTocAtom();
    if (atom && !SetHGTocAtomData(atom, text))
        FreeHGTocAtom(&atom);
    return atom;
}

int FreeHGTocAtom(HGTocAtom **atom)
{
    if (!atom)
        return 0;
    if (*atom) {
        HGMemFree((*atom)->Data);
        FreeHGTocSig(&(*atom)->Sig);
        HGMemFree(*atom);
        *atom = nullptr;
    }
    return 1;
}

int ResetHGTocAtom(HGTocAtom *atom)
{
    if (!atom)
        return 0;
    HGMemFree(atom->Data);
    FreeHGTocSig(&atom->Sig);
    return InitHGTocAtom(atom);
}

int SetHGTocAtomData(HGTocAtom *atom, const char *text)
{
    if (!atom)
        return 0;
    bool failed;
    char *copy = TocCopyText(text, &failed);
    if (failed)
        return 0;
    HGMemFree(atom->Data); // text may be the old Data: copied first
    atom->Data = copy;
    return CalcHGTocAtom(atom);
}

int CalcHGTocAtom(HGTocAtom *atom)
{
    if (!atom)
        return 0;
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
    atom->Style = run == atom->Len ? cls : HCCT_HYB;
    return 1;
}

int GetHGTocAtomData(HGTocAtom *atom, char *buf)
{
    if (!atom || !buf)
        return 0;
    TocCopyBounded(buf, atom->Data, atom->Len);
    return 1;
}

char *DragHGTocAtomData(HGTocAtom *atom)
{
    return atom ? atom->Data : nullptr;
}

int PushHGTocAtomData(HGTocAtom *atom, char **out)
{
    if (!atom || !out)
        return 0;
    bool failed;
    char *copy = TocCopyText(atom->Data, &failed);
    HGMemFree(*out);
    *out = copy;
    return failed ? 0 : 1;
}

int PushHGTocAtomWordData(HGTocAtom *atom, char **out)
{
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
    if (!atom)
        return 0;
    atom->ID = id < 1 ? 0 : id;
    return 1;
}

int GetHGTocAtomID(HGTocAtom *atom)
{
    return atom ? atom->ID : 0;
}

int SetHGTocAtomLen(HGTocAtom *atom, int len)
{
    if (!atom)
        return 0;
    atom->Len = len < 1 ? 0 : len;
    return 1;
}

int GetHGTocAtomLen(HGTocAtom *atom)
{
    return atom && atom->Len > 0 ? atom->Len : 0;
}

int SetHGTocAtomCharNum(HGTocAtom *atom, int num)
{
    if (!atom)
        return 0;
    atom->CharNum = num < 1 ? 0 : num;
    return 1;
}

int GetHGTocAtomCharNum(HGTocAtom *atom)
{
    return atom && atom->CharNum > 0 ? atom->CharNum : 0;
}

int SetHGTocAtomPos(HGTocAtom *atom, int pos)
{
    if (!atom)
        return 0;
    atom->Pos = pos < -1 ? -1 : pos;
    return 1;
}

int GetHGTocAtomPos(HGTocAtom *atom)
{
    if (!atom)
        return -1;
    return atom->Pos < -1 ? -1 : atom->Pos;
}

int SetHGTocAtomStyle(HGTocAtom *atom, int style)
{
    if (!atom)
        return 0;
    atom->Style = style;
    return 1;
}

int GetHGTocAtomStyle(HGTocAtom *atom)
{
    return atom ? atom->Style : 0;
}

int SetHGTocAtomCustSt(HGTocAtom *atom, int st)
{
    if (!atom)
        return 0;
    atom->CustSt = st;
    return 1;
}

int GetHGTocAtomCustSt(HGTocAtom *atom)
{
    return atom ? atom->CustSt : -1;
}

int SetHGTocAtomOrigin(HGTocAtom *atom, HGTocWord **owner)
{
    if (!atom || !owner)
        return 0;
    atom->Origin = *owner;
    return 1;
}

HGTocWord *GetHGTocAtomOrigin(HGTocAtom *atom)
{
    return atom ? atom->Origin : nullptr;
}

HGTocAtom *GetHGTocAtomPrev(HGTocAtom *atom)
{
    return atom ? atom->Prev : nullptr;
}

HGTocAtom *GetHGTocAtomNext(HGTocAtom *atom)
{
    return atom ? atom->Next : nullptr;
}

HGTocSig *GetHGTocAtomSig(HGTocAtom *atom)
{
    return atom ? atom->Sig : nullptr;
}

HGTocSig *MakeHGTocAtomSig(HGTocAtom *atom)
{
    if (!atom)
        return nullptr;
    void *owner = atom;
    HGTocSig *sig = MakeHGTocSig(&owner);
    if (!sig)
        return nullptr;
    FreeHGTocSig(&atom->Sig);
    atom->Sig = sig;
    return sig;
}

int SetHGTocAtomSig(HGTocAtom *atom, HGTocSig **sig)
{
    if (!atom || !sig)
        return 0;
    if (atom->Sig != *sig)
        FreeHGTocSig(&atom->Sig);
    atom->Sig = *sig;
    if (atom->Sig)
        atom->Sig->Origin = atom;
    return 1;
}

int FreeHGTocAtomSig(HGTocAtom *atom)
{
    if (!atom)
        return 0;
    return FreeHGTocSig(&atom->Sig);
}

HGTocPara *GetHGTocAtomPara(HGTocAtom *atom)
{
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
    int pos = atom->Pos;
    HGTocWord *word = atom->Origin;
    if (!word)
        return pos;
    // an unset (-1) word or paragraph position adds nothing
    if (word->Pos > 0)
        pos += word->Pos;
    if (word->Origin && word->Origin->Pos > 0)
        pos += word->Origin->Pos;
    return pos;
}

int GetHGTocAtomAbsID(HGTocAtom *atom)
{
    if (!atom || !atom->Origin)
        return 0;
    HGTocWord *word = atom->Origin;
    HGTocPara *para = word->Origin;
    HGTocAtom *p;
    if (para && para->Origin)
        p = GetHGTocDocHeadAtom(para->Origin);
    else if (para)
        p = GetHGTocParaHeadAtom(para);
    else
        p = word->ChildHead;
    for (int id = 1; p; ++id, p = GetHGTocDocNextAtom(p))
        if (p == atom)
            return id;
    return 0;
}
