// The small record list: records inserted by position or adopted as copies, and freed.
#include "dict/_dic_semi.h"

#include "kit/hgk_mem.h"

MdicSemiH *CreateMdicSemiH()
{
    MdicSemiH *s = static_cast<MdicSemiH *>(HGMemAlloc(sizeof(MdicSemiH)));
    if (s)
        InitMdicSemiH(s);
    return s;
}

int InitMdicSemiH(MdicSemiH *s)
{
    if (!s)
        return 0;
    s->MrecNum = 0;
    s->HeadMrec = nullptr;
    s->TailMrec = nullptr;
    return 1;
}

int FreeMdicSemiH(MdicSemiH **s)
{
    if (!s || !*s)
        return 0;
    FreeMdicSemiH_Mrec(*s);
    HGMemFree(*s);
    *s = nullptr;
    return 1;
}

int FreeMdicSemiH_Mrec(MdicSemiH *s)
{
    if (!s)
        return 0;
    for (Mrec *r = s->HeadMrec; r;) {
        // The link is read before the record that holds it is freed.
        Mrec *next = r->Next;
        FreeMrec(&r);
        r = next;
    }
    // The handle itself survives, empty and ready for new insertions.
    return InitMdicSemiH(s);
}

int ResetMdicSemiH(MdicSemiH *s)
{
    return FreeMdicSemiH_Mrec(s);
}

int InsMdicSemiH_Mrec(MdicSemiH *s, Mrec *rec, int pos)
{
    if (!s || !rec)
        return 0;
    // Old links are overwritten, not undone: a record still hanging in another list or tree must
    // be unlinked there first.
    InitMrec_LinLink(rec);
    InitMrec_BinLink(rec);
    Mrec *at = nullptr;
    // `at` stays NULL for an append. With three records, pos 1 inserts between the first and
    // second, while -1 or 3 goes to the end.
    if (pos >= 0 && pos < s->MrecNum) {
        at = s->HeadMrec;
        for (int i = 0; at && i < pos; ++i)
            at = at->Next;
    }
    if (at) {
        rec->Next = at;
        rec->Prev = at->Prev;
        if (at->Prev)
            at->Prev->Next = rec;
        else
            s->HeadMrec = rec;
        at->Prev = rec;
    } else {
        rec->Prev = s->TailMrec;
        if (s->TailMrec)
            s->TailMrec->Next = rec;
        else
            s->HeadMrec = rec;
        s->TailMrec = rec;
    }
    ++s->MrecNum;
    return 1;
}

int AdoptMdicSemiH_Mrec(MdicSemiH *s, const Mrec *rec)
{
    if (!s || !rec)
        return 0;
    // The caller keeps rec; the list owns only the copy.
    Mrec *copy = DupMrec(rec);
    if (!copy)
        return 0;
    if (!InsMdicSemiH_Mrec(s, copy, -1)) {
        // A copy that was not inserted has no owner yet, so it is freed here.
        FreeMrec(&copy);
        return 0;
    }
    return 1;
}

MdicSemiH *MakeMdicSemiH(const Mrec *rec)
{
    if (!rec)
        return nullptr;
    MdicSemiH *s = CreateMdicSemiH();
    // FreeMdicSemiH clears s, so a failed adoption returns NULL.
    if (s && !AdoptMdicSemiH_Mrec(s, rec))
        FreeMdicSemiH(&s);
    return s;
}
