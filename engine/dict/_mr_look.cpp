// The look-up cache of a dictionary on disk: one slot per hash, the newer answer replacing.
#include "dict/_mr_look.h"

#include <cstring>

#include "dict/_dic_h.h"
#include "kit/hgk_mem.h"

namespace {
// A hash of the word's n bytes, eight at a time.
uint32_t hashOf(const char *word, size_t n)
{
    const uint64_t k = 0x9e3779b97f4a7c15ull;
    uint64_t h = n, v;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::memcpy(&v, word + i, 8);
        h = (h ^ v) * k;
    }
    v = 0;
    std::memcpy(&v, word + i, n - i);
    h = (h ^ v) * k;
    return static_cast<uint32_t>(h >> 32);
}
} // namespace

MdicLookSlot *SlotMdicLook(MdicH *h, const char *word, bool *hit)
{
    *hit = false;
    const size_t len = std::strlen(word);
    if (len < 1 || len > MDIC_LOOK_WORD)
        return nullptr;
    const uint32_t hash = hashOf(word, len);
    if (!h->Look) {
        if (h->LookRefused)
            return nullptr;
        h->Look = static_cast<MdicLook *>(HGMemAlloc(sizeof(MdicLook)));
        if (!h->Look) {
            h->LookRefused = 1;
            return nullptr;
        }
        h->Look->Age = 1;
    }
    MdicLookSlot *s = &h->Look->Slot[hash & (MDIC_LOOK_SLOTS - 1)];
    *hit = s->Age == h->Look->Age && s->Len == len && s->Hash == hash &&
           std::memcmp(s->Word, word, len) == 0;
    if (!*hit) {
        s->Len = 0;
        s->Hash = hash;
    }
    return s;
}

void FillMdicLook(MdicH *h, MdicLookSlot *s, const char *word, Mrec *rec)
{
    const size_t len = std::strlen(word);
    HGMemCpy(s->Word, word, len);
    s->Rec = rec;
    s->Age = h->Look->Age;
    s->Len = static_cast<unsigned char>(len);
}

void ForgetMdicLook(MdicH *h)
{
    if (!h || !h->Look)
        return;
    // Slots are filled at age 1 and above: at the wrap every one is emptied.
    if (++h->Look->Age == 0) {
        HGMemSet(h->Look, 0, sizeof(MdicLook));
        h->Look->Age = 1;
    }
}

void FreeMdicLook(MdicH *h)
{
    HGMemFree(h->Look);
    h->Look = nullptr;
    h->LookRefused = 0;
}
