// Tokenizer paragraphs: a line split into words and break words, their counts and positions.
#include "text/_toc_par.h"

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "text/_toc_doc.h"
#include "text/_toc_lst.h"
#include "text/filt_fun.h"
#include "text/hcct_fn.h"

namespace {

// Builds a paragraph from one line of text and keeps it as a linked list of words, each with its
// own list of atoms. Setting the text replaces the old words, then splitWords groups the measured
// atoms and appends each finished word through InsertHGTocParaChild, which keeps ChildNum and Len
// in step. Inserting and deleting leave AtomNum as it was, so EvalHGTocParaAtomNum has to run
// before that count is used. Lookups walk the same lists, and the searches first check that the
// given end nodes belong to the paragraph.
HGTocWord *nextWord(HGTocWord *word)
{
    return word->Next;
}

// Whether a given node (NULL passes) belongs to para.
bool inPara(HGTocPara *para, HGTocWord *word)
{
    return !word || word->Origin == para;
}

bool inPara(HGTocPara *para, HGTocAtom *atom)
{
    return !atom || GetHGTocAtomPara(atom) == para;
}

// Tested only after the break word is linked, so a line end becomes the last word of its own
// paragraph.
bool endsParagraph(int brkClass)
{
    return brkClass == HCCT_CRLF || brkClass == HCCT_CR || brkClass == HCCT_LF ||
           brkClass == HCCT_EOF || brkClass == HCCT_NUL;
}

// A break of one of these classes takes the run of its class after it.
bool breakRuns(int brkClass)
{
    return brkClass == HCCT_SPC || brkClass == HCCT_TAB || brkClass == HCCT_CR ||
           brkClass == HCCT_LF || brkClass == HCCT_CRLF;
}

// Appends the words of para->Data (n bytes) from one scan of its atoms: a
// word is a run of atoms of no break class, a break word one break atom (with
// the atoms of its class after it when it runs). The first line ends it, and
// so does a NUL-class character, which makes no word. atoms: as for
// TocSetParaData.
int splitWords(HGTocPara *para, int n, const TocAtomRun *atoms)
{
    const char *text = para->Data;
    // With atoms given, measure ignores off and hands out the next entry, so one call too many
    // would shift every later atom against the text.
    int taken = 0;
    // each atom is asked for once, in order
    auto measure = [&](int off) { return atoms ? atoms[taken++] : TocMeasureAtom(text + off, 1); };
    int off = 0;
    TocAtomRun a = measure(0);
    // An atom that cannot be measured (len 0 or less) ends the split without an error: the words
    // made so far stay.
    while (off < n && a.len > 0) {
        const int first = a.cls;
        const bool brk = HGIsWordParaBreakTypeCharState(first);
        if (first == HCCT_NUL)
            break;
        HGTocWord *word = CreateHGTocWord();
        if (!word)
            return 0;
        const int start = off;
        bool more;
        // Example with one-byte atoms: letter, letter, SPC, SPC, LF give three words with Pos 0,
        // 2, 4 and Len 2, 2, 1.
        do {
            // The word is not linked yet, so a failure must free it here; the words already linked
            // are left for TocSetParaData to free.
            if (!TocAddAtom(word, text + off, off - start, a.len, a.cls, a.chars)) {
                FreeHGTocWord(&word);
                return 0;
            }
            off += a.len;
            const int cls = a.cls;
            // At the end of the text an empty run stands in, so nothing past n is measured and its
            // len of 0 ends the word.
            a = off < n ? measure(off) : TocAtomRun{0, 0, 0};
            // A break word goes on only with its own class, so SPC SPC TAB makes two words; an
            // ordinary word goes on until any break class.
            more = a.len > 0 && (brk ? breakRuns(cls) && a.cls == cls
                                     : !HGIsWordParaBreakTypeCharState(a.cls));
        } while (more);
        word->Len = off - start;
        word->Data = TocCopyBytes(text + start, word->Len);
        if (!word->Data) {
            FreeHGTocWord(&word);
            return 0;
        }
        word->Style = TocWordStyle(word->ChildNum == 1, first);
        // Counted from the start of this paragraph's Data, not from the start of the whole text as
        // para->Pos is.
        word->Pos = start;
        word->Origin = para;
        // Len must be final by now, because the insertion adds it to para->Len; index -1 appends.
        InsertHGTocParaChild(para, word, -1);
        // The whole run was taken first: LF LF is one word, and text after it gets no words.
        // Testing first is enough, as a break word holds a single class.
        if (brk && endsParagraph(first))
            break;
    }
    return 1;
}

} // namespace

HGTocPara *CreateHGTocPara()
{
    return TocCreate(InitHGTocPara);
}

int InitHGTocPara(HGTocPara *para)
{
    return TocInit(para, 1);
}

HGTocPara *MakeHGTocPara(const char *text)
{
    return TocMake(text, CreateHGTocPara, SetHGTocParaData, FreeHGTocPara);
}

int FreeHGTocPara(HGTocPara **para)
{
    return TocFree(para, FreeHGTocParaWord);
}

int ResetHGTocPara(HGTocPara *para)
{
    return TocReset(para, FreeHGTocParaWord, InitHGTocPara);
}

int FreeHGTocParaWord(HGTocPara *para)
{
    if (!para)
        return 0;
    return TocListFree(para->ChildHead, para->ChildTail, para->ChildNum, FreeHGTocWord);
}

int FreeHGTocParaData(HGTocPara *para)
{
    return TocFreeData(para);
}

// When there is no text to split, the old words are still dropped, and the result tells NULL (1)
// from an empty text (0).
int SetHGTocParaData(HGTocPara *para, const char *text)
{
    if (!para)
        return 0;
    int n = HGStrLen(text);
    if (n > 0)
        return TocSetParaData(para, text, n, nullptr);
    TocRetext(para, text, 0, FreeHGTocParaWord);
    return text ? 0 : 1;
}

// A given atoms array must cover the n bytes of text in order, with the runs that code type 1
// would measure; with NULL the atoms are measured here.
int TocSetParaData(HGTocPara *para, const char *text, int n, const TocAtomRun *atoms)
{
    if (!TocRetext(para, text, n, FreeHGTocParaWord))
        return 0;
    if (!splitWords(para, n, atoms)) {
        FreeHGTocParaWord(para);
        // Words linked before the failure have already added to Len, and freeing the list does not
        // take that back.
        para->Len = 0;
        return 0;
    }
    // A split can succeed without a word, for example when the first atom is of the NUL class;
    // that also counts as 0.
    return para->ChildNum > 0 ? 1 : 0;
}

int GetHGTocParaData(HGTocPara *para, char *buf)
{
    return TocGetData(para, buf);
}

HG_PLAIN_GET(char *, DragHGTocParaData, HGTocPara, Data, nullptr)

int PushHGTocParaData(HGTocPara *para, char **out)
{
    return para && out ? TocPushText(para->Data, out) : 0;
}

// Puts the text together again from the atoms up to the word before the line end. The old *out is
// freed, so it must be initialised before the call.
int PushHGTocParaData_NotParaBreak(HGTocPara *para, char **out)
{
    if (!para || !out)
        return 0;
    HGTocAtom *tail = GetHGTocParaTailAtom(para);
    if (!para->Data || !tail || !HGIsParaBreakTypeCharState(TocAtomClass(tail)))
        return PushHGTocParaData(para, out);
    // The line end is the only word: this is a success with *out NULL, not an empty string.
    if (para->ChildNum <= 1) {
        HGMemFree(*out);
        *out = nullptr;
        return 1;
    }
    HGTocWord *before = para->ChildTail->Prev;
    // ChildNum claims more words than the links hold, so the call fails and clears *out.
    if (!before) {
        HGMemFree(*out);
        *out = nullptr;
        return 0;
    }
    // Stopping at this atom leaves out the line end word as a whole, even when it is a run of
    // several LF atoms.
    HGTocAtom *last = before->ChildTail;
    int total = 0;
    for (HGTocAtom *p = GetHGTocParaHeadAtom(para); p; p = GetHGTocParaNextAtom(p)) {
        total += HGStrLen(p->Data);
        if (p == last)
            break;
    }
    char *copy = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(total) + 1));
    if (copy) {
        int k = 0;
        for (HGTocAtom *p = GetHGTocParaHeadAtom(para); p && k < total; p = GetHGTocParaNextAtom(p)) {
            for (const char *s = p->Data; s && *s && k < total; ++s)
                copy[k++] = *s;
            if (p == last)
                break;
        }
    }
    // The old text goes even when the allocation failed; the caller then gets 0 and a NULL *out.
    HGMemFree(*out);
    *out = copy;
    return copy ? 1 : 0;
}

int SetHGTocParaID(HGTocPara *para, int id)
{
    return para ? TocSet(para->ID, TocCount(id)) : 0;
}

int GetHGTocParaID(HGTocPara *para)
{
    return para ? TocCount(para->ID) : 0;
}

int SetHGTocParaLen(HGTocPara *para, int len)
{
    return para ? TocSet(para->Len, TocCount(len)) : 0;
}

int GetHGTocParaLen(HGTocPara *para)
{
    return para ? TocCount(para->Len) : 0;
}

int CalcHGTocParaLen(HGTocPara *para, int n, int flag)
{
    return para ? TocCalc(para->Len, n, flag) : 0;
}

int SetHGTocParaPos(HGTocPara *para, int pos)
{
    return para ? TocSet(para->Pos, TocPos(pos)) : 0;
}

int GetHGTocParaPos(HGTocPara *para)
{
    return para ? TocPos(para->Pos) : -1;
}

HG_PLAIN_SET(SetHGTocParaStyle, HGTocPara, int, Style)
HG_PLAIN_GET(int, GetHGTocParaStyle, HGTocPara, Style, 1)
HG_PLAIN_SET(SetHGTocParaCustSt, HGTocPara, int, CustSt)
HG_PLAIN_GET(int, GetHGTocParaCustSt, HGTocPara, CustSt, -1)

int SetHGTocParaChildNum(HGTocPara *para, int num)
{
    // Changes the number only, not the list. Calls that take an index work with ChildNum, so a
    // wrong value misleads them until EvalHGTocParaChildNum counts again.
    return para ? TocSet(para->ChildNum, TocCount(num)) : 0;
}

int GetHGTocParaChildNum(HGTocPara *para)
{
    return para ? TocCount(para->ChildNum) : 0;
}

int CalcHGTocParaChildNum(HGTocPara *para, int flag)
{
    return para ? TocCalc(para->ChildNum, 1, flag) : 0;
}

int EvalHGTocParaChildNum(HGTocPara *para)
{
    if (!para)
        return 0;
    para->ChildNum = TocListCount(para->ChildHead);
    return para->ChildNum;
}

int SetHGTocParaAtomNum(HGTocPara *para, int num)
{
    return para ? TocSet(para->AtomNum, TocCount(num)) : 0;
}

int GetHGTocParaAtomNum(HGTocPara *para)
{
    return para ? TocCount(para->AtomNum) : 0;
}

int CalcHGTocParaAtomNum(HGTocPara *para, int n, int flag)
{
    return para ? TocCalc(para->AtomNum, n, flag) : 0;
}

int EvalHGTocParaAtomNum(HGTocPara *para)
{
    if (!para)
        return 0;
    // Adds up the atom counts stored in the words, so words of 2, 2 and 1 atoms give 5; the atoms
    // themselves are not walked.
    para->AtomNum = TocListSum(para->ChildHead, &HGTocWord::ChildNum);
    return para->AtomNum;
}

HG_PLAIN_GET(HGTocWord *, GetHGTocParaChildHead, HGTocPara, ChildHead, nullptr)
HG_PLAIN_GET(HGTocWord *, GetHGTocParaChildTail, HGTocPara, ChildTail, nullptr)
HG_PLAIN_GET(HGTocPara *, GetHGTocParaPrev, HGTocPara, Prev, nullptr)
HG_PLAIN_GET(HGTocPara *, GetHGTocParaNext, HGTocPara, Next, nullptr)

int SetHGTocParaOrigin(HGTocPara *para, HGTocDoc **doc)
{
    return para && doc ? TocSet(para->Origin, *doc) : 0;
}

HG_PLAIN_GET(HGTocDoc *, GetHGTocParaOrigin, HGTocPara, Origin, nullptr)

HGTocSig *MakeHGTocParaSig(HGTocPara *para)
{
    return TocMakeSig(para);
}

int SetHGTocParaSig(HGTocPara *para, HGTocSig **sig)
{
    return TocSetSig(para, sig);
}

HG_PLAIN_GET(HGTocSig *, GetHGTocParaSig, HGTocPara, Sig, nullptr)

int FreeHGTocParaSig(HGTocPara *para)
{
    return para ? FreeHGTocSig(&para->Sig) : 0;
}

// Does not set the word's Origin: the caller must, as splitWords does, or the searches refuse the
// word as a start or end.
int InsertHGTocParaChild(HGTocPara *para, HGTocWord *word, short index)
{
    if (!para || !word)
        return 0;
    // The list is changed while ChildNum still has its old value, since index is judged against
    // the words present before the insertion.
    TocListInsert(para->ChildHead, para->ChildTail, para->ChildNum, word, index);
    CalcHGTocParaChildNum(para, 1);
    CalcHGTocParaLen(para, word->Len, 1);
    // Not the position when inserting in the middle: a word put before the first of 3 gets ID 4,
    // and the others keep theirs.
    word->ID = para->ChildNum;
    return 1;
}

int DeleteHGTocParaChild(HGTocPara *para, short index)
{
    if (!para)
        return 0;
    HGTocWord *word = TocListTake(para->ChildHead, para->ChildTail, para->ChildNum, index);
    if (!word)
        return 0;
    CalcHGTocParaChildNum(para, 0);
    // Len has to be taken off before the word is freed on the next line.
    CalcHGTocParaLen(para, word->Len, 0);
    FreeHGTocWord(&word);
    return 1;
}

int ChangeHGTocParaWord(HGTocPara *para, HGTocWord *word, short index)
{
    if (!para || !word)
        return 0;
    // changing a word for itself leaves the paragraph as it is
    if (TocListVictim(para->ChildHead, para->ChildTail, para->ChildNum, index) == word)
        return 1;
    // Replacing the last of 3 words works because deletion leaves 2, so index 3 is now above
    // ChildNum and appends. If the deletion fails, the new word is not linked.
    return DeleteHGTocParaChild(para, index) && InsertHGTocParaChild(para, word, index) ? 1 : 0;
}

HGTocWord *GetHGTocParaWord(HGTocPara *para, short index)
{
    if (!para)
        return nullptr;
    return TocListAt(para->ChildHead, para->ChildTail, para->ChildNum, index);
}

HGTocAtom *GetHGTocParaAtom(HGTocPara *para, int index)
{
    if (!para || index < 1)
        return nullptr;
    for (HGTocWord *w = para->ChildHead; w; w = w->Next) {
        // With words of 2, 1 and 3 atoms, index 5 becomes 3, then 2, and picks the second atom of
        // the third word.
        if (index <= w->ChildNum)
            return TocListAt(w->ChildHead, w->ChildTail, w->ChildNum, index);
        index -= w->ChildNum > 0 ? w->ChildNum : 0;
    }
    // An index past the last atom gives the tail atom, while one below 1 gives NULL.
    return GetHGTocParaTailAtom(para);
}

HGTocAtom *GetHGTocParaHeadAtom(HGTocPara *para)
{
    return para && para->ChildHead ? para->ChildHead->ChildHead : nullptr;
}

HGTocAtom *GetHGTocParaTailAtom(HGTocPara *para)
{
    return para && para->ChildTail ? para->ChildTail->ChildTail : nullptr;
}

HGTocAtom *GetHGTocParaNextAtom(HGTocAtom *atom)
{
    // The lambda names the word to go on with after the current one, which lets a walk cross word
    // borders within the paragraph.
    return TocStep<TocAhead>(atom, [](HGTocWord *word) { return word->Next; });
}

HGTocAtom *GetHGTocParaPrevAtom(HGTocAtom *atom)
{
    return TocStep<TocBack>(atom, [](HGTocWord *word) { return word->Prev; });
}

HGTocWord *FindHGTocParaWordData(HGTocPara *para, HGTocWord *from, HGTocWord *to,
                                 const char *text)
{
    if (!para || !text || !inPara(para, from) || !inPara(para, to))
        return nullptr;
    return TocFindData(from ? from : para->ChildHead, to, nextWord, text);
}

HGTocAtom *FindHGTocParaAtomData(HGTocPara *para, HGTocAtom *from, HGTocAtom *to,
                                 const char *text)
{
    if (!para || !text || !inPara(para, from) || !inPara(para, to))
        return nullptr;
    return TocFindData(from ? from : GetHGTocParaHeadAtom(para), to, GetHGTocParaNextAtom, text);
}

HGTocWord *FindHGTocParaWordBlock(HGTocPara *para, HGTocWord *from, HGTocWord *to,
                                  HGTocWord *pattern, int n)
{
    // Only from and to are checked against para; pattern may come from another paragraph.
    if (!para || !from || !to || !pattern || n < 1 || !inPara(para, from) || !inPara(para, to))
        return nullptr;
    return TocFindBlock(from, to, nextWord, pattern, n);
}

HGTocAtom *FindHGTocParaAtomBlock(HGTocPara *para, HGTocAtom *from, HGTocAtom *to,
                                  HGTocAtom *pattern, int n)
{
    if (!para || !from || !to || !pattern || n < 1 || !inPara(para, from) || !inPara(para, to))
        return nullptr;
    return TocFindBlock(from, to, GetHGTocParaNextAtom, pattern, n);
}
