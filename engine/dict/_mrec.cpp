// Dictionary records: copies with or without links, the word, the links and comparison.
#include "dict/_mrec.h"

#include "codes/_cd_func.h"
#include "codes/_jscode.h"
#include "dict/_dic_tpl.h"

namespace {
// Creates, copies, compares and releases dictionary records. CreateMrec runs InitMrec first, so
// the setters and cleanup paths start from null pointers. The Dup functions share dupMrec and
// differ only in the links they ask for, while CopyMrec_Full refills an existing record and reuses
// its buffers. MakeMrec_JscString stores the word before it asks for a sound, because
// ThinkMrecSound reads the stored word. ResetMrec releases what a record owns and ends in
// InitMrec, and FreeMrec runs it before the record itself goes.
Mrec *dupMrec(const Mrec *rec, DicDupLinks links)
{
    if (!rec)
        return nullptr;
    Mrec *d = CreateMrec();
    if (!d)
        return nullptr;
    SetMrec_Mrcif(d, rec);
    bool ok = SetMrec_Word(d, rec->Word) == 1;
    if (ok && rec->Synif)
        ok = (d->Synif = DupSynif(rec->Synif)) != nullptr;
    if (ok && rec->Semif)
        ok = (d->Semif = DupSemif(rec->Semif)) != nullptr;
    // CreateMrec nulled the owned pointers, so the half-built copy can be freed whichever step
    // failed.
    if (!ok) {
        FreeMrec(&d);
        return nullptr;
    }
    DicCopyLinks(d, rec, links);
    return d;
}

// *d becomes a copy of s (none for NULL), in d's block when it has one.
template <typename T>
bool copyBlock(T **d, const T *s, T *(*dup)(const T *), int (*release)(T **))
{
    if (!s)
        return !*d || release(d) == 1; // most records carry neither block
    if (*d) {
        // Refilling in place keeps the block's address, so pointers to it held elsewhere stay
        // usable.
        HGMemCpy(*d, s, sizeof(T));
        return true;
    }
    return (*d = dup(s)) != nullptr;
}

// d's word becomes w (none for NULL or empty), in d's buffer when w fits.
bool copyWord(Mrec *d, const char *w)
{
    if (!w || !*w) {
        HGMemFree(d->Word);
        d->Word = nullptr;
        return true;
    }
    // the old word's length, as far as the new one needs
    int n = 0;
    // No buffer size is stored, so the old text's length stands for it. Old "abcd" and new "xy":
    // the loop stops at n = 2 with w at its end, and three bytes are copied. Old "ab" and new
    // "xyz": it stops at 2 with 'z' left over, so a new buffer is made.
    if (d->Word)
        while (w[n] && d->Word[n])
            ++n;
    if (d->Word && !w[n]) {
        HGMemCpy(d->Word, w, static_cast<size_t>(n) + 1);
        return true;
    }
    // The copy is made before the old word is freed, so a failed allocation leaves d's word as it
    // was.
    char *copy = HGStrDup(w);
    if (!copy)
        return false;
    HGMemFree(d->Word);
    d->Word = copy;
    return true;
}

inline bool isJamoByte(unsigned char b)
{
    return IsJsc_ChoByte(b) || IsJsc_JungByte(b) || IsJsc_JongByte(b);
}
} // namespace

Mrec *CreateMrec() { return DicCreate(InitMrec); }

// Overwrites the pointers without freeing them, so it suits raw memory or a record already
// emptied; a filled record goes through ResetMrec.
int InitMrec(Mrec *rec)
{
    if (!rec)
        return 0;
    InitMrcif(rec);
    rec->Word = nullptr;
    rec->Synif = nullptr;
    rec->Semif = nullptr;
    InitMrec_LinkInfo(rec);
    return 1;
}

int FreeMrec(Mrec **prec)
{
    return DicFreeBlock<Mrec>(prec, [](Mrec *r) { ResetMrec(r); });
}

int ResetMrec(Mrec *rec)
{
    if (!rec)
        return 0;
    HGMemFree(rec->Word);
    if (rec->Synif) // most records carry neither block
        FreeSynif(&rec->Synif);
    if (rec->Semif)
        FreeSemif(&rec->Semif);
    // Nulls the pointers just released, so a second reset does not free them again.
    return InitMrec(rec);
}

Mrec *DupMrec(const Mrec *rec)
{
    return dupMrec(rec, DIC_DUP_NO_LINKS);
}

Mrec *DupMrec_LinInfo(const Mrec *rec)
{
    return dupMrec(rec, DIC_DUP_LIST);
}

Mrec *DupMrec_Full(const Mrec *rec)
{
    return dupMrec(rec, DIC_DUP_ALL);
}

int CopyMrec_Full(Mrec *d, const Mrec *s)
{
    if (!d || !s)
        return 0;
    // The steps that can fail come first. After a 0 the attributes and links are still d's old
    // ones, though its word or Synif may already be new.
    if (!copyWord(d, s->Word) || !copyBlock(&d->Synif, s->Synif, DupSynif, FreeSynif) ||
        !copyBlock(&d->Semif, s->Semif, DupSemif, FreeSemif))
        return 0;
    SetMrec_Mrcif(d, s);
    DicCopyLinks(d, s, DIC_DUP_ALL);
    return 1;
}

const Mrec *FirstMrec_Homograph(const Mrec *rec)
{
    // Compares neighbours only, so it finds the whole run just when records of equal word stand
    // next to each other, as CompMrec orders them. Prev is tested first because CompMrec_Word also
    // answers 0 for a missing record.
    while (rec && rec->Prev && CompMrec_Word(rec->Prev, rec) == 0)
        rec = rec->Prev;
    return rec;
}

Mrec *MakeMrec_JscString(const char *jsc)
{
    if (!jsc || !*jsc)
        return nullptr;
    // -1 means that no mark was read. "+abc" gives sound 32 and word "abc"; "abc" keeps -1 and has
    // its sound worked out below.
    int sound = -1;
    const char *word = jsc;
    switch (jsc[0]) {
    case '+': sound = 32; break;
    case '-': sound = 64; break;
    case '*': sound = 96; break;
    default: break;
    }
    if (sound >= 0)
        ++word;
    Mrec *rec = CreateMrec();
    if (!rec)
        return nullptr;
    // A mark standing alone, such as "+", leaves an empty word and ends here.
    if (SetMrec_Word(rec, word) != 1 || !rec->Word) {
        FreeMrec(&rec);
        return nullptr;
    }
    if (sound < 0)
        sound = ThinkMrecSound(rec);
    // FreeMrec also nulls rec, so the return below hands back NULL when the sound is refused.
    if (!SetMrcifSound(rec, sound))
        FreeMrec(&rec);
    return rec;
}

int SetMrec_Mrcif(Mrec *rec, const Mrcif *m)
{
    if (!rec || !m)
        return 0;
    // The base part alone is the target, so the word, the blocks and the links stay untouched. A
    // record may be handed its own block, which needs no copy.
    Mrcif *own = rec;
    if (own != m)
        HGMemCpy(own, m, sizeof(Mrcif));
    return 1;
}

int SetMrec_Word(Mrec *rec, const char *jsc) { return rec ? DicStoreText(&rec->Word, jsc) : 0; }

int PushMrec_Word(const Mrec *rec, char **out)
{
    return rec && out ? DicPushText(rec->Word, out) : 0;
}

int GetMrec_WordJscode(const Mrec *rec, int i)
{
    if (!rec || !rec->Word)
        return 0;
    int n = HGStrLen(rec->Word);
    if (n == 0 || i >= n)
        return 0;
    // Any negative index means the last byte, not an offset from the end: in a 3-byte word both -1
    // and -2 read index 2.
    if (i < 0)
        i = n - 1;
    unsigned char b = static_cast<unsigned char>(rec->Word[i]);
    return isJamoByte(b) ? b : 0;
}

int SetMrec_MdicH(Mrec *rec, MdicH *dic) { return DicSetOwner(rec, dic); }
int InitMrec_LinLink(Mrec *rec) { return DicInitLinLink(rec); }
int InitMrec_BinLink(Mrec *rec) { return DicInitBinLink(rec); }
int InitMrec_LinkInfo(Mrec *rec) { return DicInitLinkInfo(rec); }

int CompMrec_Word(const Mrec *a, const Mrec *b)
{
    return a && b ? DicCompText(a->Word, b->Word) : 0;
}

int CompMrec(const Mrec *a, const Mrec *b)
{
    if (!a || !b)
        return 0;
    int d = CompMrec_Word(a, b);
    if (d != 0)
        return d;
    // Compared, not subtracted: values from a file may be extreme.
    if (a->LocPos != b->LocPos)
        return a->LocPos < b->LocPos ? -1 : 1;
    // The low five bits give 0..31, so this subtraction cannot overflow. Minf 0x25 against 0x43
    // compares 5 with 3 and answers 2; the upper bits have no say.
    return (a->Minf & 0x1f) - (b->Minf & 0x1f);
}

short ThinkMrecSound(const Mrec *rec)
{
    return rec ? static_cast<short>(GetJscSound(rec->Word)) : 0;
}
