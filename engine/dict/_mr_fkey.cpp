// The record-position index: its blocks, and look-ups that load records along the search path.
#include "dict/_mr_fkey.h"

#include <unistd.h>

#include "dict/_dic_rd.h"
#include "kit/hgk_io.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "kit/hgk_str.h"

namespace {
// Block of record i, or NULL; *slot gets its slot.
MrecPos *blockOf(const MdicFkey *k, int i, int *slot)
{
    if (!k || i < 0)
        return nullptr;
    int b = i / MRECPOS_SLOTS;
    if (b >= k->PosNum)
        return nullptr;
    MrecPos *p = k->HeadPos;
    for (int n = 0; p && n < b; ++n)
        p = p->Next;
    *slot = i % MRECPOS_SLOTS;
    return p;
}

// From p (just tested), the record mid on its right or left: p's child on
// that side, or its list neighbour, or else read from the file and linked.
Mrec *stepTo(MdicH *h, Mrec *p, int mid, bool right)
{
    Mrec *c = right ? p->Right : p->Left;
    if (p->LocPos == mid)
        c = p;
    Mrec *nb = right ? p->Next : p->Prev;
    if (nb && nb->LocPos == mid)
        c = nb;
    if (c && c->LocPos == mid)
        return c;
    Mrec *r = nullptr;
    if (!PushMdicFkey_Mrec(h, mid, &r))
        return nullptr;
    r->Parent = p;
    if (right) {
        p->Right = r;
        r->Prev = p;
        r->Next = p->Next;
        if (p->Next)
            p->Next->Prev = r;
        else
            h->TailMrec = r;
        p->Next = r;
    } else {
        p->Left = r;
        r->Next = p;
        r->Prev = p->Prev;
        if (p->Prev)
            p->Prev->Next = r;
        else
            h->HeadMrec = r;
        p->Prev = r;
    }
    return r;
}

// The root of the search tree, read when nothing is loaded yet.
Mrec *rootOf(MdicH *h)
{
    if (h->TopRec)
        return h->TopRec;
    Mrec *r = nullptr;
    if (!PushMdicFkey_Mrec(h, (h->RecNum - 1) / 2, &r))
        return nullptr;
    h->TopRec = h->HeadMrec = h->TailMrec = r;
    return r;
}
} // namespace

MdicFkey *CreateMdicFkey()
{
    MdicFkey *k = static_cast<MdicFkey *>(HGMemAlloc(sizeof(MdicFkey)));
    if (k)
        InitMdicFkey(k);
    return k;
}

int InitMdicFkey(MdicFkey *k)
{
    if (!k)
        return 0;
    k->PosNum = 0;
    k->HeadPos = nullptr;
    k->TailPos = nullptr;
    return 1;
}

int FreeMdicFkey(MdicFkey **k)
{
    if (!k)
        return 0;
    if (*k) {
        FreeMdicFkey_Pos(*k);
        HGMemFree(*k);
        *k = nullptr;
    }
    return 1;
}

int FreeMdicFkey_Pos(MdicFkey *k)
{
    if (!k)
        return 0;
    for (MrecPos *p = k->HeadPos; p;) {
        MrecPos *next = p->Next;
        FreeMrecPos(&p);
        p = next;
    }
    return InitMdicFkey(k);
}

int ResetMdicFkey(MdicFkey *k)
{
    return FreeMdicFkey_Pos(k);
}

int AddMdicFkey_Pos(MdicFkey *k, MrecPos *p)
{
    if (!k || !p)
        return 0;
    p->Next = nullptr;
    p->Prev = k->TailPos;
    if (k->TailPos)
        k->TailPos->Next = p;
    else
        k->HeadPos = p;
    k->TailPos = p;
    ++k->PosNum;
    return 1;
}

int RemakeMdicFkey_Pos(MdicFkey *k, int n)
{
    if (!k || n < 1)
        return 0;
    FreeMdicFkey_Pos(k);
    int blocks = (n - 1) / MRECPOS_SLOTS + 1;
    for (int i = 0; i < blocks; ++i) {
        MrecPos *p = CreateMrecPos();
        if (!p) {
            FreeMdicFkey_Pos(k);
            return 0;
        }
        AddMdicFkey_Pos(k, p);
    }
    return 1;
}

int RemakeMdicFkey(MdicFkey **k, int n)
{
    if (!k)
        return 0;
    if (*k)
        FreeMdicFkey_Pos(*k);
    else if (!(*k = CreateMdicFkey()))
        return 0;
    if (n > 0 && !RemakeMdicFkey_Pos(*k, n)) {
        FreeMdicFkey(k);
        return 0;
    }
    return 1;
}

int SetMdicFkey_Pos(MdicFkey *k, int offset, int i)
{
    int slot = 0;
    MrecPos *p = blockOf(k, i, &slot);
    return p ? SetMrecPos_Data(p, offset, slot) : 0;
}

int GetMdicFkey_Pos(const MdicFkey *k, int i)
{
    int slot = 0;
    MrecPos *p = blockOf(k, i, &slot);
    return p ? GetMrecPos_Data(p, slot) : -1;
}

int IsMdicFkeyLoaded(const MdicH *h)
{
    return h && h->MdicFkey ? 1 : 0;
}

Mrec *CatchMdicFkey_Mrec(MdicH *h, int i)
{
    if (!h || h->hDicFile == -1 || i < 0 || i >= h->RecNum)
        return nullptr;
    int offset;
    if (h->MdicFkey) {
        offset = GetMdicFkey_Pos(h->MdicFkey, i);
    } else {
        long long at = static_cast<long long>(h->RecInfoPos) + 4 + 4LL * i;
        unsigned char b[4];
        if (h->RecInfoPos < 0 || at > 0x7fffffffLL ||
            HGLSeek(h->hDicFile, static_cast<int>(at), SEEK_SET) != at ||
            HGFileRead(h->hDicFile, b, 4) != 4)
            return nullptr;
        offset = static_cast<int>(static_cast<unsigned int>(b[0]) << 24 |
                                  static_cast<unsigned int>(b[1]) << 16 |
                                  static_cast<unsigned int>(b[2]) << 8 | b[3]);
    }
    if (offset < 0 || HGLSeek(h->hDicFile, offset, SEEK_SET) != offset)
        return nullptr;
    Mrec *rec = ReadMrec(h, h->DicIOMode);
    // A record that is not the one of its slot would be read and linked
    // again by every look-up.
    if (rec && rec->LocPos != i) {
        HGMsgConBox(MDIC_MSG_READ_ERROR, HGMSG_TITLE_ERROR, 0);
        FreeMrec(&rec);
    }
    return rec;
}

Mrec *GotoMdicFkey_Mrec(MdicH *h, int i)
{
    return CatchMdicFkey_Mrec(h, i);
}

int PushMdicFkey_Mrec(MdicH *h, int i, Mrec **out)
{
    if (!h || !out || i < 0 || i >= h->RecNum)
        return 0;
    FreeMrec(out);
    *out = CatchMdicFkey_Mrec(h, i);
    return *out ? 1 : 0;
}

Mrec *LoadMdicFkey_Mrec(MdicH *h, int i)
{
    if (!h || h->RecNum < 1 || !h->MdicFkey || i < 0 || i >= h->RecNum)
        return nullptr;
    Mrec *cur = rootOf(h);
    int lo = 0, hi = h->RecNum - 1;
    int mid = lo + (hi - lo) / 2;
    while (cur && mid != i) {
        bool right = mid < i;
        if (right)
            lo = mid + 1;
        else
            hi = mid - 1;
        if (lo > hi)
            return nullptr;
        mid = lo + (hi - lo) / 2;
        cur = stepTo(h, cur, mid, right);
    }
    return cur;
}

Mrec *PreloadMdicH_Fkey(MdicH *h, const char *word, Mrec *rec, int i, int dir)
{
    if (!h || !word || !rec)
        return nullptr;
    Mrec *cur = rec;
    for (int k = i;;) {
        k += dir ? 1 : -1;
        if (k < 0 || k >= h->RecNum)
            return cur;
        Mrec *nb = dir ? cur->Next : cur->Prev;
        if (!nb || nb->LocPos != k) {
            nb = LoadMdicFkey_Mrec(h, k);
            if (!nb)
                return nullptr;
        }
        if (HGStrCmp(nb->Word, word) != 0)
            return cur;
        cur = nb;
    }
}

Mrec *FindMdicH_FkeyWord(MdicH *h, const char *word)
{
    if (!h || !word || h->RecNum < 1 || !h->MdicFkey)
        return nullptr;
    Mrec *cur = rootOf(h);
    int lo = 0, hi = h->RecNum - 1;
    int mid = lo + (hi - lo) / 2;
    while (cur) {
        int c = HGStrCmp(cur->Word, word);
        if (c == 0)
            break;
        bool right = c < 0;
        if (right)
            lo = mid + 1;
        else
            hi = mid - 1;
        if (lo > hi)
            return nullptr;
        mid = lo + (hi - lo) / 2;
        cur = stepTo(h, cur, mid, right);
    }
    if (!cur || !PreloadMdicH_Fkey(h, word, cur, mid, 1))
        return nullptr;
    return PreloadMdicH_Fkey(h, word, cur, mid, 0);
}

int CheckMdicH_FkeyValid(const MdicH *h)
{
    if (!h)
        return 0;
    for (const Mrec *r = h->HeadMrec; r && r->Next; r = r->Next)
        if (r->LocPos == r->Next->LocPos)
            return 0;
    return 1;
}
