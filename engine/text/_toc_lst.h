// Internal to the tokenizer sources: what the nodes of the tree (atom, word,
// paragraph, document) share: text copies, field rules, life cycle and
// annotation; the child lists (atoms of a word, words of a paragraph,
// paragraphs and custom tokens of a document), doubly linked through
// Prev/Next with 1-based indices; and the walks along them.
#ifndef KSP_TEXT__TOC_LST_H
#define KSP_TEXT__TOC_LST_H

#include <climits>

#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "text/_toc_sig.h"
#include "text/filt_fun.h"
#include "text/hcct_fn.h"

// --- text copies ---

// New NUL-terminated copy of the n bytes at s (n >= 0); NULL on failure.
inline char *TocCopyBytes(const char *s, int n)
{
    char *p = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(n) + 1));
    if (p && n > 0)
        HGMemCpy(p, s, static_cast<size_t>(n));
    return p;
}

// Copy of a whole text; NULL for NULL or empty text, and then *failed tells
// an allocation failure from no text.
inline char *TocCopyText(const char *text, bool *failed)
{
    *failed = false;
    int n = 0;
    if (text)
        while (text[n])
            ++n;
    if (n < 1)
        return nullptr;
    char *p = TocCopyBytes(text, n);
    *failed = !p;
    return p;
}

// Copies at most len bytes of text (none for NULL) into buf, terminated.
inline void TocCopyBounded(char *buf, const char *text, int len)
{
    int i = 0;
    if (text)
        for (; i < len && text[i]; ++i)
            buf[i] = text[i];
    buf[i] = 0;
}

// Frees *out and stores a fresh copy of text there (NULL for NULL or empty
// text); 0 only when the copy cannot be allocated.
inline int TocPushText(const char *text, char **out)
{
    bool failed;
    char *copy = TocCopyText(text, &failed);
    HGMemFree(*out);
    *out = copy;
    return failed ? 0 : 1;
}

// --- building from measured atoms ---

struct HGTocWord;
struct HGTocPara;

// An atom as a scan measured it: bytes, class and characters.
struct TocAtomRun {
    int len, cls, chars;
};

// The first atom of s (hangul and jamo merged); len 0 at the end.
inline TocAtomRun TocMeasureAtom(const char *s, int codeType)
{
    TocAtomRun a;
    a.len = HGGetFirstAtomStateNum(s, codeType, &a.cls, 1, &a.chars);
    return a;
}

// Appends to word an atom of the len bytes at text, measured already: class
// cls, chars characters, offset off in the word; 0 when memory fails. (In
// _toc_wrd.cpp.)
int TocAddAtom(HGTocWord *word, const char *text, int off, int len, int cls, int chars);

// SetHGTocParaData for the n bytes at text (n >= 1); atoms, when not NULL,
// are the code type 1 atoms of those bytes, in order. (In _toc_par.cpp.)
int TocSetParaData(HGTocPara *para, const char *text, int n, const TocAtomRun *atoms);

// --- field rules ---

// A word's style from its first atom, of class cls: 3 when that atom is the
// whole word and a break, else 2.
inline int TocWordStyle(bool whole, int cls)
{
    return whole && HGIsWordParaBreakTypeCharState(cls) ? 3 : 2;
}

// A count or a length: values below 1 are 0.
inline int TocCount(int v)
{
    return v < 1 ? 0 : v;
}

// A position: values below -1 are -1 (unset).
inline int TocPos(int v)
{
    return v < -1 ? -1 : v;
}

// Whether the positions base .. base + len of a text fit an int.
inline bool TocPosFits(int base, int len)
{
    return static_cast<long long>(base) + len <= INT_MAX;
}

// A position summed wide from its parts, saturated at INT_MAX.
inline int TocAbsPos(long long v)
{
    return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

// Stores v in a field of a node; 1.
template <typename T>
inline int TocSet(T &field, T v)
{
    field = v;
    return 1;
}

// flag 1 adds n to count, otherwise subtracts it; floored at 0. The new count.
inline int TocCalc(int &count, int n, int flag)
{
    // Wide arithmetic, saturated at INT_MAX: no signed overflow.
    long long v = flag == 1 ? static_cast<long long>(count) + n : static_cast<long long>(count) - n;
    count = v > INT_MAX ? INT_MAX : TocCount(static_cast<int>(v < 0 ? 0 : v));
    return count;
}

// Class of an atom: the low byte of its Style, signed.
template <typename Atom>
inline int TocAtomClass(const Atom *atom)
{
    return static_cast<signed char>(atom->Style & 0xFF);
}

// --- life cycle of a node ---

// A new zero-filled node set up by init; NULL on failure.
template <typename Node>
Node *TocCreate(int (*init)(Node *))
{
    Node *node = static_cast<Node *>(HGMemAlloc(sizeof(Node)));
    if (node)
        init(node);
    return node;
}

// Every field 0 but Pos and CustSt, -1 (unset), and Style.
template <typename Node>
int TocInit(Node *node, int style)
{
    if (!node)
        return 0;
    HGMemSet(node, 0, sizeof(Node));
    node->Pos = -1;
    node->Style = style;
    node->CustSt = -1;
    return 1;
}

// A node made by create and filled from text by setData; NULL for NULL text
// or when either fails.
template <typename Node>
Node *TocMake(const char *text, Node *(*create)(), int (*setData)(Node *, const char *),
              int (*release)(Node **))
{
    if (!text)
        return nullptr;
    Node *node = create();
    if (node && !setData(node, text))
        release(&node);
    return node;
}

// Frees what a node owns: its children (freeChildren; NULL when it has
// none), its text and its annotation.
template <typename Node>
void TocFreeOwned(Node *node, int (*freeChildren)(Node *))
{
    if (freeChildren)
        freeChildren(node);
    HGMemFree(node->Data);
    FreeHGTocSig(&node->Sig);
}

// Frees what the node owns and the record, and clears the caller's pointer;
// 1 also when it was already NULL.
template <typename Node>
int TocFree(Node **node, int (*freeChildren)(Node *))
{
    if (!node)
        return 0;
    if (*node) {
        TocFreeOwned(*node, freeChildren);
        HGMemFree(*node);
        *node = nullptr;
    }
    return 1;
}

// Frees what the node owns and initialises it again.
template <typename Node>
int TocReset(Node *node, int (*freeChildren)(Node *), int (*init)(Node *))
{
    if (!node)
        return 0;
    TocFreeOwned(node, freeChildren);
    return init(node);
}

// --- text of a node ---

// Frees the node's text alone.
template <typename Node>
int TocFreeData(Node *node)
{
    if (!node)
        return 0;
    HGMemFree(node->Data);
    node->Data = nullptr;
    return 1;
}

// Replaces the node's text by a copy of text (none for NULL or empty text;
// text may be the old text); 0, with the old text kept, when the copy cannot
// be allocated.
template <typename Node>
int TocStoreText(Node *node, const char *text)
{
    bool failed;
    char *copy = TocCopyText(text, &failed);
    if (failed)
        return 0;
    HGMemFree(node->Data);
    node->Data = copy;
    return 1;
}

// Before a node is split again: a copy of the n bytes of text is taken
// (text may be the node's own text or a child's), then the children and the
// old text are released and the copy stored, with Len 0. 0, with no text
// left, when the copy cannot be allocated.
template <typename Node>
int TocRetext(Node *node, const char *text, int n, int (*freeChildren)(Node *))
{
    char *copy = n > 0 ? TocCopyBytes(text, n) : nullptr;
    freeChildren(node);
    HGMemFree(node->Data);
    node->Data = copy;
    node->Len = 0;
    return n > 0 && !copy ? 0 : 1;
}

// Copies at most Len bytes of the node's text into buf (Len + 1 bytes).
template <typename Node>
int TocGetData(Node *node, char *buf)
{
    if (!node || !buf)
        return 0;
    TocCopyBounded(buf, node->Data, node->Len);
    return 1;
}

// --- annotation of a node ---

// A new record whose Origin is the node, in place of the one it holds; NULL
// (the old record kept) on failure.
template <typename Node>
HGTocSig *TocMakeSig(Node *node)
{
    if (!node)
        return nullptr;
    void *owner = node;
    HGTocSig *sig = MakeHGTocSig(&owner);
    if (!sig)
        return nullptr;
    FreeHGTocSig(&node->Sig);
    node->Sig = sig;
    return sig;
}

// The node takes *sig over: the record it holds is freed unless it is *sig,
// and a record taken points back at the node.
template <typename Node>
int TocSetSig(Node *node, HGTocSig **sig)
{
    if (!node || !sig)
        return 0;
    if (node->Sig != *sig)
        FreeHGTocSig(&node->Sig);
    node->Sig = *sig;
    if (node->Sig)
        node->Sig->Origin = node;
    return 1;
}

// --- child lists ---

// The index-th node: NULL below 1, the tail at or above count (or when the
// list is shorter than index).
template <typename Node>
Node *TocListAt(Node *head, Node *tail, int count, int index)
{
    if (index < 1)
        return nullptr;
    if (index >= count)
        return tail;
    Node *p = head;
    for (int i = 1; p && i < index; ++i)
        p = p->Next;
    return p ? p : tail;
}

// Appends when index is below 1 or above count, else links node before the
// index-th node.
template <typename Node>
void TocListInsert(Node *&head, Node *&tail, int count, Node *node, int index)
{
    Node *before = nullptr;
    if (index >= 1 && index <= count) {
        before = head;
        for (int i = 1; before && i < index; ++i)
            before = before->Next;
    }
    if (!before) {
        node->Prev = tail;
        node->Next = nullptr;
        if (tail)
            tail->Next = node;
        else
            head = node;
        tail = node;
        return;
    }
    node->Prev = before->Prev;
    node->Next = before;
    if (before->Prev)
        before->Prev->Next = node;
    else
        head = node;
    before->Prev = node;
}

// The node a removal at index takes: the tail when index is below 1 or not
// below count, else the index-th node.
template <typename Node>
Node *TocListVictim(Node *head, Node *tail, int count, int index)
{
    if (index < 1 || index >= count)
        return tail;
    return TocListAt(head, tail, count, index);
}

template <typename Node>
void TocListUnlink(Node *&head, Node *&tail, Node *node)
{
    if (node->Prev)
        node->Prev->Next = node->Next;
    else
        head = node->Next;
    if (node->Next)
        node->Next->Prev = node->Prev;
    else
        tail = node->Prev;
    node->Prev = nullptr;
    node->Next = nullptr;
}

// Unlinks the node a removal at index takes and returns it; NULL for an
// empty list.
template <typename Node>
Node *TocListTake(Node *&head, Node *&tail, int count, int index)
{
    Node *victim = TocListVictim(head, tail, count, index);
    if (victim)
        TocListUnlink(head, tail, victim);
    return victim;
}

// Frees every node of a list and empties it; 1.
template <typename Node>
int TocListFree(Node *&head, Node *&tail, int &count, int (*freeNode)(Node **))
{
    for (Node *p = head; p;) {
        Node *next = p->Next;
        freeNode(&p);
        p = next;
    }
    head = nullptr;
    tail = nullptr;
    count = 0;
    return 1;
}

// Number of nodes from head along Next.
template <typename Node>
int TocListCount(const Node *head)
{
    int n = 0;
    for (const Node *p = head; p; p = p->Next)
        ++n;
    return n;
}

// 1-based place of node in the list from head; 0 when it is not there.
template <typename Node>
int TocListPlace(const Node *head, const Node *node)
{
    int i = 1;
    for (const Node *p = head; p; p = p->Next, ++i)
        if (p == node)
            return i;
    return 0;
}

// Sum of a count field (each floored at 0) over the nodes from head along
// Next.
template <typename Node>
int TocListSum(const Node *head, int Node::*field)
{
    int n = 0;
    for (const Node *p = head; p; p = p->Next)
        n += TocCount(p->*field);
    return n;
}

// --- walks ---

// The two directions of document order: a node's link that way, and the
// child by which a walk that way enters a parent (Entry) or leaves it (Exit).
struct TocAhead {
    template <typename Node>
    static Node *Step(Node *node)
    {
        return node->Next;
    }
    template <typename Parent>
    static auto Entry(Parent *parent)
    {
        return parent->ChildHead;
    }
    template <typename Parent>
    static auto Exit(Parent *parent)
    {
        return parent->ChildTail;
    }
};

struct TocBack {
    template <typename Node>
    static Node *Step(Node *node)
    {
        return node->Prev;
    }
    template <typename Parent>
    static auto Entry(Parent *parent)
    {
        return parent->ChildTail;
    }
    template <typename Parent>
    static auto Exit(Parent *parent)
    {
        return parent->ChildHead;
    }
};

// The neighbour of node in direction Dir: its own link; else, when node is
// the child by which the walk leaves its parent (Origin), the entry child of
// the parent's neighbour as stepParent finds it; NULL when there is none.
template <typename Dir, typename Node, typename StepParent>
Node *TocStep(Node *node, StepParent stepParent)
{
    if (!node)
        return nullptr;
    if (Node *next = Dir::Step(node))
        return next;
    auto parent = node->Origin;
    if (!parent || Dir::Exit(parent) != node)
        return nullptr;
    auto beyond = stepParent(parent);
    return beyond ? Dir::Entry(beyond) : nullptr;
}

// Sum of the Len (each floored at 0) of the nodes from `from` through `to`
// going by step; the walk also ends where step gives NULL.
template <typename Node, typename Step>
int TocSpanLen(Node *from, Node *to, Step step)
{
    int total = 0;
    for (Node *p = from; p; p = step(p)) {
        total += TocCount(p->Len);
        if (p == to)
            break;
    }
    return total;
}

// --- searches ---

// The first node from `from` going by step, up to and including `to` (the
// walk's end when `to` is never met), whose text equals text; nodes without
// text are passed over.
template <typename Node, typename Step>
Node *TocFindData(Node *from, Node *to, Step step, const char *text)
{
    for (Node *p = from; p; p = step(p)) {
        if (p->Data && HGStrCmp(p->Data, text) == 0)
            return p;
        if (p == to)
            break;
    }
    return nullptr;
}

// The first node A from `from` through `to` such that the n nodes from A,
// going by step, carry the texts of the n nodes from pattern along Next.
template <typename Node, typename Step>
Node *TocFindBlock(Node *from, Node *to, Step step, Node *pattern, int n)
{
    for (Node *a = from; a; a = step(a)) {
        Node *x = a;
        Node *y = pattern;
        int k = 0;
        for (; k < n && x && y && HGStrCmp(x->Data, y->Data) == 0; ++k) {
            x = step(x);
            y = y->Next;
        }
        if (k == n)
            return a;
        if (a == to)
            break;
    }
    return nullptr;
}

// Frees *out and stores there the texts of the same nodes, each cut at its
// Len, joined; 0, with *out NULL, when they are empty or memory fails.
template <typename Node, typename Step>
int TocPushSpan(Node *from, Node *to, Step step, char **out)
{
    int total = TocSpanLen(from, to, step);
    char *text = nullptr;
    if (total > 0) {
        text = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(total) + 1));
        if (text) {
            int k = 0;
            for (Node *p = from; p; p = step(p)) {
                TocCopyBounded(text + k, p->Data, TocCount(p->Len));
                while (text[k])
                    ++k;
                if (p == to)
                    break;
            }
        }
    }
    HGMemFree(*out);
    *out = text;
    return text ? 1 : 0;
}

#endif
