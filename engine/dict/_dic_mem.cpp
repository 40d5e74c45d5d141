// Records in memory: sorted insertion, the balanced search tree, look-ups and removal.
#include "dict/_dic_mem.h"

#include "codes/_jscstru.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {
// 1 when rec hangs in h's tree (its Parent links lead to the root).
bool inTree(const MdicH *h, const Mrec *rec)
{
    int steps = 0;
    const Mrec *r = rec;
    while (r->Parent && steps++ <= h->RecNum)
        r = r->Parent;
    return r == h->TopRec;
}

// Hangs `with` (may be NULL) where `rec` hung.
void replaceChild(MdicH *h, Mrec *rec, Mrec *with)
{
    Mrec *p = rec->Parent;
    if (!p)
        h->TopRec = with;
    else if (p->Left == rec)
        p->Left = with;
    else
        p->Right = with;
    if (with)
        with->Parent = p;
}

// The word reversed by jamo-code characters; NULL on failure.
char *reverseJsc(const char *w)
{
    int n = HGStrLen(w);
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(n) + 1));
    if (!out)
        return nullptr;
    int end = n;
    for (int i = 0; i < n;) {
        JsStru s;
        int len = 0;
        if (!TransJscString2JscStru(w + i, &s, &len) || len < 1)
            len = 1; // a byte that begins no group stands alone
        if (len > n - i)
            len = n - i;
        end -= len;
        HGMemCpy(out + end, w + i, static_cast<size_t>(len));
        i += len;
    }
    out[n] = 0;
    return out;
}
} // namespace

int AddMdicH_Mrec(MdicH *h, Mrec *rec)
{
    if (!h || !rec)
        return 0;
    InitMrec_LinkInfo(rec);
    rec->MdicH = h;
    if (!h->TopRec) {
        if (h->RecNum != 0)
            return 0;
        h->TopRec = h->HeadMrec = h->TailMrec = rec;
        h->RecNum = 1;
        return 1;
    }
    Mrec *node = h->TopRec, *from = nullptr;
    for (int depth = 0;; ++depth) {
        bool left = CompMrec(node, rec) >= 1;
        Mrec *child = left ? node->Left : node->Right;
        if (child == node || (child && child == from) || depth > h->RecNum)
            return 0;
        if (!child) {
            rec->Parent = node;
            if (left) {
                node->Left = rec;
                rec->Next = node;
                rec->Prev = node->Prev;
                if (node->Prev)
                    node->Prev->Next = rec;
                else
                    h->HeadMrec = rec;
                node->Prev = rec;
            } else {
                node->Right = rec;
                rec->Prev = node;
                rec->Next = node->Next;
                if (node->Next)
                    node->Next->Prev = rec;
                else
                    h->TailMrec = rec;
                node->Next = rec;
            }
            break;
        }
        from = node;
        node = child;
    }
    ++h->RecNum;
    if (h->RecNum % MDIC_CENTERING_STEP == 0)
        return CenteringMdicH_TopMrec(h);
    return 1;
}

int CenteringMdicH_TopMrec(MdicH *h)
{
    if (!h)
        return 0;
    if (!h->HeadMrec)
        return 1;
    UnlinkMdicH_BinLink(h);
    h->TopRec = BinizeMdicH(h->HeadMrec, h->TailMrec, h->RecNum);
    return h->TopRec ? 1 : 0;
}

int UnlinkMdicH_BinLink(MdicH *h)
{
    if (!h)
        return 0;
    for (Mrec *r = h->HeadMrec; r; r = r->Next)
        InitMrec_BinLink(r);
    return 1;
}

Mrec *BinizeMdicH(Mrec *first, Mrec *end, int n)
{
    if (!first || !end || n < 1)
        return nullptr;
    if (n == 1)
        return first;
    if (n == 2) {
        end->Left = first;
        first->Parent = end;
        return end;
    }
    int k = 0;
    Mrec *root = GetMdicH_MidTopMrec(first, end, n, &k);
    if (!root || !root->Prev || !root->Next)
        return nullptr;
    Mrec *left = BinizeMdicH(first, root->Prev, k - 1);
    Mrec *right = BinizeMdicH(root->Next, end, n - k);
    root->Left = left;
    root->Right = right;
    if (left)
        left->Parent = root;
    if (right)
        right->Parent = root;
    return root;
}

Mrec *GetMdicH_MidTopMrec(Mrec *first, Mrec *end, int n, int *k)
{
    if (!first || !end || !k || n < 1)
        return nullptr;
    *k = n / 2 + 1;
    Mrec *r = first;
    for (int i = 1; r && i < *k; ++i)
        r = r->Next;
    return r;
}

Mrec *FindMdicH_Word(const MdicH *h, const char *word)
{
    if (!h || !word)
        return nullptr;
    Mrec *node = h->TopRec;
    while (node) {
        int c = HGStrCmp(node->Word, word);
        if (c == 0)
            break;
        node = c > 0 ? node->Left : node->Right;
    }
    while (node && node->Prev && HGStrCmp(node->Prev->Word, word) == 0)
        node = node->Prev;
    return node;
}

char *DragMdicH_LocWord(const MdicH *h, int i)
{
    Mrec *r = LocateMdicH_Mrec(h, i);
    return r ? r->Word : nullptr;
}

Mrec *LocateMdicH_Mrec(const MdicH *h, int i)
{
    if (!h || i < 0)
        return nullptr;
    Mrec *r = h->HeadMrec;
    for (int n = 0; r && n < i; ++n)
        r = r->Next;
    return r;
}

int FindMdicH_MrecOrder(const MdicH *h, const Mrec *rec)
{
    if (!h || !rec)
        return -1;
    int n = 1;
    for (const Mrec *r = h->HeadMrec; r; r = r->Next, ++n)
        if (r == rec)
            return n;
    return -1;
}

int UnlinkMdicH_Mrec(MdicH *h, Mrec *rec)
{
    if (!h || !rec || !h->TopRec || !inTree(h, rec))
        return 0;
    if (!rec->Left) {
        replaceChild(h, rec, rec->Right);
    } else if (!rec->Right) {
        replaceChild(h, rec, rec->Left);
    } else {
        Mrec *succ = rec->Right;
        while (succ->Left)
            succ = succ->Left;
        if (succ != rec->Right) {
            replaceChild(h, succ, succ->Right);
            succ->Right = rec->Right;
            succ->Right->Parent = succ;
        }
        succ->Left = rec->Left;
        succ->Left->Parent = succ;
        replaceChild(h, rec, succ);
    }
    if (rec->Prev)
        rec->Prev->Next = rec->Next;
    else
        h->HeadMrec = rec->Next;
    if (rec->Next)
        rec->Next->Prev = rec->Prev;
    else
        h->TailMrec = rec->Prev;
    InitMrec_LinLink(rec);
    InitMrec_BinLink(rec);
    --h->RecNum;
    return 1;
}

int DelMdicH_Mrec(MdicH *h, Mrec **rec)
{
    if (!h || !rec)
        return 0;
    if (!*rec)
        return 1;
    if (!UnlinkMdicH_Mrec(h, *rec))
        return 0;
    return FreeMrec(rec);
}

MdicH *MakeMdicH_RevMrec(const MdicH *h)
{
    if (!h)
        return nullptr;
    MdicH *rev = CreateMdicH();
    if (!rev)
        return nullptr;
    for (const Mrec *r = h->HeadMrec; r; r = r->Next) {
        Mrec *copy = DupMrec(r);
        char *word = copy && copy->Word ? reverseJsc(copy->Word) : nullptr;
        bool ok = copy && (!copy->Word || (word && SetMrec_Word(copy, word)));
        if (!ok || !AddMdicH_Mrec(rev, copy)) {
            HGMemFree(word);
            FreeMrec(&copy);
            FreeMdicH(&rev);
            return nullptr;
        }
        HGMemFree(word);
    }
    return rev;
}
