// The record-position index: its blocks, and look-ups that load records along the search path.
#include "dict/_mr_fkey.h"

#include "dict/_dic_tpl.h"

namespace {
// Block of record i, or NULL; *slot gets its slot.
MrecPos *blockOf(const MdicFkey *k, int i, int *slot)
{
    // Records are spread over the chained blocks in order, MRECPOS_SLOTS to a block: record
    // MRECPOS_SLOTS is slot 0 of the second block. Reaching a block walks the chain from the head,
    // so the cost grows with i. The slot is not written when i is out of range.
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
} // namespace

MdicFkey *CreateMdicFkey() { return DicCreate(InitMdicFkey); }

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

// Frees the blocks but keeps the index itself, which ends up empty and ready for new blocks.
int FreeMdicFkey_Pos(MdicFkey *k)
{
    if (!k)
        return 0;
    for (MrecPos *p = k->HeadPos; p;) {
        // The link must be read before the block that holds it is freed.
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

// Appends the block and takes it over: FreeMdicFkey_Pos will free it. Its old links are
// overwritten, so it must not be in another chain.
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

// Replaces the blocks with enough new ones for n records. With n below 1 it returns 0 and keeps
// the old blocks; if a block cannot be made, the index is left empty.
int RemakeMdicFkey_Pos(MdicFkey *k, int n)
{
    if (!k || n < 1)
        return 0;
    FreeMdicFkey_Pos(k);
    // Rounds up without overflowing for large n: MRECPOS_SLOTS records take one block, one record
    // more takes two.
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

// Reuses the index in *k or creates one. With n of 0 or less the result is an empty index and
// success. On failure an index passed in by the caller is freed too.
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

// The offset comes before the record number. The index does not grow here, so a record beyond its
// blocks gives 0.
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

Mrec *CatchMdicFkey_Mrec(MdicH *h, int i) { return DicCatch(h, i); }
Mrec *GotoMdicFkey_Mrec(MdicH *h, int i) { return DicCatch(h, i); }
int PushMdicFkey_Mrec(MdicH *h, int i, Mrec **out) { return DicPush(h, i, out); }
Mrec *LoadMdicFkey_Mrec(MdicH *h, int i) { return DicLoadRec(h, i); }

Mrec *PreloadMdicH_Fkey(MdicH *h, const char *word, Mrec *rec, int i, int dir)
{
    return DicPreload(h, word, rec, i, dir);
}

Mrec *FindMdicH_FkeyWord(MdicH *h, const char *word)
{
    int extends;
    return FindMdicH_FkeyWordExtends(h, word, &extends);
}

// Null may mean either an absent word or a failed look-up, as the failure flag is dropped;
// LookMdicH_FkeyWord reports it.
Mrec *FindMdicH_FkeyWordExtends(MdicH *h, const char *word, int *extends)
{
    bool failed = false, longer = false;
    Mrec *rec = LookMdicH_FkeyWord(h, word, &failed, &longer);
    *extends = longer;
    return rec;
}

// A len of 0 or more limits the key to that many bytes of word; a negative one takes the whole
// string. A null word is passed on as a null dictionary, which yields null with both flags
// cleared.
Mrec *LookMdicH_FkeyWord(MdicH *h, const char *word, bool *failed, bool *extends, int len)
{
    MdicLookKey k;
    MakeMdicLookKey(&k, word, static_cast<size_t>(word && len >= 0 ? len : HGStrLen(word)));
    return LookMdicH_FkeyKey(word ? h : nullptr, &k, failed, extends);
}

Mrec *AskMdicH_FkeyKey(MdicH *h, const MdicLookKey *k, bool *failed, bool *extends)
{
    *failed = false;
    *extends = false;
    if (!h || h->RecNum < 1 || !h->MdicFkey)
        return nullptr;
    bool hit = false;
    // The slot may be null, in which case the look-up still runs but nothing is kept.
    MdicLookSlot *slot = SlotMdicLook(h, k, &hit);
    if (hit) {
        *extends = slot->Extends;
        return slot->Rec;
    }
    Mrec *rec = DicFindOnDisk(h, k->Str, failed, extends);
    // A failed search is not stored, so the next call tries again. A word that was searched for
    // and not found is passed on with a null record.
    if (slot && !*failed)
        FillMdicLook(h, slot, k, rec, *extends);
    return rec;
}

int CheckMdicH_FkeyValid(const MdicH *h) { return DicCheckValid(h); }
