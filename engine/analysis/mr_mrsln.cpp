// Reading lists: list operations, look-ups by id, compactions by the last function morpheme.
#include "analysis/mr_mrsln.h"

#include "dict/__atta_.h"
#include "dict/__expn_.h"
#include "dict/__usrl_.h"
#include "dict/_mrec.h"
#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

// Keeps the readings of one word as a doubly linked list that owns both its elements and its copy
// of the word. Readings enter through AddMrsln_Mares, directly or as copies made by
// AdoptMrsln_Mares, and leave through UnlinkMrsln_Mares. Both keep MaID equal to the 1-based
// position, which look-up by id relies on. The check functions walk from the head and stop at the
// first answer, while the compactions share one loop that deletes readings by their last function
// record.
Mrsln *CreateMrsln()
{
    Mrsln *l = static_cast<Mrsln *>(HGMemAlloc(sizeof(Mrsln)));
    if (l)
        InitMrsln(l);
    return l;
}

int InitMrsln(Mrsln *l)
{
    if (!l)
        return 0;
    l->JscWord = nullptr;
    l->LinkNum = 0;
    l->Head = nullptr;
    l->Tail = nullptr;
    return 1;
}

int FreeMrsln(Mrsln **pl)
{
    if (!pl)
        return 0;
    if (!*pl)
        return 1;
    // The word, the readings and the list go in that order, since the first two are reached
    // through the list. A failure among the readings changes only the result: the list is still
    // released and the caller's pointer cleared.
    HGMemFree((*pl)->JscWord);
    int ok = FreeMrsln_Mares(*pl);
    HGMemFree(*pl);
    *pl = nullptr;
    return ok;
}

int FreeMrsln_Mares(Mrsln *l)
{
    if (!l)
        return 0;
    int ok = 1;
    Mares *r = l->Head;
    while (r) {
        // Next is taken before FreeMares, which is handed the address of r and ends the reading's
        // life. A reading that fails to free doesn't stop the walk.
        Mares *next = r->Next;
        if (!FreeMares(&r))
            ok = 0;
        r = next;
    }
    l->LinkNum = 0;
    l->Head = nullptr;
    l->Tail = nullptr;
    return ok;
}

int ResetMrsln(Mrsln *l)
{
    if (!l)
        return 0;
    HGMemFree(l->JscWord);
    l->JscWord = nullptr;
    int ok = FreeMrsln_Mares(l);
    InitMrsln(l);
    return ok;
}

Mrsln *MakeMrsln_JscWord(const char *jsc)
{
    if (!jsc)
        return nullptr;
    Mrsln *l = CreateMrsln();
    // When the word can't be copied, FreeMrsln also sets l to null, so the return below yields
    // nullptr rather than a half-built list.
    if (l && !SetMrsln_JscWord(l, jsc))
        FreeMrsln(&l);
    return l;
}

Mrsln *MakeMrsln(const Mares *r)
{
    if (!r)
        return nullptr;
    Mrsln *l = CreateMrsln();
    if (l && !AdoptMrsln_Mares(l, r))
        FreeMrsln(&l);
    return l;
}

Mrsln *DupMrsln(const Mrsln *l)
{
    if (!l)
        return nullptr;
    Mrsln *copy = CreateMrsln();
    // A source without a word is no failure, because SetMrsln_JscWord answers 1 for null. Readings
    // are appended one by one and so numbered afresh from 1; if one can't be copied, the whole new
    // list is dropped.
    if (copy && (!SetMrsln_JscWord(copy, l->JscWord) || !GrowMrsln_Mares(copy, l)))
        FreeMrsln(&copy);
    return copy;
}

int SetMrsln_JscWord(Mrsln *l, const char *jsc)
{
    if (!l)
        return 0;
    // Copy before freeing: jsc may be the word held.
    bool wanted = jsc && *jsc;
    char *copy = wanted ? HGStrDup(jsc) : nullptr;
    HGMemFree(l->JscWord);
    l->JscWord = copy;
    // A null or empty jsc clears the word and succeeds. If the copy fails the answer is 0, and the
    // former word is already gone.
    return wanted ? copy != nullptr : 1;
}

HG_PLAIN_GET(char *, DragMrsln_JscWord, const Mrsln, JscWord, nullptr)
HG_PLAIN_SET(SetMrsln_LinkNum, Mrsln, int, LinkNum)
HG_PLAIN_GET(int, GetMrsln_LinkNum, const Mrsln, LinkNum, 0)
HG_PLAIN_GET(Mares *, DragMrsln_Head, const Mrsln, Head, nullptr)
HG_PLAIN_GET(Mares *, DragMrsln_Tail, const Mrsln, Tail, nullptr)

int AddMrsln_Mares(Mrsln *l, Mares *r)
{
    if (!l || !r)
        return 0;
    InitMares_Link(r);
    // Head and count must agree: both set, or both empty. Any other mix is refused with 0, and r
    // then still belongs to the caller.
    if (l->Head && l->LinkNum > 0) {
        l->Tail->Next = r;
        r->Prev = l->Tail;
        l->Tail = r;
        ++l->LinkNum;
    } else if (!l->Head && l->LinkNum == 0) {
        l->Head = r;
        l->Tail = r;
        l->LinkNum = 1;
    } else {
        return 0;
    }
    // The count already includes r, so the third reading appended gets MaID 3.
    r->MaID = l->LinkNum;
    return 1;
}

int AdoptMrsln_Mares(Mrsln *l, const Mares *r)
{
    if (!l || !r)
        return 0;
    Mares *copy = DupMares(r);
    if (!copy)
        return 0;
    if (!AddMrsln_Mares(l, copy)) {
        // The refused copy never joined the list, so nothing else would free it.
        FreeMares(&copy);
        return 0;
    }
    return 1;
}

int GrowMrsln_Mares(Mrsln *dst, const Mrsln *src)
{
    if (!dst || !src)
        return 0;
    // Counted, so that growing a list from itself ends.
    int n = src->LinkNum;
    // With dst and src the same list of 2 readings, the walk copies those 2 and stops at 4. A
    // failed copy ends it with 0, and the readings appended so far stay in dst.
    const Mares *r = src->Head;
    for (int i = 0; i < n && r; ++i, r = r->Next)
        if (!AdoptMrsln_Mares(dst, r))
            return 0;
    return 1;
}

Mares *LocateMrsln_Mares(const Mrsln *l, int index)
{
    if (!l || index < 0 || index >= l->LinkNum)
        return nullptr;
    Mares *r = l->Head;
    for (int i = 0; r && i < index; ++i)
        r = r->Next;
    return r;
}

int FindMrsln_Order(const Mrsln *l, const Mares *r)
{
    if (!l || !r)
        return 0;
    int i = 1;
    for (const Mares *p = l->Head; p; p = p->Next, ++i)
        if (p == r)
            return i;
    return 0;
}

Mares *FindMrsln_Mares_MaID(const Mrsln *l, int id)
{
    // The upper bound holds because ids run from 1 to LinkNum without gaps.
    if (!l || id < 1 || id > l->LinkNum)
        return nullptr;
    for (Mares *r = l->Head; r; r = r->Next)
        if (r->MaID == id)
            return r;
    return nullptr;
}

int ControlMrsln_Mares_MaID(Mrsln *l)
{
    if (!l)
        return 0;
    int id = 1;
    // Ids follow list order alone; whatever MaID a reading had before is overwritten.
    for (Mares *r = l->Head; r; r = r->Next)
        r->MaID = id++;
    return 1;
}

int UnlinkMrsln_Mares(Mrsln *l, Mares *r)
{
    // This walk proves that r belongs to this list before its links are touched, and it also turns
    // away a null l or r.
    if (FindMrsln_Order(l, r) < 1)
        return 0;
    if (r->Prev) {
        // Four cases follow: middle, tail, head and sole element. In the last three, Head or Tail
        // must point at r before it is moved, otherwise the answer is 0 and the list is unchanged.
        if (r->Next) {
            r->Prev->Next = r->Next;
            r->Next->Prev = r->Prev;
        } else {
            if (l->Tail != r)
                return 0;
            r->Prev->Next = nullptr;
            l->Tail = r->Prev;
        }
    } else {
        if (l->Head != r)
            return 0;
        if (r->Next) {
            l->Head = r->Next;
            l->Head->Prev = nullptr;
        } else {
            if (l->Tail != r)
                return 0;
            l->Head = nullptr;
            l->Tail = nullptr;
        }
    }
    --l->LinkNum;
    InitMares_Link(r);
    // Renumbering closes the gap: taking reading 2 out of 1, 2, 3 leaves 1, 2. An id remembered
    // from before the call may now name another reading.
    return ControlMrsln_Mares_MaID(l);
}

int DelMrsln_Mares(Mrsln *l, Mares **pr)
{
    if (!l || !pr || !*pr)
        return 0;
    // Unlinking comes first, so that no neighbour, Head or Tail still points at the reading when
    // it is freed.
    if (!UnlinkMrsln_Mares(l, *pr))
        return 0;
    return FreeMares(pr);
}

int CheckMrsln_SynID(const Mrsln *l, int *ciSyn, int *fiSyn)
{
    if (!l || !ciSyn || !fiSyn)
        return 0;
    *ciSyn = 0;
    *fiSyn = 0;
    for (const Mares *r = l->Head; r; r = r->Next) {
        if (!CheckMares_SynID(r, ciSyn, fiSyn))
            return 0;
        // The first reading that yields either id ends the search, so both results come from the
        // same reading. A return of 1 with both at 0 means that none was found.
        if (*ciSyn > 0 || *fiSyn > 0)
            return 1;
    }
    return 1;
}

Mares *CheckMrsln_AttachFormMares(Mrsln *l)
{
    if (!l || !l->Head)
        return nullptr;
    // Only the first reading is tested; later ones have no say.
    return CheckMares_AttachFormMrcln(l->Head) ? l->Head : nullptr;
}

namespace {
typedef bool (*LastFunTest)(const Mrec *);

bool attachTre(const Mrec *r)
{
    return GetMrcifPumsa(r) == PUMSA_ENDING && GetMrcifAttav(r) > 0;
}

bool attachPar(const Mrec *r)
{
    return GetMrcifPumsa(r) == PUMSA_PARTICLE && GetMrcifAttav(r) > 0;
}

bool attachFunword(const Mrec *r)
{
    return attachTre(r) || attachPar(r);
}

bool spacePar(const Mrec *r)
{
    return IsMrcifParSpaceType(r) != 0;
}

// Deletes every reading whose last function record passes the test.
int compactByLastFun(Mrsln *l, LastFunTest test)
{
    if (!l)
        return 0;
    Mares *r = l->Head;
    while (r) {
        // Saved because DelMrsln_Mares frees r. The renumbering it does changes ids only, so next
        // stays valid.
        Mares *next = r->Next;
        // A reading without function morphemes is kept whatever the test. A failed deletion ends
        // the loop with 0, leaving earlier deletions in place.
        if (r->fi.LinkNum > 0 && r->fi.Tail && test(r->fi.Tail->Mrec))
            if (!DelMrsln_Mares(l, &r))
                return 0;
        r = next;
    }
    return 1;
}
} // namespace

int CompactMrsln_Mares_AttachTre(Mrsln *l)
{
    return compactByLastFun(l, attachTre);
}

int CompactMrsln_Mares_AttachPar(Mrsln *l)
{
    return compactByLastFun(l, attachPar);
}

int CompactMrsln_Mares_AttachFunword(Mrsln *l)
{
    return compactByLastFun(l, attachFunword);
}

int CompactMrsln_Mares_SpacePar(Mrsln *l)
{
    return compactByLastFun(l, spacePar);
}

int CheckMrsln_HonorLxm(const Mrsln *l, int *found)
{
    if (!l || !found)
        return 0;
    *found = 0;
    for (const Mares *r = l->Head; r; r = r->Next) {
        // An empty content part has no last record to test.
        const Mrec *last = r->ci.Tail ? r->ci.Tail->Mrec : nullptr;
        // Only the last content record counts, so type 16 on an earlier one is not reported.
        if (last && GetMrcifHonorType(last) == 16) {
            *found = 1;
            break;
        }
    }
    return 1;
}
