// A document's words and atoms walked in order, found by index, position or text, the text between, and context windows.
#include "text/_toc_dwd.h"

#include <cstring>

#include "kit/hgk_msg.h"
#include "kit/hgk_str.h"
#include "text/_toc_dpr.h"
#include "text/_toc_lst.h"
#include "text/filt_bf.h"
#include "text/filt_fun.h"
#include "text/filt_kwc.h"
#include "text/hcct_fn.h"

namespace {

// 처리할 내용이 버퍼용량을 초과했습니다.
const char kOverBuffer[] = "\xc3\xb3\xb8\xae\xc7\xd2 \xb3\xbb\xbf\xeb\xc0\xcc "
                           "\xb9\xf6\xc6\xdb\xbf\xeb\xb7\xae\xc0\xbb "
                           "\xc3\xca\xb0\xfa\xc7\xdf\xbd\xc0\xb4\xcf\xb4\xd9.";
const char kCatchTitle[] = "CatchHGTocDocContent()";

// Bytes of the whole characters of text within its first n, at least floor.
int wholeCharsLen(const char *text, int n, int floor)
{
    // Steps one character at a time and stops before the one that would pass n, so no multi-byte
    // character is cut: with two-byte characters and n 5, k goes 0, 2, 4 and stays there because 4
    // + 2 > 5. A length below 1 must end the loop too, as k would no longer advance.
    int k = 0;
    for (int l; k < n; k += l) {
        HGGetOneCharState(text + k, &l, 1);
        if (l < 1 || k + l > n)
            break;
    }
    return k < floor ? floor : k;
}

inline bool isBreakAtom(const HGTocAtom *atom)
{
    return HGIsWordParaBreakTypeCharState(TocAtomClass(atom)) != 0;
}

// The first atom that is not a break atom going by step from atom, walking
// no further than limit.
HGTocAtom *realAtom(HGTocAtom *atom, HGTocAtom *limit, HGTocAtom *(*step)(HGTocAtom *))
{
    // Starting at limit ends the walk at once, so a caller that feeds each result back in stops
    // after the limit atom.
    if (!atom || !limit || atom == limit)
        return nullptr;
    // The break test comes before the comparison with limit, so a limit that is no break is itself
    // returned, while a break as limit gives NULL.
    for (HGTocAtom *p = step(atom); p; p = step(p)) {
        if (!isBreakAtom(p))
            return p;
        if (p == limit)
            return nullptr;
    }
    return nullptr;
}

// The walk of the atom strings from an atom to `to`: flag 1 every atom,
// otherwise break atoms skipped.
auto atomWalk(HGTocAtom *to, int flag)
{
    // Passing `to` as the limit matters when it is a break atom: the walk would skip it without
    // the span ever meeting it, and the text would run on past `to`.
    return [to, flag](HGTocAtom *p) {
        return flag == 1 ? GetHGTocDocNextAtom(p) : GetHGTocDocNextRealAtom(p, to);
    };
}

} // namespace

HGTocAtom *GetHGTocDocHeadAtom(HGTocDoc *doc)
{
    return doc ? GetHGTocParaHeadAtom(doc->ChildHead) : nullptr;
}

HGTocAtom *GetHGTocDocTailAtom(HGTocDoc *doc)
{
    return doc ? GetHGTocParaTailAtom(doc->ChildTail) : nullptr;
}

HGTocWord *GetHGTocDocHeadWord(HGTocDoc *doc)
{
    return doc && doc->ChildHead ? doc->ChildHead->ChildHead : nullptr;
}

HGTocWord *GetHGTocDocTailWord(HGTocDoc *doc)
{
    return doc && doc->ChildTail ? doc->ChildTail->ChildTail : nullptr;
}

HGTocAtom *GetHGTocDocNextAtom(HGTocAtom *atom)
{
    // Only from the last atom of its word does the step go on, through GetHGTocDocNextWord, to the
    // first atom of the next word, which may lie in the next paragraph. A next word without atoms
    // gives NULL, so a walk ends there.
    return TocStep<TocAhead>(atom, GetHGTocDocNextWord);
}

HGTocAtom *GetHGTocDocPrevAtom(HGTocAtom *atom)
{
    return TocStep<TocBack>(atom, GetHGTocDocPrevWord);
}

HGTocWord *GetHGTocDocNextWord(HGTocWord *word)
{
    return TocStep<TocAhead>(word, [](HGTocPara *para) { return para->Next; });
}

HGTocWord *GetHGTocDocPrevWord(HGTocWord *word)
{
    return TocStep<TocBack>(word, [](HGTocPara *para) { return para->Prev; });
}

HGTocAtom *GetHGTocDocHeadKwdAtom(HGTocDoc *doc)
{
    HGTocAtom *head = GetHGTocDocHeadAtom(doc);
    if (head && HGIsKwdTypeCharState(GetHGTocAtomStyle(head) & 0xff))
        return head;
    // A head atom outside the keyword classes is passed over even when it is no break. If it is
    // the only atom, head and tail are the same node and the result is NULL.
    return GetHGTocDocNextRealAtom(head, GetHGTocDocTailAtom(doc));
}

HGTocAtom *GetHGTocDocNextRealAtom(HGTocAtom *atom, HGTocAtom *limit)
{
    return realAtom(atom, limit, GetHGTocDocNextAtom);
}

HGTocAtom *GetHGTocDocPrevRealAtom(HGTocAtom *atom, HGTocAtom *limit)
{
    return realAtom(atom, limit, GetHGTocDocPrevAtom);
}

HGTocWord *GetHGTocDocWord(HGTocDoc *doc, int index)
{
    if (!doc || index < 1)
        return nullptr;
    if (index >= doc->WordNum)
        return GetHGTocDocTailWord(doc);
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next) {
        if (index <= p->ChildNum)
            return TocListAt(p->ChildHead, p->ChildTail, p->ChildNum, index);
        // Makes index count from the next paragraph: with paragraphs of 3 and 4 words, index 5
        // becomes 2, the second word of the second paragraph. TocCount keeps a negative count from
        // raising it.
        index -= TocCount(p->ChildNum);
    }
    return GetHGTocDocTailWord(doc);
}

HGTocAtom *GetHGTocDocAtom(HGTocDoc *doc, int index)
{
    if (!doc || index < 1)
        return nullptr;
    if (index >= doc->AtomNum)
        return GetHGTocDocTailAtom(doc);
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next) {
        // The same countdown as in GetHGTocDocWord; the AtomNum of each paragraph must agree with
        // its tree for the index to be exact.
        if (index <= p->AtomNum)
            return GetHGTocParaAtom(p, index);
        index -= TocCount(p->AtomNum);
    }
    return GetHGTocDocTailAtom(doc);
}

HGTocWord *GotoHGTocDocPosWord(HGTocDoc *doc, int pos)
{
    HGTocPara *para = GotoHGTocDocPosPara(doc, pos);
    if (!para)
        return nullptr;
    // A word's Pos counts from its paragraph, so both are added, in 64 bits against overflow. In a
    // paragraph at 10 with words of 3 and 4 bytes, 13 still gives the first word and 14 the
    // second.
    for (HGTocWord *w = para->ChildHead; w; w = w->Next)
        if (pos <= static_cast<long long>(para->Pos) + w->Pos + w->Len)
            return w;
    return nullptr;
}

HGTocAtom *GotoHGTocDocPosAtom(HGTocDoc *doc, int pos)
{
    if (!doc || !doc->ChildHead)
        return nullptr;
    // outside the paragraphs' absolute span: the first or the last atom
    if (pos < doc->ChildHead->Pos)
        return GetHGTocDocHeadAtom(doc);
    if (pos > static_cast<long long>(doc->ChildTail->Pos) + doc->ChildTail->Len)
        return GetHGTocDocTailAtom(doc);
    HGTocWord *word = GotoHGTocDocPosWord(doc, pos);
    if (!word || !word->Origin)
        return nullptr;
    // Atom offsets count from the word and word offsets from the paragraph, hence the two-part
    // base.
    long long base = static_cast<long long>(word->Origin->Pos) + word->Pos;
    for (HGTocAtom *a = word->ChildHead; a; a = a->Next)
        if (pos <= base + a->Pos + a->Len)
            return a;
    return nullptr;
}

int GetHGTocDocAtomStringLen(HGTocAtom *from, HGTocAtom *to, int flag)
{
    if (!from || !to)
        return 0;
    return TocSpanLen(from, to, atomWalk(to, flag));
}

int PushHGTocDocAtomString(HGTocAtom *from, HGTocAtom *to, char **out, int flag)
{
    if (!from || !to || !out)
        return 0;
    // TocPushSpan frees the string already in *out, so *out must be NULL or own its memory on
    // entry.
    return TocPushSpan(from, to, atomWalk(to, flag), out);
}

int GetHGTocDocWordStringLen(HGTocWord *from, HGTocWord *to)
{
    if (!from || !to)
        return 0;
    return TocSpanLen(from, to, GetHGTocDocNextWord);
}

int PushHGTocDocWordString(HGTocWord *from, HGTocWord *to, char **out)
{
    if (!from || !to || !out)
        return 0;
    return TocPushSpan(from, to, GetHGTocDocNextWord, out);
}

HGTocWord *FindHGTocDocWordData(HGTocDoc *doc, HGTocWord *from, HGTocWord *to,
                                const char *text)
{
    if (!doc || !text)
        return nullptr;
    return TocFindData(from ? from : GetHGTocDocHeadWord(doc), to, GetHGTocDocNextWord, text);
}

HGTocAtom *FindHGTocDocAtomData(HGTocDoc *doc, HGTocAtom *from, HGTocAtom *to,
                                const char *text)
{
    if (!doc || !text)
        return nullptr;
    return TocFindData(from ? from : GetHGTocDocHeadAtom(doc), to, GetHGTocDocNextAtom, text);
}

HGTocWord *FindHGTocDocWordBlock(HGTocDoc *doc, HGTocWord *from, HGTocWord *to,
                                 HGTocWord *pattern, int n)
{
    if (!doc || !from || !to || !pattern || n < 1)
        return nullptr;
    // Only the first word of the match is bounded by `to`; the other n - 1 may lie beyond it, even
    // in later paragraphs.
    return TocFindBlock(from, to, GetHGTocDocNextWord, pattern, n);
}

HGTocAtom *FindHGTocDocAtomBlock(HGTocDoc *doc, HGTocAtom *from, HGTocAtom *to,
                                 HGTocAtom *pattern, int n)
{
    if (!doc || !from || !to || !pattern || n < 1)
        return nullptr;
    return TocFindBlock(from, to, GetHGTocDocNextAtom, pattern, n);
}

int IsSameStyleHGTocDocAtom(HGTocAtom *atom, HGTocAtom *from, HGTocAtom *to, int flag)
{
    if (!atom || !from || !to)
        return 0;
    int cls = TocAtomClass(atom);
    bool matched = false;
    for (HGTocAtom *p = from; p; p = GetHGTocDocNextAtom(p)) {
        // Class equality is tested first, so when atom is itself a break, breaks of its class
        // count as matches.
        if (TocAtomClass(p) == cls)
            matched = true;
        else if (flag == 1 || !isBreakAtom(p))
            return 0;
        if (p == to)
            return 1;
    }
    return matched ? 1 : 0;
}

HGTocAtom *FindHGTocDocAtomStyle(HGTocDoc *doc, HGTocAtom *from, HGTocAtom *limit, int style)
{
    if (!doc)
        return nullptr;
    for (HGTocAtom *a = from ? from : GetHGTocDocHeadAtom(doc); a; a = GetHGTocDocNextAtom(a)) {
        if (a->Style == style)
            return a;
        if (a == limit)
            break;
    }
    return nullptr;
}

char *CatchHGTocDocContent(HGTocDoc *doc, int pos, int keyLen, int *before, int *after)
{
    if (!doc || !before || !after || pos < 0 || keyLen < 1 || *before < 0 || *after < 0)
        return nullptr;
    bool clipped = false;
    // The window cannot begin below position 0: with pos 3 and *before 10, *before becomes 3.
    // Setting clipped switches off the trim at the front further down.
    if (*before > pos) {
        *before = pos;
        clipped = true;
    }
    // the window begins with the atom that holds its first byte
    HGTocAtom *first = GotoHGTocDocPosAtom(doc, pos - *before);
    int start = GetHGTocAtomAbsPos(first);
    // For a pos before the first paragraph the lookup gives the first atom, whose start then
    // exceeds pos.
    if (start < 0 || start > pos)
        return nullptr;
    // *before becomes the distance from the real start: with pos 20 and *before 5, an atom
    // covering 13 to 16 holds position 15, so start is 13 and *before 7. It shrinks instead when
    // the text begins later than asked.
    if (start != pos - *before) {
        *before = pos - start;
        clipped = true;
    }
    long long total = static_cast<long long>(*before) + keyLen + *after;
    if (total + HGKWC_SLACK > HGKFILTBF_WINDOW) {
        HGMsgConBox(kOverBuffer, kCatchTitle, 0);
        return nullptr;
    }
    char *text = nullptr;
    HGTocAtom *last = GotoHGTocDocPosAtom(doc, TocAbsPos(start + total));
    // Flag 1 keeps the break atoms, so offsets in text run parallel to document positions, which
    // the arithmetic with *before and keyLen relies on.
    if (!last || !PushHGTocDocAtomString(first, last, &text, 1))
        return nullptr;
    int n = HGStrLen(text);
    // The text ended early: with 5 before, a key of 4 and 10 after, total is 19, and an n of 12
    // leaves *after at 3.
    if (n < total)
        *after = n - keyLen - *before > 0 ? n - keyLen - *before : 0;
    int off, l, cls;
    // The blank must end within *before, so the trim takes no byte of the key. The + 1 in the move
    // carries the terminator along.
    if (!clipped && HGGetWordBreakTypeCharState(text, &off, &l, &cls, 0, 1) && off + l <= *before) {
        // begin after the first blank, with a whole word
        std::memmove(text, text + off + l, static_cast<size_t>(n - (off + l)) + 1);
        *before -= off + l;
    }
    // n and total both still count the text before the front trim, so they stay comparable, while
    // keyEnd uses the reduced *before and fits the moved text.
    if (n >= total) {
        int keyEnd = *before + keyLen;
        int cut;
        // The search starts behind the key. Without a blank there the cut falls on a character
        // boundary, with keyEnd as the floor so that the key stays whole.
        if (HGGetWordBreakTypeCharState(text + keyEnd, &off, &l, &cls, 1, 1))
            cut = keyEnd + off; // end before the last blank, after a whole word
        else
            cut = wholeCharsLen(text, keyEnd + *after, keyEnd);
        text[cut] = 0;
        *after = cut - keyEnd;
    }
    return text;
}

char *CatchHGTocDocVisualContent(HGTocDoc *doc, int pos, int keyLen, int *before, int *after)
{
    char *text = CatchHGTocDocContent(doc, pos, keyLen, before, after);
    if (!text)
        return nullptr;
    // *before and *after still count bytes of the text without marks, so they need not be offsets
    // into the string returned.
    char *shown = HGMakeVisHccTypeStr(text, 1, 1);
    HGMemFree(text);
    return shown;
}
