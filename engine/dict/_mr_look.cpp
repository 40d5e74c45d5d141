// The look-up cache of a dictionary on disk: one slot per hash, the newer answer replacing.
#include "dict/_mr_look.h"

#include <cstdint>
#include <cstring>

#include "dict/_dic_h.h"
#include "kit/hgk_mem.h"

namespace {
// The word's bytes in chunks, zeros after them; its length, 0 when it is
// empty or too long. known: its length when the caller has it, else -1.
size_t chunksOf(const char *word, uint64_t (&w)[MDIC_LOOK_CHUNKS], int known = -1)
{
    const size_t len = known >= 0 ? static_cast<size_t>(known) : std::strlen(word);
    if (len > MDIC_LOOK_WORD)
        return 0;
    for (uint64_t &c : w)
        c = 0;
    std::memcpy(w, word, len);
    return len;
}

// A zero-filled cache at age 1, its slots on cache-line boundaries.
MdicLook *makeLook()
{
    constexpr size_t align = alignof(MdicLook);
    void *block = HGMemAlloc(static_cast<unsigned int>(sizeof(MdicLook) + align - 1));
    if (!block)
        return nullptr;
    const uintptr_t at = (reinterpret_cast<uintptr_t>(block) + align - 1) & ~uintptr_t(align - 1);
    MdicLook *look = reinterpret_cast<MdicLook *>(at);
    look->Age = 1;
    look->Block = block;
    return look;
}
} // namespace

MdicLookSlot *SlotMdicLook(MdicH *h, const char *word, bool *hit, int known)
{
    *hit = false;
    uint64_t w[MDIC_LOOK_CHUNKS];
    const size_t len = chunksOf(word, w, known);
    if (len < 1)
        return nullptr;
    const size_t used = (len + 7) / 8;
    uint64_t hash = len;
    for (size_t i = 0; i < used; ++i)
        hash = (hash ^ w[i]) * 0x9e3779b97f4a7c15ull;
    if (!h->Look) {
        if (h->LookRefused)
            return nullptr;
        h->Look = makeLook();
        if (!h->Look) {
            h->LookRefused = 1;
            return nullptr;
        }
    }
    MdicLookSlot *s = &h->Look->Slot[(hash >> 40) & (MDIC_LOOK_SLOTS - 1)];
    bool same = s->Age == h->Look->Age && s->Len == len;
    for (size_t i = 0; same && i < used; ++i)
        same = s->Word[i] == w[i];
    *hit = same;
    if (!same)
        s->Len = 0;
    return s;
}

void FillMdicLook(MdicH *h, MdicLookSlot *s, const char *word, Mrec *rec, bool extends)
{
    s->Len = static_cast<uint16_t>(chunksOf(word, s->Word));
    s->Extends = extends;
    s->Rec = rec;
    s->Age = h->Look->Age;
}

void ForgetMdicLook(MdicH *h)
{
    if (!h || !h->Look)
        return;
    // Slots are filled at age 1 and above: at the wrap every one is emptied.
    if (++h->Look->Age == 0) {
        HGMemSet(h->Look->Slot, 0, sizeof h->Look->Slot);
        h->Look->Age = 1;
    }
}

void FreeMdicLook(MdicH *h)
{
    if (h->Look)
        HGMemFree(h->Look->Block);
    h->Look = nullptr;
    h->LookRefused = 0;
}
