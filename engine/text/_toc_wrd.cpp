// Tokenizer words: a word split into atoms, its fields, counts and positions.
#include "text/_toc_wrd.h"

#include "kit/hgk_field.h"
#include "kit/hgk_str.h"
#include "text/_toc_doc.h"
#include "text/_toc_dwd.h"
#include "text/_toc_lst.h"
#include "text/_toc_par.h"
#include "text/filt_fun.h"
#include "text/hcct_fn.h"

namespace {

inline bool sameClass(int a, int b)
{
    // Both classes are narrowed to a signed byte before comparing, so 200 and -56 count as the
    // same class.
    return static_cast<signed char>(a) == static_cast<signed char>(b);
}

HGTocAtom *nextAtom(HGTocAtom *atom)
{
    return atom->Next;
}

// Position of atom in the word's list (1-based), 0 when it is not there.
int rankOf(HGTocWord *word, HGTocAtom *atom)
{
    return TocListPlace(word->ChildHead, atom);
}

// Splits word->Data (n bytes) into atoms appended to the word.
int splitAtoms(HGTocWord *word, int n)
{
    const char *text = word->Data;
    for (int off = 0; off < n;) {
        TocAtomRun a = TocMeasureAtom(text + off, 1);
        // A length below 1 would leave off standing still and loop forever, so splitting ends here
        // with success; the caller judges the result by ChildNum.
        if (a.len < 1)
            break;
        // The last atom may claim more bytes than the word has, as when a two-byte character is
        // cut after its first byte. The split then fails and SetHGTocWordData frees the atoms
        // added so far.
        if (off + a.len > n)
            return 0;
        // Style is settled once, from the first atom: its class, and whether it alone fills all n
        // bytes.
        if (off == 0)
            word->Style = TocWordStyle(a.len == n, a.cls);
        if (!TocAddAtom(word, text + off, off, a.len, a.cls, a.chars))
            return 0;
        off += a.len;
    }
    return 1;
}

} // namespace

// Appends one atom holding its own copy of len bytes of text, which need not be terminated there.
// Position, class and character count come from the caller's measuring. On a failed allocation the
// word keeps its list and count as they were.
int TocAddAtom(HGTocWord *word, const char *text, int off, int len, int cls, int chars)
{
    HGTocAtom *atom = CreateHGTocAtom();
    if (!atom)
        return 0;
    atom->Data = TocCopyBytes(text, len);
    if (!atom->Data) {
        FreeHGTocAtom(&atom);
        return 0;
    }
    atom->Len = len;
    atom->CharNum = chars;
    atom->Style = cls;
    // Taken before the count goes up: with ChildNum 2 the new atom gets ID 3.
    atom->ID = word->ChildNum + 1;
    atom->Pos = off;
    atom->Origin = word;
    // An index below 1 appends. The list call handles the links only, so ChildNum is raised
    // separately afterwards.
    TocListInsert(word->ChildHead, word->ChildTail, word->ChildNum, atom, -1);
    ++word->ChildNum;
    return 1;
}

HGTocWord *CreateHGTocWord()
{
    return TocCreate(InitHGTocWord);
}

int InitHGTocWord(HGTocWord *word)
{
    return TocInit(word, 1); // Style 1: not yet computed
}

HGTocWord *MakeHGTocWord(const char *text)
{
    return TocMake(text, CreateHGTocWord, SetHGTocWordData, FreeHGTocWord);
}

int FreeHGTocWord(HGTocWord **word)
{
    return TocFree(word, FreeHGTocWordAtom);
}

int ResetHGTocWord(HGTocWord *word)
{
    return TocReset(word, FreeHGTocWordAtom, InitHGTocWord);
}

int FreeHGTocWordAtom(HGTocWord *word)
{
    if (!word)
        return 0;
    return TocListFree(word->ChildHead, word->ChildTail, word->ChildNum, FreeHGTocAtom);
}

int FreeHGTocWordData(HGTocWord *word)
{
    return TocFreeData(word);
}

HGTocWord *TransHGTocWordBf(const char *text)
{
    HGTocWord *word = MakeHGTocWord(text);
    // Style 5 has to be written last, because storing and splitting the text sets Style itself and
    // would replace an earlier 5.
    if (word)
        word->Style = 5;
    return word;
}

// Replaces the text and rebuilds the atoms from it. Null text is a valid way to empty the word and
// can answer 1, while an empty string answers 0 because it yields no atom.
int SetHGTocWordData(HGTocWord *word, const char *text)
{
    if (!word)
        return 0;
    int n = HGStrLen(text);
    int stored = TocRetext(word, text, n, FreeHGTocWordAtom);
    // Both states are reset before the result of storing is looked at, so a failed call also
    // leaves the word marked as not computed.
    word->Style = 1;
    word->CustSt = -1;
    if (!stored)
        return 0;
    if (!text)
        return 1;
    if (n < 1)
        return 0;
    word->Len = n;
    // A failed split drops the partial atom list, but the new Data and Len stay in the word.
    if (!splitAtoms(word, n)) {
        FreeHGTocWordAtom(word);
        return 0;
    }
    // splitAtoms also reports success when the very first measure was below 1, so the count
    // decides whether the word really has an atom.
    return word->ChildNum > 0 ? 1 : 0;
}

int GetHGTocWordData(HGTocWord *word, char *buf)
{
    return TocGetData(word, buf);
}

HG_PLAIN_GET(char *, DragHGTocWordData, HGTocWord, Data, nullptr)

int PushHGTocWordData(HGTocWord *word, char **out)
{
    return word && out ? TocPushText(word->Data, out) : 0;
}

int SetHGTocWordID(HGTocWord *word, int id)
{
    return word ? TocSet(word->ID, TocCount(id)) : 0;
}

int GetHGTocWordID(HGTocWord *word)
{
    return word ? TocCount(word->ID) : 0;
}

int SetHGTocWordLen(HGTocWord *word, int len)
{
    return word ? TocSet(word->Len, TocCount(len)) : 0;
}

int GetHGTocWordLen(HGTocWord *word)
{
    return word ? TocCount(word->Len) : 0;
}

int SetHGTocWordPos(HGTocWord *word, int pos)
{
    return word ? TocSet(word->Pos, TocPos(pos)) : 0;
}

int GetHGTocWordPos(HGTocWord *word)
{
    // A null word answers -1, like an unset position, because 0 is a real offset.
    return word ? TocPos(word->Pos) : -1;
}

HG_PLAIN_SET(SetHGTocWordStyle, HGTocWord, int, Style)
HG_PLAIN_GET(int, GetHGTocWordStyle, HGTocWord, Style, 0)
HG_PLAIN_SET(SetHGTocWordCustSt, HGTocWord, int, CustSt)
HG_PLAIN_GET(int, GetHGTocWordCustSt, HGTocWord, CustSt, -1)

int SetHGTocWordChildNum(HGTocWord *word, int num)
{
    return word ? TocSet(word->ChildNum, TocCount(num)) : 0;
}

int GetHGTocWordChildNum(HGTocWord *word)
{
    return word ? TocCount(word->ChildNum) : 0;
}

int SetHGTocWordOrigin(HGTocWord *word, HGTocPara **para)
{
    return word && para ? TocSet(word->Origin, *para) : 0;
}

HG_PLAIN_GET(HGTocPara *, GetHGTocWordOrigin, HGTocWord, Origin, nullptr)
HG_PLAIN_GET(HGTocWord *, GetHGTocWordPrev, HGTocWord, Prev, nullptr)
HG_PLAIN_GET(HGTocWord *, GetHGTocWordNext, HGTocWord, Next, nullptr)
HG_PLAIN_GET(HGTocAtom *, GetHGTocWordChildHead, HGTocWord, ChildHead, nullptr)
HG_PLAIN_GET(HGTocAtom *, GetHGTocWordChildTail, HGTocWord, ChildTail, nullptr)

int CalcHGTocWordChildNum(HGTocWord *word, int flag)
{
    return word ? TocCalc(word->ChildNum, 1, flag) : 0;
}

int CalcHGTocWordLen(HGTocWord *word, int n, int flag)
{
    return word ? TocCalc(word->Len, n, flag) : 0;
}

int EvalHGTocWordChildNum(HGTocWord *word)
{
    if (!word)
        return 0;
    // Recounts by walking the links, which brings ChildNum back in step after SetHGTocWordChildNum
    // or a direct change of the list.
    word->ChildNum = TocListCount(word->ChildHead);
    return word->ChildNum;
}

int CalcHGTocWordStyle(HGTocWord *word)
{
    if (!word)
        return 0;
    int cls;
    int run = HGGetFirstAtomState(word->Data, 1, &cls, 1);
    // The word is a single atom when the byte after the first run is the terminator: a run of 3 in
    // a three-byte text finds Data[3] zero. For null or empty Data the run is 0 and cls is 0, and
    // testing run first keeps Data from being read.
    word->Style = TocWordStyle(run > 0 && !word->Data[run], cls);
    return 1;
}

HG_PLAIN_GET(HGTocSig *, GetHGTocWordSig, HGTocWord, Sig, nullptr)

HGTocSig *MakeHGTocWordSig(HGTocWord *word)
{
    return TocMakeSig(word);
}

int SetHGTocWordSig(HGTocWord *word, HGTocSig **sig)
{
    return TocSetSig(word, sig);
}

int FreeHGTocWordSig(HGTocWord *word)
{
    return word ? FreeHGTocSig(&word->Sig) : 0;
}

// Links the atom in and raises the count. From then on the word owns it, and FreeHGTocWordAtom
// will release it. The atom's ID, Pos and Origin are not set in this function as they are in
// TocAddAtom; the context tests below compare Origin with the word.
int InsertHGTocWordChild(HGTocWord *word, HGTocAtom *atom, short index)
{
    if (!word || !atom)
        return 0;
    TocListInsert(word->ChildHead, word->ChildTail, word->ChildNum, atom, index);
    CalcHGTocWordChildNum(word, 1);
    return 1;
}

int DeleteHGTocWordChild(HGTocWord *word, short index)
{
    if (!word)
        return 0;
    // Unlinks the atom without freeing it; null means there was nothing to take, and the count
    // must then stay as it is.
    HGTocAtom *atom = TocListTake(word->ChildHead, word->ChildTail, word->ChildNum, index);
    if (!atom)
        return 0;
    FreeHGTocAtom(&atom);
    CalcHGTocWordChildNum(word, 0);
    return 1;
}

int ChangeHGTocWordAtom(HGTocWord *word, HGTocAtom *atom, short index)
{
    if (!word || !atom)
        return 0;
    // changing an atom for itself leaves the word as it is
    if (TocListVictim(word->ChildHead, word->ChildTail, word->ChildNum, index) == atom)
        return 1;
    // Deleting first and inserting at the same index keeps the place. With 3 atoms and index 2,
    // the second goes and the new one lands before the old third. With index 3 the tail goes,
    // ChildNum is 2, and 3 now lies above it, so the atom is appended. In an empty word the delete
    // fails and the caller keeps the atom.
    return DeleteHGTocWordChild(word, index) && InsertHGTocWordChild(word, atom, index) ? 1 : 0;
}

HGTocAtom *GetHGTocWordAtom(HGTocWord *word, short index)
{
    if (!word)
        return nullptr;
    return TocListAt(word->ChildHead, word->ChildTail, word->ChildNum, index);
}

HGTocAtom *GetHGTocWordAtom_HccType(HGTocWord *word, int cls, short n)
{
    // No class can have more atoms than the whole word, so n at or above ChildNum is refused
    // without a walk.
    if (!word || n < 0 || n >= word->ChildNum)
        return nullptr;
    int seen = 0;
    // seen rises only on a matching class. For classes A B A, with cls A and n 1, the first atom
    // turns seen from 0 to 1 and the third is returned.
    for (HGTocAtom *p = word->ChildHead; p; p = p->Next)
        if (sameClass(TocAtomClass(p), cls) && seen++ == n)
            return p;
    return nullptr;
}

int EvalHGTocWord_ChildHccType(HGTocWord *word, int cls)
{
    if (!word)
        return 0;
    int n = 0;
    for (HGTocAtom *p = word->ChildHead; p; p = p->Next)
        if (sameClass(TocAtomClass(p), cls))
            ++n;
    return n;
}

HGTocAtom *FindHGTocWordAtomData(HGTocWord *word, HGTocAtom *from, HGTocAtom *to,
                                 const char *text)
{
    if (!word || !text)
        return nullptr;
    // Ranks prove that both ends belong to this word and stand in order before the search follows
    // the Next links; a null end stands for the head or the tail.
    int first = from ? rankOf(word, from) : 1;
    int last = to ? rankOf(word, to) : word->ChildNum;
    if (first < 1 || (to && last < 1) || (to && last < first))
        return nullptr;
    return TocFindData(from ? from : word->ChildHead, to, nextAtom, text);
}

HGTocAtom *FindHGTocWordAtomBlock(HGTocWord *word, HGTocAtom *from, HGTocAtom *to,
                                  HGTocAtom *pattern, int n)
{
    if (!word || !from || !to || !pattern || n < 1)
        return nullptr;
    int first = rankOf(word, from);
    int last = rankOf(word, to);
    // A last atom from outside the word has rank 0, which is below any valid first, so the second
    // test covers that case too.
    if (first < 1 || last < first)
        return nullptr;
    return TocFindBlock(from, to, nextAtom, pattern, n);
}

HGTocDoc *GetHGTocWordRoot(HGTocWord *word)
{
    return word && word->Origin ? word->Origin->Origin : nullptr;
}

int GetHGTocWordAbsPos(HGTocWord *word)
{
    // The word's own offset must be set. The sum is formed in long long, so two large offsets
    // cannot overflow an int before TocAbsPos gets them; 100 for the paragraph and 12 for the word
    // give 112.
    if (!word || word->Pos < 0)
        return -1;
    // an unset (-1) paragraph position adds nothing
    if (word->Origin && word->Origin->Pos > 0)
        return TocAbsPos(static_cast<long long>(word->Pos) + word->Origin->Pos);
    return word->Pos;
}

int GetHGTocWordAbsID(HGTocWord *word)
{
    if (!word)
        return 0;
    // The count starts at the highest level the word is attached to: the document's first word,
    // else the paragraph's first word, else the word itself, which then ranks 1.
    HGTocPara *para = word->Origin;
    HGTocWord *p;
    if (para && para->Origin)
        p = GetHGTocDocHeadWord(para->Origin);
    else if (para)
        p = para->ChildHead;
    else
        p = word;
    // A linear walk from that start, so ranking every word of a long document this way costs
    // quadratic time.
    for (int id = 1; p; ++id, p = GetHGTocDocNextWord(p))
        if (p == word)
            return id;
    return 0;
}

HGTocAtom *CheckHGTocWordAtom_PreKwdType(HGTocWord *word, HGTocAtom *atom)
{
    // The Origin test keeps the walk over Prev inside this word's own list.
    if (!word || !atom || atom->Origin != word)
        return nullptr;
    for (HGTocAtom *p = atom->Prev; p; p = p->Prev)
        if (HGIsKwdTypeCharState(TocAtomClass(p)))
            return p;
    return nullptr;
}

HGTocAtom *CheckHGTocWordAtom_PreKwdParenType(HGTocWord *word, HGTocAtom *atom)
{
    if (!word || !atom || atom->Origin != word)
        return nullptr;
    // For the atoms K ( x ) A, asked about A, close is the right parenthesis, the loop passes x,
    // meets the left one and returns K if its class is a keyword class.
    HGTocAtom *close = atom->Prev;
    if (!close || TocAtomClass(close) != HCCT_PRNR)
        return nullptr;
    for (HGTocAtom *p = close->Prev; p; p = p->Prev) {
        int c = TocAtomClass(p);
        // A second right parenthesis before any left one means a nested group such as K ( ( x ) )
        // A, which is not resolved.
        if (c == HCCT_PRNR)
            return nullptr;
        if (c == HCCT_PRNL) {
            HGTocAtom *before = p->Prev;
            return before && HGIsKwdTypeCharState(TocAtomClass(before)) ? before : nullptr;
        }
    }
    return nullptr;
}

HGTocWord *CheckHGTocWord_NextSpcHeadHng(HGTocWord *word)
{
    if (!word)
        return nullptr;
    HGTocWord *blank = word->Next;
    // The word between must be exactly one blank byte; a run of two blanks has Len 2 and is
    // refused, and so is a tab.
    if (!blank || blank->Len != 1 || !blank->Data || blank->Data[0] != ' ')
        return nullptr;
    HGTocWord *after = blank->Next;
    if (!after || !after->ChildHead)
        return nullptr;
    HGTocAtom *head = after->ChildHead;
    if (head->Style != HCCT_HNG)
        return nullptr;
    // A hangul head that is the only atom of its word passes, as does one followed by an atom
    // outside the keyword classes.
    if (head->Next && HGIsKwdTypeCharState(TocAtomClass(head->Next)))
        return nullptr;
    return after;
}

int IsHGTocWord_IncludeKwdTypeAtom(HGTocWord *word)
{
    if (!word)
        return 0;
    for (HGTocAtom *p = word->ChildHead; p; p = p->Next)
        if (HGIsKwdTypeCharState(TocAtomClass(p)))
            return 1;
    return 0;
}
