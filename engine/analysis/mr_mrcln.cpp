// Morpheme sequences: list operations, words joined or imported from text, queries on the records.
#include "analysis/mr_mrcln.h"

#include "analysis/ma_find.h"
#include "codes/_cd_func.h"
#include "codes/_js2ks.h"
#include "codes/_ks2js.h"
#include "dict/__atta_.h"
#include "dict/__bres_.h"
#include "dict/__expn_.h"
#include "dict/_mrec.h"
#include "dict/_mrec_rd.h"
#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {
const char *wordOf(const Marec *m)
{
    return m && m->Mrec ? m->Mrec->Word : nullptr;
}

// New string of the words from first through last (to the end for a NULL
// last) and the suffix; NULL when last is not met or nothing is left.
char *joinWords(const Marec *first, const Marec *last, const char *suffix)
{
    // One pass measures, a second copies. A last that comes before first is not met, so asking for
    // the third through the first of three elements gives NULL.
    int len = 0;
    bool met = false;
    for (const Marec *m = first; m; m = m->Next) {
        len += HGStrLen(wordOf(m));
        if (m == last) {
            met = true;
            break;
        }
    }
    if (last && !met)
        return nullptr;
    int sufLen = HGStrLen(suffix);
    if (len + sufLen == 0)
        return nullptr;
    char *s = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(len + sufLen + 1)));
    if (!s)
        return nullptr;
    char *p = s;
    for (const Marec *m = first; m; m = m->Next) {
        int n = HGStrLen(wordOf(m));
        if (n > 0) // an element without a record has no word to copy
            HGMemCpy(p, wordOf(m), static_cast<size_t>(n));
        p += n;
        if (m == last)
            break;
    }
    HGMemCpy(p, suffix ? suffix : "", static_cast<size_t>(sufLen));
    return s;
}

// One flag at a time: 8 passes, a combination such as 3 does not, nor does 0.
bool validBit(int bit)
{
    return bit == 1 || bit == 2 || bit == 4 || bit == 8 || bit == 16;
}

// Wraps an owned record into a new element appended to l; the record is
// freed on failure.
int addOwned(Mrcln *l, Mrec *rec)
{
    Marec *m = CreateMarec();
    if (!m) {
        FreeMrec(&rec);
        return 0;
    }
    // Set directly, without the copy SetMarec_Mrec would make; from here on FreeMarec disposes of
    // the record as well.
    m->Mrec = rec;
    if (!AddMrcln_Marec(l, m)) {
        FreeMarec(&m);
        return 0;
    }
    return 1;
}
} // namespace

Mrcln *CreateMrcln()
{
    Mrcln *l = static_cast<Mrcln *>(HGMemAlloc(sizeof(Mrcln)));
    if (l)
        InitMrcln(l);
    return l;
}

int InitMrcln(Mrcln *l)
{
    if (!l)
        return 0;
    l->LinkNum = 0;
    l->LnErrFlag = 0;
    l->Head = nullptr;
    l->Tail = nullptr;
    return 1;
}

int FreeMrcln(Mrcln **pl)
{
    if (!pl)
        return 0;
    if (!*pl)
        return 1;
    int ok = FreeMrcln_Marec(*pl);
    HGMemFree(*pl);
    *pl = nullptr;
    return ok;
}

// Empties the list but leaves LnErrFlag as it was; ResetMrcln clears that as well.
int FreeMrcln_Marec(Mrcln *l)
{
    if (!l)
        return 0;
    int ok = 1;
    Marec *m = l->Head;
    while (m) {
        // Read before the free, because FreeMarec may put the element on the per-thread stock and
        // reuse its Next there.
        Marec *next = m->Next;
        if (!FreeMarec(&m))
            ok = 0;
        m = next;
    }
    l->LinkNum = 0;
    l->Head = nullptr;
    l->Tail = nullptr;
    return ok;
}

int ResetMrcln(Mrcln *l)
{
    if (!l)
        return 0;
    int ok = FreeMrcln_Marec(l);
    InitMrcln(l);
    return ok;
}

Mrcln *MakeMrcln(const Marec *m)
{
    if (!m)
        return nullptr;
    Mrcln *l = CreateMrcln();
    if (!l)
        return nullptr;
    Marec *copy = DupMarec(m);
    if (!copy || !AddMrcln_Marec(l, copy)) {
        FreeMarec(&copy);
        FreeMrcln(&l);
    }
    return l;
}

HG_PLAIN_SET(SetMrcln_LinkNum, Mrcln, int, LinkNum)
HG_PLAIN_GET(int, GetMrcln_LinkNum, const Mrcln, LinkNum, 0)
HG_PLAIN_GET(unsigned int, GetMrcln_LnErrFlag, const Mrcln, LnErrFlag, 0)
HG_PLAIN_GET(Marec *, DragMrcln_Head, const Mrcln, Head, nullptr)
HG_PLAIN_GET(Marec *, DragMrcln_Tail, const Mrcln, Tail, nullptr)

int SetMrcln_LnErrFlag(Mrcln *l, int bit, int on)
{
    if (!l)
        return 0;
    // Bit 0 asks for nothing and succeeds, where other values outside the five flags fail.
    if (bit == 0)
        return 1;
    if (!validBit(bit))
        return 0;
    // Only an on of exactly 1 sets the flag; other values clear it.
    if (on == 1)
        l->LnErrFlag |= static_cast<unsigned int>(bit);
    else
        l->LnErrFlag &= ~static_cast<unsigned int>(bit);
    return 1;
}

// A missing list counts as flagged, while an unknown bit does not.
int IsMrcln_LnErrFlag(const Mrcln *l, int bit)
{
    if (!l)
        return 1;
    if (!validBit(bit))
        return 0;
    return (l->LnErrFlag & static_cast<unsigned int>(bit)) != 0;
}

int ResetMrcln_LnErrFlag(Mrcln *l)
{
    if (!l)
        return 0;
    l->LnErrFlag = 0;
    return 1;
}

// Appends the element itself, which the list owns from then on; after a 0 it is still the
// caller's. Its links are overwritten first, so it must be out of any other list.
int AddMrcln_Marec(Mrcln *l, Marec *m)
{
    if (!l || !m)
        return 0;
    InitMarec_Link(m);
    if (l->Head && l->LinkNum > 0) {
        l->Tail->Next = m;
        m->Prev = l->Tail;
        l->Tail = m;
        ++l->LinkNum;
        return 1;
    }
    if (!l->Head && l->LinkNum == 0) {
        l->Head = m;
        l->Tail = m;
        l->LinkNum = 1;
        return 1;
    }
    return 0;
}

int AdoptMrcln_Mrec(Mrcln *l, const Mrec *rec)
{
    if (!l || !rec)
        return 0;
    Marec *m = MakeMarec(rec);
    if (!m)
        return 0;
    if (!AddMrcln_Marec(l, m)) {
        FreeMarec(&m);
        return 0;
    }
    return 1;
}

int GrowMrcln_Marec(Mrcln *dst, const Mrcln *src)
{
    if (!dst || !src)
        return 0;
    dst->LnErrFlag = src->LnErrFlag;
    // Counted, so that growing a list from itself ends.
    int n = src->LinkNum;
    const Marec *m = src->Head;
    for (int i = 0; i < n && m; ++i, m = m->Next) {
        Marec *copy = DupMarec(m);
        // Copies appended before a failure stay in dst for the caller to free.
        if (!copy)
            return 0;
        if (!AddMrcln_Marec(dst, copy)) {
            FreeMarec(&copy);
            return 0;
        }
    }
    return 1;
}

// Counts from 0, whereas FindMrcln_Order counts from 1: in a list of three the last element has
// index 2 and order 3.
Marec *LocateMrcln_Marec(const Mrcln *l, int index)
{
    if (!l || index < 0 || index >= l->LinkNum)
        return nullptr;
    Marec *m = l->Head;
    for (int i = 0; m && i < index; ++i)
        m = m->Next;
    return m;
}

Mrec *LocateMrcln_Mrec(const Mrcln *l, int index)
{
    return DragMarec_Mrec(LocateMrcln_Marec(l, index));
}

// The element keeps its place and links; just the record in it is replaced by a copy. A failed
// copy leaves the element linked but without a record.
int ChangeMrcln_Mrec(Mrcln *l, const Mrec *rec, int index)
{
    if (!l || !rec)
        return 0;
    Marec *m = LocateMrcln_Marec(l, index);
    return m ? SetMarec_Mrec(m, rec) : 0;
}

// Doubles as the membership test: 0 means that m is not in the list.
int FindMrcln_Order(const Mrcln *l, const Marec *m)
{
    if (!l || !m)
        return 0;
    int i = 1;
    for (const Marec *p = l->Head; p; p = p->Next, ++i)
        if (p == m)
            return i;
    return 0;
}

Marec *FindMrcln_JscWord(const Mrcln *l, const char *jsc)
{
    if (!l || !jsc)
        return nullptr;
    for (Marec *m = l->Head; m; m = m->Next) {
        const char *w = wordOf(m);
        if (!w)
            return nullptr;
        if (HGStrCmp(w, jsc) == 0)
            return m;
    }
    return nullptr;
}

// Takes the element out without freeing it; it then belongs to the caller. The walk by
// FindMrcln_Order comes first because an element of another list would have that list's neighbours
// rewired and this LinkNum lowered.
int UnlinkMrcln_Marec(Mrcln *l, Marec *m)
{
    if (FindMrcln_Order(l, m) < 1)
        return 0;
    if (m->Prev) {
        if (m->Next) {
            m->Prev->Next = m->Next;
            m->Next->Prev = m->Prev;
        } else {
            if (l->Tail != m)
                return 0;
            m->Prev->Next = nullptr;
            l->Tail = m->Prev;
        }
    } else {
        if (l->Head != m)
            return 0;
        if (m->Next) {
            l->Head = m->Next;
            l->Head->Prev = nullptr;
        } else {
            if (l->Tail != m)
                return 0;
            l->Head = nullptr;
            l->Tail = nullptr;
        }
    }
    --l->LinkNum;
    // Last, since the branches above need the element's own links to join its neighbours.
    InitMarec_Link(m);
    return 1;
}

int DelMrcln_Marec(Mrcln *l, Marec **pm)
{
    if (!l || !pm || !*pm)
        return 0;
    if (!UnlinkMrcln_Marec(l, *pm))
        return 0;
    return FreeMarec(pm);
}

// Replaces the contents by copies of the run of records sharing rec's word, whichever of them rec
// is: the walk starts at the first homograph and follows Next until the word changes.
int AlignMrcln_MrecClone(Mrcln *l, const Mrec *rec)
{
    if (!l || !rec)
        return 0;
    // rec may be held by the list itself: a copy outlives the reset.
    Mrec *own = nullptr;
    for (const Marec *m = l->Head; m; m = m->Next)
        if (m->Mrec == rec) {
            if (!(own = DupMrec_Full(rec)))
                return 0;
            // The copy keeps the dictionary links, so its homographs can still be reached after
            // the list is emptied.
            rec = own;
            break;
        }
    ResetMrcln(l);
    int ok = 1;
    for (const Mrec *r = FirstMrec_Homograph(rec); r; r = r->Next) {
        if (!AdoptMrcln_Mrec(l, r)) {
            ok = 0;
            break;
        }
        if (!r->Next || CompMrec_Word(r->Next, r) != 0)
            break;
    }
    FreeMrec(&own);
    return ok;
}

char *ExtractMrcln_JscString(const Mrcln *l, const char *suffix)
{
    if (!l || l->LinkNum < 1 || !l->Head)
        return nullptr;
    return SubExtractMrcln_JscString(l, l->Head, l->Tail, suffix);
}

// Checks here that first belongs to the list; whether last follows it is found out by joinWords.
// The caller frees the string.
char *SubExtractMrcln_JscString(const Mrcln *l, const Marec *first, const Marec *last,
                                const char *suffix)
{
    if (!l || !first || !last || FindMrcln_Order(l, first) < 1)
        return nullptr;
    return joinWords(first, last, suffix);
}

int NewImportMrcln_KscString(Mrcln *l, const char *ksc, int mode)
{
    if (!l || !ksc)
        return 0;
    ResetMrcln(l);
    if (!*ksc)
        return 0;
    return WithKsc2Jsc(ksc, 0,
                       [&](const char *jsc) { return NewImportMrcln_JscString(l, jsc, mode); });
}

// Makes the list a single made-up noun with the given word and the final-sound class taken from
// it. A NULL argument leaves the list alone; an empty word or a failure empties it.
int NewImportMrcln_JscString(Mrcln *l, const char *jsc, int mode)
{
    if (!l || !jsc)
        return 0;
    if (!*jsc) {
        ResetMrcln(l);
        return 0;
    }
    // The record is made before the reset: jsc may be a word the list holds.
    Mrec *rec = CreateMrec();
    int ok = rec && SetMrec_Word(rec, jsc) && SetMrcifPumsa(rec, PUMSA_NOUN) &&
             SetMrcifSound(rec, GetJscSound(jsc));
    // Mode 1 also turns on the three states 128, 64 and 32 in one call, mask 224; the guesser
    // imports its nouns this way.
    if (ok && mode == 1)
        ok = SetMrcifVSFState(rec, 128 | 64 | 32, 1);
    ResetMrcln(l);
    if (!ok) {
        FreeMrec(&rec);
        return 0;
    }
    return addOwned(l, rec);
}

int IsNonStdMrcln(const Mrcln *l)
{
    if (!l)
        return 0;
    for (const Marec *m = l->Head; m; m = m->Next)
        if (IsMrcifNonStandard(m->Mrec))
            return 1;
    return 0;
}

// Reduces the types to flags of 0 or 1 over the whole list. In each group the third value is the
// first two together, as 12 is 4 with 8, so a record with both counts as well.
int FetchMrcln_SoftType(const Mrcln *l, int *admin, int *koLang, int *jpLang)
{
    if (!l || !admin || !koLang || !jpLang)
        return 0;
    *admin = *koLang = *jpLang = 0;
    for (const Marec *m = l->Head; m; m = m->Next) {
        if (!m->Mrec)
            continue;
        int a = GetMrcifSoftAdminType(m->Mrec);
        int k = GetMrcifSoftKoLangType(m->Mrec);
        int j = GetMrcifSoftJpLangType(m->Mrec);
        if (a == 1 || a == 2 || a == 3)
            *admin = 1;
        if (k == 4 || k == 8 || k == 12)
            *koLang = 1;
        if (j == 16 || j == 32 || j == 48)
            *jpLang = 1;
    }
    return 1;
}

int CheckMrcln_SynID(const Mrcln *l, int *synId)
{
    if (!l || !synId)
        return 0;
    *synId = 0;
    for (const Marec *m = l->Head; m; m = m->Next) {
        // The first positive id in list order wins; with none the answer is still 1 and synId
        // stays 0.
        int id = m->Mrec ? GetSynif_SynID(m->Mrec->Synif) : 0;
        if (id > 0) {
            *synId = id;
            break;
        }
    }
    return 1;
}

int IsMrcln_AttachForm(const Mrcln *l)
{
    if (!l)
        return 0;
    for (const Marec *m = l->Head; m; m = m->Next) {
        const Mrec *r = m->Mrec;
        if (IsMrcifSfxNounSpaceType(r) || IsMrcifParSpaceType(r) || GetMrcifAttav(r) > 0)
            return 1;
    }
    return 0;
}

int GetMrcln_PumsaNum(const Mrcln *l, int pumsa)
{
    if (!l)
        return 0;
    // Only the low byte is compared: 268 (0x10c) counts the same records as 12.
    int p = pumsa & 0xff, n = 0;
    for (const Marec *m = l->Head; m; m = m->Next)
        if (m->Mrec && GetMrcifPumsa(m->Mrec) == p)
            ++n;
    return n;
}

// Orders by the first pair of words that differs; when one list runs out first, the shorter is the
// lesser. NULL lists also give 0, so that answer alone does not prove equality.
int CompMrcln_MrecWord(const Mrcln *a, const Mrcln *b)
{
    if (!a || !b)
        return 0;
    const Marec *x = a->Head, *y = b->Head;
    for (; x && y; x = x->Next, y = y->Next) {
        int c = HGStrCmp(wordOf(x), wordOf(y));
        if (c != 0)
            return c;
    }
    if (x)
        return 1;
    return y ? -1 : 0;
}

// Counted on the joined words rather than summed by element, so jamo on both sides of a boundary
// are read together.
int GetMrcln_JscSyllableNum(const Mrcln *l)
{
    char *s = ExtractMrcln_JscString(l, nullptr);
    int n = s ? GetJscSyllableNum(s) : 0;
    HGMemFree(s);
    return n;
}

int GetMrcln_KscLen(const Mrcln *l)
{
    char *s = ExtractMrcln_JscString(l, nullptr);
    int n = s ? GetJscStrn_KscStrnLen(s) : 0;
    HGMemFree(s);
    return n;
}

namespace {
// Appends unit k of a compound record: the noun entry the look-up finds for
// the unit's word, else the compound record carrying the unit's word.
int addCpnounUnit(MrpH *h, Mrcln *out, const Mrec *rec, int k)
{
    char *unit = MakeMrec_CpnounUnitWord(rec, k);
    if (!unit)
        return 0;
    int ok;
    const Mrec *noun = ControlIDNoun(FindFreeWord_JscSingle(h, unit));
    if (noun) {
        ok = AdoptMrcln_Mrec(out, noun);
    } else {
        Mrec *copy = DupMrec_Full(rec);
        // Once addOwned is called it owns the copy, failed or not, so the free below is for a
        // failure before that.
        if (copy && SetMrec_Word(copy, unit))
            ok = addOwned(out, copy);
        else {
            FreeMrec(&copy);
            ok = 0;
        }
    }
    HGMemFree(unit);
    return ok;
}
} // namespace

// Builds a new list for the caller to free; l is not changed. Two elements with unit counts 0 and
// 3 give 1 + 3 = 4 elements. A failure on the way frees the partial result and gives NULL.
Mrcln *ExpandMrcln_CpnounUnit(MrpH *h, const Mrcln *l)
{
    if (!h || !l || l->LinkNum < 1)
        return nullptr;
    Mrcln *out = CreateMrcln();
    if (!out)
        return nullptr;
    out->LnErrFlag = l->LnErrFlag;
    for (const Marec *m = l->Head; m; m = m->Next) {
        int n = GetMrcifCpnounNum(m->Mrec);
        bool ok = true;
        if (n <= 0) {
            Marec *copy = DupMarec(m);
            if (!copy || !AddMrcln_Marec(out, copy)) {
                FreeMarec(&copy);
                ok = false;
            }
        } else if (n == 1) {
            // A compound of a single unit is treated as an error and ends the whole expansion.
            ok = false;
        } else {
            for (int k = 1; ok && k <= n; ++k)
                ok = addCpnounUnit(h, out, m->Mrec, k);
        }
        if (!ok) {
            FreeMrcln(&out);
            return nullptr;
        }
    }
    return out;
}
