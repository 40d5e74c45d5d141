// Internal to the records of the checker and the term extractor: the doubly
// linked lists of owned elements that a result, a suggestion, the ignore-once
// list and a term list keep. A list is any record with LinkNum, Head and
// Tail over elements linked through Prev and Next; look-ups are 0-based.
#ifndef KSP_SPELL_SP_LST_H
#define KSP_SPELL_SP_LST_H

#include <type_traits>

#include "kit/hgk_mem.h"

template <typename List>
using SpNode = std::remove_pointer_t<decltype(List::Head)>;

// Head and count agree: both empty, or a head, a tail and a count above 0.
template <typename List>
bool SpListSound(const List *l)
{
    return l->Head ? l->Tail && l->LinkNum > 0 : l->LinkNum == 0;
}

// Links the caller's element at the tail (its links cleared first); the list
// owns it then. 0, the element left with the caller, for an unsound list.
template <typename List>
int SpListAdd(List *l, SpNode<List> *n)
{
    if (!l || !n || !SpListSound(l))
        return 0;
    n->Prev = l->Tail;
    n->Next = nullptr;
    if (l->Tail)
        l->Tail->Next = n;
    else
        l->Head = n;
    l->Tail = n;
    ++l->LinkNum;
    return 1;
}

// Adds an element the caller built and gives up: it is freed when it cannot
// be added. 0 for a NULL element (a failed build).
template <typename List, typename Node>
int SpListTake(List *l, Node *n, int (*release)(Node **))
{
    if (!n)
        return 0;
    if (!SpListAdd(l, n)) {
        release(&n);
        return 0;
    }
    return 1;
}

// Adds an element that make builds from the argument (a copy of an element,
// or one holding a copy of a value); the argument stays with the caller.
template <typename List, typename Arg, typename Node>
int SpListAdopt(List *l, const Arg *a, Node *(*make)(const Arg *), int (*release)(Node **))
{
    return l && a ? SpListTake(l, make(a), release) : 0;
}

// 1-based position of the element (the same record), 0 when absent.
template <typename List>
int SpListOrder(const List *l, const SpNode<List> *n)
{
    if (!l || !n)
        return 0;
    int i = 1;
    for (const SpNode<List> *p = l->Head; p; p = p->Next, ++i)
        if (p == n)
            return i;
    return 0;
}

// The element at the 0-based index; NULL outside 0..LinkNum-1.
template <typename List>
SpNode<List> *SpListAt(const List *l, int index)
{
    if (!l || index < 0 || index >= l->LinkNum)
        return nullptr;
    SpNode<List> *p = l->Head;
    for (int i = 0; p && i < index; ++i)
        p = p->Next;
    return p;
}

// Takes a member out, mending its neighbours, head and tail; the caller owns
// it again, without links. 0 for an element not in the list.
template <typename List>
int SpListUnlink(List *l, SpNode<List> *n)
{
    if (SpListOrder(l, n) < 1)
        return 0;
    if (n->Prev)
        n->Prev->Next = n->Next;
    else
        l->Head = n->Next;
    if (n->Next)
        n->Next->Prev = n->Prev;
    else
        l->Tail = n->Prev;
    n->Prev = nullptr;
    n->Next = nullptr;
    --l->LinkNum;
    return 1;
}

// Unlinks and frees a member; the caller's pointer is cleared.
template <typename List, typename Node>
int SpListDel(List *l, Node **pn, int (*release)(Node **))
{
    if (!l || !pn || !*pn || !SpListUnlink(l, *pn))
        return 0;
    return release(pn);
}

// Frees every element: count 0, no head or tail.
template <typename List, typename Node>
int SpListFree(List *l, int (*release)(Node **))
{
    if (!l)
        return 0;
    for (Node *p = l->Head; p;) {
        Node *next = p->Next;
        release(&p);
        p = next;
    }
    l->LinkNum = 0;
    l->Head = nullptr;
    l->Tail = nullptr;
    return 1;
}

// Frees every element from the one after `last` to the tail (all of them for
// a NULL `last`): what a failed addition of several elements undoes.
template <typename List, typename Node>
void SpListCut(List *l, Node *last, int count, int (*release)(Node **))
{
    Node *p = last ? last->Next : l->Head;
    while (p) {
        Node *next = p->Next;
        release(&p);
        p = next;
    }
    if (last)
        last->Next = nullptr;
    else
        l->Head = nullptr;
    l->Tail = last;
    l->LinkNum = count;
}

// Adopts every element of src in order (adopt may drop some); on failure
// what was added is freed again and dst is as it was. src may be dst.
template <typename List, typename Src, typename Node>
int SpListGrow(List *dst, const Src *src, int (*adopt)(List *, const Node *),
               int (*release)(Node **))
{
    if (!dst || !src || !SpListSound(dst))
        return 0;
    Node *last = dst->Tail;
    int count = dst->LinkNum;
    // Counted, so that growing a list from itself ends.
    int n = src->LinkNum;
    const Node *p = src->Head;
    for (int i = 0; i < n && p; ++i, p = p->Next)
        if (!adopt(dst, p)) {
            SpListCut(dst, last, count, release);
            return 0;
        }
    return 1;
}

// Frees the elements and the list record and clears the caller's pointer;
// 1 also when it was already NULL.
template <typename List, typename Node>
int SpListRelease(List **pl, int (*release)(Node **))
{
    if (!pl)
        return 0;
    if (*pl) {
        SpListFree(*pl, release);
        HGMemFree(*pl);
        *pl = nullptr;
    }
    return 1;
}

// Empties the record with reset, frees it and clears the caller's pointer;
// 1 also when it was already NULL.
template <typename Rec>
int SpFree(Rec **pr, int (*reset)(Rec *))
{
    if (!pr)
        return 0;
    if (*pr) {
        reset(*pr);
        HGMemFree(*pr);
        *pr = nullptr;
    }
    return 1;
}

// A handle's record set up by init; released again, NULL, when init fails.
template <typename Rec>
Rec *SpCreateSound(int (*init)(Rec *), int (*release)(Rec **))
{
    Rec *r = static_cast<Rec *>(HGMemAlloc(sizeof(Rec)));
    if (r && !init(r))
        release(&r);
    return r;
}

// Releases what a handle's record holds and frees it, clearing the caller's
// pointer; 1 also when it was already NULL. 0, the record kept, when one of
// its members cannot be released.
template <typename Rec>
int SpFreeSound(Rec **pr, bool (*release)(Rec *))
{
    if (!pr)
        return 0;
    if (!*pr)
        return 1;
    if (!release(*pr))
        return 0;
    HGMemFree(*pr);
    *pr = nullptr;
    return 1;
}

// A new record set up by init; NULL on failure.
template <typename Rec>
Rec *SpCreate(int (*init)(Rec *))
{
    Rec *r = static_cast<Rec *>(HGMemAlloc(sizeof(Rec)));
    if (r)
        init(r);
    return r;
}

// A new record set up by init and filled by fill; released again, NULL, when
// either fails.
template <typename Rec, typename Fill>
Rec *SpMake(int (*init)(Rec *), int (*release)(Rec **), Fill fill)
{
    Rec *r = SpCreate(init);
    if (r && !fill(r))
        release(&r);
    return r;
}

// No elements; frees nothing.
template <typename List>
int SpInitList(List *l)
{
    if (!l)
        return 0;
    l->LinkNum = 0;
    l->Head = nullptr;
    l->Tail = nullptr;
    return 1;
}

// No neighbours; frees nothing.
template <typename Node>
int SpInitLink(Node *n)
{
    if (!n)
        return 0;
    n->Prev = nullptr;
    n->Next = nullptr;
    return 1;
}

#endif
