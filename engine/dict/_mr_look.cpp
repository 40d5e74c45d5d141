// The look-up cache of a dictionary on disk: one slot per hash, the newer answer replacing.
#include "dict/_mr_look.h"

#include <cstdint>
#include <cstring>

#include "dict/_dic_h.h"
#include "kit/hgk_mem.h"

namespace {
constexpr uint64_t LOOK_MIX = 0x9e3779b97f4a7c15ull;

// The n bytes at p (1 to 8) as a chunk, zeros after them: two loads that
// may overlap, of four bytes, or of two.
uint64_t lastChunk(const char *p, size_t n)
{
    unsigned char b[8] = {};
    if (n >= 4) {
        std::memcpy(b, p, 4);
        std::memcpy(b + n - 4, p + n - 4, 4);
    } else if (n >= 2) {
        std::memcpy(b, p, 2);
        std::memcpy(b + n - 2, p + n - 2, 2);
    } else {
        b[0] = static_cast<unsigned char>(p[0]);
    }
    uint64_t c;
    std::memcpy(&c, b, 8);
    return c;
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

void MakeMdicLookKey(MdicLookKey *k, const char *word, size_t len)
{
    k->Str = word;
    k->Len = 0;
    if (len < 1 || len > MDIC_LOOK_WORD)
        return;
    const size_t last = (len - 1) / 8;
    uint64_t hash = len;
    for (size_t i = 0; i < last; ++i) {
        std::memcpy(&k->Word[i], word + 8 * i, 8);
        hash = (hash ^ k->Word[i]) * LOOK_MIX;
    }
    k->Word[last] = lastChunk(word + 8 * last, len - 8 * last);
    hash = (hash ^ k->Word[last]) * LOOK_MIX;
    k->Word[last + 1] = 0;
    k->Str = reinterpret_cast<const char *>(k->Word);
    k->Len = static_cast<uint32_t>(len);
    k->Slot = static_cast<uint32_t>((hash >> 40) & (MDIC_LOOK_SLOTS - 1));
}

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
    bool same = s->Age == h->Look->Age && s->Len == k->Len;
    for (size_t i = 0, used = (k->Len + 7) / 8; same && i < used; ++i)
        same = s->Word[i] == k->Word[i];
    *hit = same;
    if (!same)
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
