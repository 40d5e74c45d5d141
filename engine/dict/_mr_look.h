// A bounded cache of a dictionary's look-ups on disk, held by its handle: a
// word's first record, or its absence, and whether longer words begin with
// it, as the last look-up of the word found it. Records loaded from the file stay and never move, so an answer holds
// until the records in memory change; whoever adds, removes or frees records
// forgets the cache. A look-up that failed to read is never kept.
#ifndef KSP_DICT__MR_LOOK_H
#define KSP_DICT__MR_LOOK_H

#include <cstddef>
#include <cstdint>
#include <cstring>

struct Mrec;
struct MdicH;

constexpr int MDIC_LOOK_SLOTS = 16384; // a power of two
constexpr int MDIC_LOOK_CHUNKS = 6;   // of eight bytes
constexpr int MDIC_LOOK_WORD = 8 * MDIC_LOOK_CHUNKS; // longer words are not kept

// 64 bytes: a slot fills one cache line, and lies in one.
struct alignas(64) MdicLookSlot {
    uint64_t Word[MDIC_LOOK_CHUNKS]; // the word's bytes, zeros after them
    Mrec *Rec;                       // NULL for a word that is absent
    uint32_t Age;                    // the cache's age when filled
    uint16_t Len;                    // 0: empty
    uint16_t Extends;                // a longer word begins with this one
};

static_assert(sizeof(MdicLookSlot) == 64, "a slot is one cache line");

// Forgetting ages the cache: a slot of another age is empty.
struct MdicLook {
    MdicLookSlot Slot[MDIC_LOOK_SLOTS];
    uint32_t Age;
    void *Block; // the allocation the cache is aligned in
};

// A word as the caches take it, made once for every dictionary asked: its
// bytes in chunks with zeros after them, so that Word is also the word as a
// string, and its slot. A word that is empty or too long is not kept: Len is
// 0 and Str is the caller's string.
struct MdicLookKey {
    uint64_t Word[MDIC_LOOK_CHUNKS + 1];
    const char *Str; // the word as a string
    uint32_t Len;
    uint32_t Slot;
};

// The n bytes at p (1 to 8) as a chunk, zeros after them: two loads that
// may overlap, of four bytes, or of two.
inline uint64_t LastMdicLookChunk(const char *p, size_t n)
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

// The key of the len bytes at word, which need no terminator unless they
// are none or more than MDIC_LOOK_WORD.
inline void MakeMdicLookKey(MdicLookKey *k, const char *word, size_t len)
{
    constexpr uint64_t mix = 0x9e3779b97f4a7c15ull;
    k->Str = word;
    k->Len = 0;
    if (len < 1 || len > MDIC_LOOK_WORD)
        return;
    const size_t last = (len - 1) / 8;
    uint64_t hash = len;
    for (size_t i = 0; i < last; ++i) {
        std::memcpy(&k->Word[i], word + 8 * i, 8);
        hash = (hash ^ k->Word[i]) * mix;
    }
    k->Word[last] = LastMdicLookChunk(word + 8 * last, len - 8 * last);
    hash = (hash ^ k->Word[last]) * mix;
    k->Word[last + 1] = 0;
    k->Str = reinterpret_cast<const char *>(k->Word);
    k->Len = static_cast<uint32_t>(len);
    k->Slot = static_cast<uint32_t>((hash >> 40) & (MDIC_LOOK_SLOTS - 1));
}

// Whether slot s, in a cache of that age, holds the key's word.
inline bool HoldsMdicLook(const MdicLookSlot *s, uint32_t age, const MdicLookKey *k)
{
    if (s->Age != age || s->Len != k->Len)
        return false;
    for (uint32_t i = 0, used = (k->Len + 7) / 8; i < used; ++i)
        if (s->Word[i] != k->Word[i])
            return false;
    return true;
}

// The slot the key's word goes in, the cache made on first use; NULL for a
// word not kept, or when the cache cannot be made (the handle then goes on
// without one). *hit says whether it holds the word.
MdicLookSlot *SlotMdicLook(MdicH *h, const MdicLookKey *k, bool *hit);
// Keeps rec (NULL: absent) as the answer for the key's word in its slot,
// with whether a longer word begins with it.
void FillMdicLook(MdicH *h, MdicLookSlot *s, const MdicLookKey *k, Mrec *rec, bool extends);
// Every answer forgotten; the cache stays.
void ForgetMdicLook(MdicH *h);
void FreeMdicLook(MdicH *h);

#endif
