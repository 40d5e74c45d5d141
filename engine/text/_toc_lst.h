// Internal to the tokenizer sources: the child lists of the tree (atoms of a
// word, words of a paragraph, paragraphs and custom tokens of a document),
// doubly linked through Prev/Next with 1-based indices, and text copies.
#ifndef KSP_TEXT__TOC_LST_H
#define KSP_TEXT__TOC_LST_H

#include "kit/hgk_mem.h"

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

// Class of an atom: the low byte of its Style, signed.
template <typename Atom>
inline int TocAtomClass(const Atom *atom)
{
    return static_cast<signed char>(atom->Style & 0xFF);
}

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

#endif
