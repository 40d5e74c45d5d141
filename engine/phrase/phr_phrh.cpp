// The honorific rewriter's handle: made, loaded over a term extractor, emptied and freed, and its members.
#include "phrase/phr_phrh.h"

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "phrase/phr_msg.h"
#include "spell/sp_lst.h"

namespace {

// Frees *slot and stores a copy of s there (NULL for none).
int replaceString(char **slot, const char *s)
{
    // The copy is made before the old string is freed, so s may be the string in *slot itself.
    // When memory runs out the old string stays and the answer is 0.
    char *copy = s ? HGStrDup(s) : nullptr;
    if (s && !copy)
        return 0;
    HGMemFree(*slot);
    *slot = copy;
    return 1;
}

// Every member released; false when one cannot be.
bool releaseMembers(PhrH *h)
{
    // Only the extractor part decides the answer. The other members are released even when
    // ResetPttH fails, so a failed release does not leave them held.
    bool ok = ResetPttH(h);
    ResetPrcln(&h->Prcln_f);
    ResetPhrNatln(&h->PhrNatln_f);
    FreePrcln(&h->Prcln_f_res);
    // With NULL no copy is made, so this call cannot fail and its answer can be dropped.
    replaceString(&h->FindString, nullptr);
    replaceString(&h->CorrectString, nullptr);
    return ok;
}

} // namespace

PhrH *LoadPhrH(const char *profile)
{
    PttH *ptt = LoadPttH(profile);
    if (!ptt)
        return nullptr;
    PhrH *h = CreatePhrH();
    if (!h) {
        // Nothing has taken over ptt yet, so its dictionaries are released here together with the
        // block.
        FreePttH(&ptt);
        return nullptr;
    }
    // The empty extractor part owns nothing; it takes over what ptt holds.
    static_cast<PttH &>(*h) = *ptt;
    // Frees the block alone. After the assignment h holds the same pointers, and FreePttH would
    // release what they point to.
    HGMemFree(ptt);
    return h;
}

int UnLoadPhrH(PhrH *h)
{
    return ResetPhrH(h);
}

int IsActivePhrH(const PhrH *h)
{
    return IsActivePttH(h);
}

PhrH *CreatePhrH()
{
    return SpCreateSound(InitPhrH, FreePhrH);
}

int InitPhrH(PhrH *h)
{
    if (!h)
        return 0;
    // The pointers are overwritten, not freed. A handle that already holds something must go
    // through releaseMembers first, as ResetPhrH does.
    InitPrcln(&h->Prcln_f);
    InitPhrNatln(&h->PhrNatln_f);
    h->Prcln_f_res = nullptr;
    h->FindString = nullptr;
    h->CorrectString = nullptr;
    h->Prfrid = PHRID_RESET;
    h->Fpos = -1;
    h->Flen = 0;
    h->OnlyFirstAnal = 1;
    for (unsigned char &b : h->Reserved)
        b = 0;
    return InitPttH(h);
}

int FreePhrH(PhrH **ph)
{
    return SpFreeSound(ph, releaseMembers);
}

int ResetPhrH(PhrH *h)
{
    // When the release fails InitPhrH does not run, so Prfrid, Fpos, Flen and OnlyFirstAnal keep
    // their old values and the answer is 0.
    return h && releaseMembers(h) && InitPhrH(h);
}

PttH *DragPhrH_PttH(PhrH *h)
{
    // PttH is the base part of the same object, so the caller gets no copy: what it changes there
    // changes h.
    return h;
}

HG_PLAIN_ADDR(Prcln *, DragPhrH_Prcln_f, PhrH, Prcln_f)
HG_PLAIN_ADDR(PhrNatln *, DragPhrH_PhrNatln_f, PhrH, PhrNatln_f)
HG_PLAIN_GET(Prcln *, DragPhrH_Prcln_f_res, PhrH, Prcln_f_res, nullptr)
HG_PLAIN_GET(char *, DragPhrH_FindString, PhrH, FindString, nullptr)
HG_PLAIN_GET(char *, DragPhrH_CorrectString, PhrH, CorrectString, nullptr)
HG_PLAIN_GET(int, GetPhrH_Prfrid, const PhrH, Prfrid, 0)
HG_PLAIN_GET(int, GetPhrH_Fpos, const PhrH, Fpos, 0)
HG_PLAIN_GET(int, GetPhrH_Flen, const PhrH, Flen, 0)

int SetPhrH_OnlyFirstAnal(PhrH *h, int v)
{
    if (!h)
        return 0;
    // Any value but 1 turns the option off: 2 or -1 stores 0.
    h->OnlyFirstAnal = v == 1 ? 1 : 0;
    return 1;
}

int GetPhrH_OnlyFirstAnal(const PhrH *h)
{
    return h && h->OnlyFirstAnal == 1 ? 1 : 0;
}

int SetPhrH_Prcln_f(PhrH *h, const Prcln *src)
{
    // The reset comes before the copying, so src must not be the handle's own Prcln_f, and a
    // failure to copy does not bring the old terms back.
    return h && src && ResetPrcln(&h->Prcln_f) && GrowPrcln_Prec(&h->Prcln_f, src);
}

int SetPhrH_Prcln_f_res(PhrH *h, const Prcln *l)
{
    if (!h)
        return 0;
    // The old list is freed before l is read, so l must not be Prcln_f_res itself. A failed copy
    // leaves the field NULL and answers 0.
    FreePrcln(&h->Prcln_f_res);
    if (!l)
        return 1;
    h->Prcln_f_res = DupPrcln(l);
    return h->Prcln_f_res ? 1 : 0;
}

int SetPhrH_FindString(PhrH *h, const char *ksc)
{
    return h ? replaceString(&h->FindString, ksc) : 0;
}

int SetPhrH_CorrectString(PhrH *h, const char *jsc)
{
    return h ? replaceString(&h->CorrectString, jsc) : 0;
}

int ResetPhrH_FindInfo(PhrH *h)
{
    if (!h)
        return 0;
    // CorrectString and the choices in PhrNatln_f are left alone: this clears the find word and
    // the last outcome, not the replacement.
    ResetPrcln(&h->Prcln_f);
    FreePrcln(&h->Prcln_f_res);
    replaceString(&h->FindString, nullptr);
    return ResetPhrH_FindResInfo(h);
}

int ResetPhrH_FindResInfo(PhrH *h)
{
    if (!h)
        return 0;
    h->Prfrid = PHRID_RESET;
    h->Fpos = -1;
    h->Flen = 0;
    return 1;
}

int ResetPhrH_ReplaceInfo(PhrH *h)
{
    // Keeps the find word, its terms and the choices, so only the replacement and the status of
    // the last operation go.
    return h && replaceString(&h->CorrectString, nullptr) && ResetPhrH_FindResInfo(h);
}

int ResetPhrH_ReplaceResInfo(PhrH *h)
{
    return ResetPhrH_ReplaceInfo(h);
}
