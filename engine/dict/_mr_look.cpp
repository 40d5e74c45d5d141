// The look-up cache of a dictionary on disk: one slot per hash, the newer answer replacing.
#include "dict/_mr_look.h"

#include <cstdint>

#include "dict/_dic_h.h"
#include "kit/hgk_mem.h"

namespace {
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

MdicLookSlot *SlotMdicLook(MdicH *h, const MdicLookKey *k, bool *hit)
{
    *hit = false;
    if (k->Len < 1)
        return nullptr;
    if (!h->Look) {
        if (h->LookRefused)
            return nullptr;
        h->Look = makeLook();
        if (!h->Look) {
            h->LookRefused = 1;
            return nullptr;
        }
    }
    MdicLookSlot *s = &h->Look->Slot[k->Slot];
    *hit = HoldsMdicLook(s, h->Look->Age, k);
    if (!*hit)
        s->Len = 0;
    return s;
}

void FillMdicLook(MdicH *h, MdicLookSlot *s, const MdicLookKey *k, Mrec *rec, bool extends)
{
    const size_t used = (k->Len + 7) / 8;
    for (size_t i = 0; i < MDIC_LOOK_CHUNKS; ++i)
        s->Word[i] = i < used ? k->Word[i] : 0;
    s->Len = static_cast<uint16_t>(k->Len);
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
