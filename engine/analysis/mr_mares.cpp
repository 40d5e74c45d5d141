// Readings: made, copied and freed, their words joined, and queries over their two parts.
#include "analysis/mr_mares.h"

#include "dict/_mrec.h"
#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

Mares *CreateMares()
{
    Mares *r = static_cast<Mares *>(HGMemAlloc(sizeof(Mares)));
    if (r)
        InitMares(r);
    return r;
}

// Frees nothing: for fresh memory, or parts already emptied, since elements still linked here
// would be lost.
int InitMares(Mares *r)
{
    if (!r)
        return 0;
    r->ThinkMode = 0;
    r->MaID = 0;
    InitMrcln(&r->ci);
    InitMrcln(&r->fi);
    return InitMares_Link(r);
}

int InitMares_Link(Mares *r)
{
    if (!r)
        return 0;
    r->Prev = nullptr;
    r->Next = nullptr;
    return 1;
}

int FreeMares(Mares **pr)
{
    if (!pr)
        return 0;
    if (!*pr)
        return 1;
    int ok = ResetMrcln(&(*pr)->ci);
    // The call stands before ok so that the function part is freed even when the content part
    // reported a failure.
    ok = ResetMrcln(&(*pr)->fi) && ok;
    HGMemFree(*pr);
    *pr = nullptr;
    return ok;
}

// Empties a reading for reuse without freeing the struct itself. The links are cleared too, so it
// must not be in a list.
int ResetMares(Mares *r)
{
    if (!r)
        return 0;
    // Most candidates emptied are empty already.
    int ok = !r->ci.Head || FreeMrcln_Marec(&r->ci);
    ok = (!r->fi.Head || FreeMrcln_Marec(&r->fi)) && ok;
    InitMares(r); // the bits too
    return ok;
}

Mares *DupMares(const Mares *r)
{
    if (!r)
        return nullptr;
    Mares *copy = CreateMares();
    if (!copy)
        return nullptr;
    copy->ThinkMode = r->ThinkMode;
    copy->MaID = r->MaID;
    // A half-made copy is freed, which also sets copy to NULL, so the return hands out a full
    // reading or nothing.
    if (!GrowMrcln_Marec(&copy->ci, &r->ci) || !GrowMrcln_Marec(&copy->fi, &r->fi))
        FreeMares(&copy);
    return copy;
}

Mares *MakeMares_Mrcln_ci(const Mrcln *ci)
{
    if (!ci)
        return nullptr;
    Mares *r = CreateMares();
    if (r && !GrowMrcln_Marec(&r->ci, ci))
        FreeMares(&r);
    return r;
}

// The caller frees the string. NULL for a reading without content morphemes, and also when a
// function part is present but yields no string.
char *ExtractMares_JscString(const Mares *r)
{
    if (!r || r->ci.LinkNum < 1)
        return nullptr;
    char *ci = ExtractMrcln_JscString(&r->ci, nullptr);
    if (!ci || r->fi.LinkNum < 1)
        return ci;
    char *fi = ExtractMrcln_JscString(&r->fi, nullptr);
    char *s = fi ? HGMergeStr(ci, fi) : nullptr;
    HGMemFree(ci);
    HGMemFree(fi);
    return s;
}

int IsNonStdMares(const Mares *r)
{
    if (!r)
        return 0;
    if (IsNonStdMrcln(&r->ci))
        return 1;
    return r->fi.LinkNum > 0 && IsNonStdMrcln(&r->fi);
}

// An answer of 1 says that the content part was looked at, not that an id was found: without a
// positive id ciSyn stays 0.
int CheckMares_SynID(const Mares *r, int *ciSyn, int *fiSyn)
{
    if (!r || !ciSyn || !fiSyn)
        return 0;
    *ciSyn = 0;
    if (r->ci.LinkNum < 1)
        return 0;
    CheckMrcln_SynID(&r->ci, ciSyn);
    if (r->fi.LinkNum > 0)
        CheckMrcln_SynID(&r->fi, fiSyn);
    return 1;
}

// The content part is tried first. The result points into r itself, so it must not be freed and
// ends with r.
Mrcln *CheckMares_AttachFormMrcln(Mares *r)
{
    if (!r)
        return nullptr;
    if (IsMrcln_AttachForm(&r->ci))
        return &r->ci;
    if (r->fi.LinkNum > 0 && IsMrcln_AttachForm(&r->fi))
        return &r->fi;
    return nullptr;
}

HG_PLAIN_SET(SetMares_ThinkMode, Mares, int, ThinkMode)
HG_PLAIN_GET(int, GetMares_ThinkMode, const Mares, ThinkMode, 0)
HG_PLAIN_GET(int, GetMares_MaID, const Mares, MaID, 0)
HG_PLAIN_ADDR(Mrcln *, DragMares_ci, Mares, ci)
HG_PLAIN_ADDR(Mrcln *, DragMares_fi, Mares, fi)
HG_PLAIN_GET(Mares *, DragMares_Prev, const Mares, Prev, nullptr)
HG_PLAIN_GET(Mares *, DragMares_Next, const Mares, Next, nullptr)
