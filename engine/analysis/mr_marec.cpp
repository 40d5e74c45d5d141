// Morphemes of a reading: owned copies of dictionary records, made, copied and freed.
#include "analysis/mr_marec.h"

#include "dict/_mrec.h"
#include "dict/_semif.h"
#include "dict/_synif.h"
#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {
// *d becomes a copy of s (none for NULL), in d's block when it has one.
template <typename T>
bool copyBlock(T **d, const T *s, T *(*dup)(const T *), int (*release)(T **))
{
    if (!s)
        return release(d) == 1;
    if (*d) {
        HGMemCpy(*d, s, sizeof(T));
        return true;
    }
    return (*d = dup(s)) != nullptr;
}

// d becomes what DupMrec_Full(s) makes, in d's own blocks: its word buffer
// is kept when s's word fits in it. false when an allocation failed.
bool copyInto(Mrec *d, const Mrec *s)
{
    const char *w = s->Word;
    if (!w || !*w) {
        HGMemFree(d->Word);
        d->Word = nullptr;
    } else {
        // the old word's length, as far as the new one needs
        int n = 0;
        if (d->Word)
            while (w[n] && d->Word[n])
                ++n;
        if (d->Word && !w[n]) {
            HGMemCpy(d->Word, w, static_cast<size_t>(n) + 1);
        } else {
            char *copy = HGStrDup(w);
            if (!copy)
                return false;
            HGMemFree(d->Word);
            d->Word = copy;
        }
    }
    if (!copyBlock(&d->Synif, s->Synif, DupSynif, FreeSynif) ||
        !copyBlock(&d->Semif, s->Semif, DupSemif, FreeSemif))
        return false;
    SetMrec_Mrcif(d, s);
    d->Prev = s->Prev;
    d->Next = s->Next;
    d->Parent = s->Parent;
    d->Left = s->Left;
    d->Right = s->Right;
    d->MdicH = s->MdicH;
    return true;
}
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
    if (!*pm)
        return 1;
    int ok = FreeMrec(&(*pm)->Mrec);
    HGMemFree(*pm);
    *pm = nullptr;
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
        if (copyInto(m->Mrec, rec))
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
