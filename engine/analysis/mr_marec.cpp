// Morphemes of a reading: owned copies of dictionary records, made, copied and freed.
#include "analysis/mr_marec.h"

#include "dict/_mrec.h"
#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"

namespace {
#ifndef KSP_NO_FREE_LIST
// Elements freed with a record are kept, per thread, record and blocks and
// all, for MakeMarec to copy the next record into: a reading's morphemes are
// made and freed by the thousand for every word analysed.
constexpr int kKeep = 512;

struct Kept {
    Marec *head = nullptr; // through Next
    int count = 0;
    bool closed = false;

    ~Kept()
    {
        closed = true;
        while (Marec *m = head) {
            head = m->Next;
            FreeMrec(&m->Mrec);
            HGMemFree(m);
        }
    }
};
thread_local Kept t_kept;

bool keep(Marec *m)
{
    Kept &k = t_kept;
    if (!m->Mrec || k.closed || k.count >= kKeep)
        return false;
    m->Next = k.head;
    k.head = m;
    ++k.count;
    return true;
}

Marec *takeKept()
{
    Kept &k = t_kept;
    Marec *m = k.head;
    if (!m || HGMemFailArmed())
        return nullptr;
    k.head = m->Next;
    --k.count;
    return m;
}
#else
bool keep(Marec *) { return false; }
Marec *takeKept() { return nullptr; }
#endif
} // namespace

Marec *CreateMarec()
{
    Marec *m = static_cast<Marec *>(HGMemAlloc(sizeof(Marec)));
    if (m)
        InitMarec(m);
    return m;
}

int InitMarec(Marec *m)
{
    if (!m)
        return 0;
    m->Mrec = nullptr;
    return InitMarec_Link(m);
}

int InitMarec_Link(Marec *m)
{
    if (!m)
        return 0;
    m->Prev = nullptr;
    m->Next = nullptr;
    return 1;
}

int FreeMarec(Marec **pm)
{
    if (!pm)
        return 0;
    Marec *m = *pm;
    if (!m)
        return 1;
    *pm = nullptr;
    if (keep(m))
        return 1;
    int ok = FreeMrec(&m->Mrec);
    HGMemFree(m);
    return ok;
}

int ResetMarec(Marec *m)
{
    if (!m)
        return 0;
    FreeMrec(&m->Mrec);
    return InitMarec(m);
}

int SetMarec_Mrec(Marec *m, const Mrec *rec)
{
    if (!m)
        return 0;
    if (rec && rec == m->Mrec)
        return 1;
    if (rec && m->Mrec) {
        if (CopyMrec_Full(m->Mrec, rec))
            return 1;
        FreeMrec(&m->Mrec);
        return 0;
    }
    Mrec *copy = rec ? DupMrec_Full(rec) : nullptr;
    FreeMrec(&m->Mrec);
    m->Mrec = copy;
    return rec ? copy != nullptr : 1;
}

Marec *MakeMarec(const Mrec *rec)
{
    if (!rec)
        return nullptr;
    if (Marec *m = takeKept()) {
        InitMarec_Link(m);
        if (CopyMrec_Full(m->Mrec, rec))
            return m;
        FreeMrec(&m->Mrec); // not kept again half copied
        FreeMarec(&m);
        return nullptr;
    }
    Marec *m = CreateMarec();
    if (m && !SetMarec_Mrec(m, rec))
        FreeMarec(&m);
    return m;
}

Marec *DupMarec(const Marec *m)
{
    if (!m)
        return nullptr;
    return m->Mrec ? MakeMarec(m->Mrec) : CreateMarec();
}

HG_PLAIN_GET(Mrec *, DragMarec_Mrec, const Marec, Mrec, nullptr)
HG_PLAIN_GET(Marec *, DragMarec_Prev, const Marec, Prev, nullptr)
HG_PLAIN_GET(Marec *, DragMarec_Next, const Marec, Next, nullptr)
