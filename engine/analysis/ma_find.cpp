// Single-word look-ups: a free word through user and refined-term lists, a word by part of speech.
#include "analysis/ma_find.h"

#include "analysis/ma_mrph.h"
#include "codes/_ks2js.h"
#include "dict/__expn_.h"
#include "dict/_dic_mem.h"
#include "dict/_mr_fkey.h"
#include "dict/_mrec.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {
// The first record of rec's homograph run, from rec on, with part of
// speech p.
Mrec *firstWithPumsa(Mrec *rec, int p)
{
    // Relies on homographs being neighbours in the list: the walk stops at the first record whose
    // word differs from the one before it. A NULL rec gives NULL.
    for (Mrec *r = rec; r; r = r->Next) {
        if (GetMrcifPumsa(r) == p)
            return r;
        if (!r->Next || CompMrec_Word(r->Next, r) != 0)
            break;
    }
    return nullptr;
}

// A value in neither this set nor boundPumsa's is looked up nowhere: FindMrpDic_JscPumsa answers
// NULL for it.
bool freePumsa(int p)
{
    return (p >= PUMSA_NOUN && p <= PUMSA_INTERJ) || p == PUMSA_EXIST || p == PUMSA_SPECIAL;
}

bool boundPumsa(int p)
{
    return p == PUMSA_AUX || (p >= PUMSA_PARTICLE && p <= PUMSA_PREFIX);
}
} // namespace

Mrec *LookFreeWord_Jsc(MrpH *h, const char *jsc, bool *failed, bool *longer, int len)
{
    // Both flags are set here too, so a caller may read them whatever comes back.
    if (!h || !jsc) {
        *failed = false;
        *longer = false;
        return nullptr;
    }
    MdicLookKey k;
    // Any len from 0 up is taken as it stands; only a negative one has the string measured.
    MakeMdicLookKey(&k, jsc, static_cast<size_t>(len >= 0 ? len : HGStrLen(jsc)));
    FreeDics d;
    GetFreeDics(h, &d);
    return LookFreeDics_Key(&d, &k, failed, longer);
}

void GetFreeDics(const MrpH *h, FreeDics *d)
{
    const MdcsH *s = &h->Mdcs;
    const Maopt *o = &h->Opt;
    // An empty user list is dropped rather than kept, because LookFreeDics_Key sets *longer for
    // every word as soon as User is there.
    d->User = GetMaopt_User_Use(o) == 1 && s->User && s->User->RecNum > 0 ? s->User : nullptr;
    // The order of this array decides which dictionary wins. Lists not asked for are squeezed out
    // below, so Dic has no gaps and its four places are enough.
    MdicH *const dics[] = {GetMaopt_Adsf_Use(o) == 1 ? s->Adsf : nullptr,
                           GetMaopt_Klsf_Use(o) == 1 ? s->Klsf : nullptr,
                           GetMaopt_Jlsf_Use(o) == 1 ? s->Jlsf : nullptr, s->Free};
    d->Num = 0;
    for (MdicH *x : dics)
        if (x)
            d->Dic[d->Num++] = x;
    d->Free = s->Free;
}

Mrec *FindFreeWord_JscSingle(MrpH *h, const char *jsc)
{
    // Both flags are dropped, so NULL from here can also mean that a dictionary could not be read.
    bool failed, longer;
    return LookFreeWord_Jsc(h, jsc, &failed, &longer);
}

Mrec *FindFreeWord_KscSingle(MrpH *h, const char *ksc)
{
    if (!h || !ksc)
        return nullptr;
    return WithKsc2Jsc(ksc, nullptr,
                       [&](const char *jsc) { return FindFreeWord_JscSingle(h, jsc); });
}

Mrec *FindMrpDic_JscPumsa(MrpH *h, const char *jsc, int pumsa)
{
    if (!h || !jsc)
        return nullptr;
    Mrec *r;
    if (freePumsa(pumsa)) {
        // The run comes from the one dictionary that won. Only a user word leads to a second
        // look-up; a hit in a refined-term list without this part of speech ends as NULL.
        Mrec *first = FindFreeWord_JscSingle(h, jsc);
        r = firstWithPumsa(first, pumsa);
        // A user word hides none of the free dictionary's homographs.
        if (!r && first && h->Mdcs.User && DragMrec_MdicH(first) == h->Mdcs.User)
            r = firstWithPumsa(FindMdicH_FkeyWord(h->Mdcs.Free, jsc), pumsa);
    } else if (boundPumsa(pumsa)) {
        r = firstWithPumsa(FindMdicH_FkeyWord(h->Mdcs.Bnd, jsc), pumsa);
    } else {
        return nullptr;
    }
    // With the option at 1, a noun suffix of the space type counts as absent. The Bnd look-ups
    // below take no options and do not apply this test.
    if (r && pumsa == PUMSA_SUFFIXNOUN && GetMaopt_SfnSpcType_Exc(&h->Opt) == 1 &&
        IsMrcifSfxNounSpaceType(r))
        return nullptr;
    return r;
}

Mrec *FindMrpDic_KscPumsa(MrpH *h, const char *ksc, int pumsa)
{
    if (!h || !ksc)
        return nullptr;
    return WithKsc2Jsc(ksc, nullptr,
                       [&](const char *jsc) { return FindMrpDic_JscPumsa(h, jsc, pumsa); });
}

Mrec *FindBndMrpDic_JscPumsa(MdicH *bnd, const char *jsc, int pumsa)
{
    if (!bnd || !jsc || !boundPumsa(pumsa))
        return nullptr;
    return firstWithPumsa(FindMdicH_FkeyWord(bnd, jsc), pumsa);
}

Mrec *FindBndMrpDic_KscPumsa(MdicH *bnd, const char *ksc, int pumsa)
{
    // Tested before the conversion, so a part of speech that can't match costs none.
    if (!bnd || !ksc || !boundPumsa(pumsa))
        return nullptr;
    return WithKsc2Jsc(ksc, nullptr,
                       [&](const char *jsc) { return FindBndMrpDic_JscPumsa(bnd, jsc, pumsa); });
}

Mrec *ControlIDNoun(Mrec *rec)
{
    return firstWithPumsa(rec, PUMSA_NOUN);
}

Mrec *FirstMrec_Pumsa(Mrec *rec, int pumsa)
{
    // The walk goes forward only: given a record from the middle of a run, it misses the
    // homographs before it.
    return firstWithPumsa(rec, pumsa);
}
